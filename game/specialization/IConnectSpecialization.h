#pragma once

namespace Voral::Core {
class Raft;
}

namespace Voral::TileSpecialization {

// A building told that its raft has been joined to the ship that owns `raft`.
class IConnectSpecialization {
public:
    virtual ~IConnectSpecialization() = default;
    virtual void OnRaftConnect(Core::Raft& raft) = 0;
};

}  // namespace Voral::TileSpecialization

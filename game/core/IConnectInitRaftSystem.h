#pragma once
#include "game/core/IShipSystem.h"

namespace Voral::Core {

class Raft;

// Told by the ship when its raft `selfRaft` touched `otherRaft`, a raft that belongs to a ship.
class IConnectInitRaftSystem : public virtual IShipSystem {
public:
    virtual void ConnectRaftAction(Raft& selfRaft, Raft& otherRaft) = 0;
};

}  // namespace Voral::Core

#pragma once
#include "game/core/IShipSystem.h"

namespace Voral::Core {

class Raft;

// Told by the connection system after a loose raft was bolted on: `selfRaft` is the ship's raft
// that touched it, `otherRaft` the new one.
class IConnectNonInitRaftSystem : public virtual IShipSystem {
public:
    virtual void ConnectRaftAction(Raft& selfRaft, Raft& otherRaft) = 0;
};

}  // namespace Voral::Core

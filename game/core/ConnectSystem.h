#pragma once
#include "engine/routines/Routine.h"
#include "game/core/AbstractShipSystem.h"

namespace Engine {
class Transform;
}

namespace Voral::Core {

class Raft;
class Ship;

// Bolts loose rafts onto its ship: into the lattice cell next to the touched side, under the
// common parent of the ship's rafts, without the sides that now face neighbours, with a short pop.
// The stage generator also assembles ships with it.
class ConnectSystem : public AbstractShipSystem {
public:
    // Needs a Ship.
    void Init(SystemConsumer& ship) override;

    // Bolts `otherRaft` on next to the side of `selfRaft` (one of the ship's rafts) nearest to it,
    // appends it to the ship's rafts and tells every IConnectNonInitRaftSystem. Setting the new
    // raft up (Raft::Init) is the caller's.
    void RaftConnect(Raft& selfRaft, Raft& otherRaft);
    // Disables the facing sides between `otherRaft` and every ship raft next to it.
    void CheckRaft(Raft& otherRaft);
    // The pop: the raft shown at 1.2 times its size, shrinking back to exactly 1 within a few frames.
    static Engine::Routine ResizeOnConnect(Engine::Transform* raft);

private:
    Ship* _ship = nullptr;
};

}  // namespace Voral::Core

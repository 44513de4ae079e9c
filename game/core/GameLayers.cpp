#include "game/core/GameLayers.h"

#include "engine/physics/Physics.h"

namespace Voral::Core {

void GameLayers::ApplyCollisionMatrix() {
    // Decks never push each other or loose rafts: a ship meets a raft when an edge trigger touches
    // it, before any deck would. Two edges touching tell nothing a deck would not.
    Engine::Physics::IgnoreLayerCollision(Raft, Raft);
    Engine::Physics::IgnoreLayerCollision(RaftSide, RaftSide);
    // Units care only about decks: swimmers neither meet each other nor the raft edges.
    Engine::Physics::IgnoreLayerCollision(Unit, Unit);
    Engine::Physics::IgnoreLayerCollision(Unit, RaftSide);
}

}  // namespace Voral::Core

/*
 * Registers a ship system that clears the movement system's enable flag on every update,
 * overruling whatever switched it on since the last one.
 */
#include "game/core/LockMoveSystem.h"

#include "game/core/MovementSystem.h"
#include "game/core/ShipSystemRegistry.h"
#include "game/core/SystemConsumer.h"

namespace Voral::Utility {

namespace {
const Core::ShipSystemRegistry::Registration<LockMoveSystem> registration("Voral.Utility.LockMoveSystem",
                                                                          "Voral.Utility");
}

void LockMoveSystem::Init(Core::SystemConsumer& ship) {
    _movement = &ship.GetSystem<Core::MovementSystem>();
    _isInit = true;
}

void LockMoveSystem::SystemUpdateAction() {
    // The flag only stops new velocities; the body keeps the one it has.
    _movement->SetEnable(false);
}

}  // namespace Voral::Utility

/*
 * Switches the ship's movement system off and raises the shared lock at a battle start, and
 * reverses both once the battle list is empty. Init must run first, because it fetches the
 * movement system that both hooks use.
 */
#include "game/battle/BattleMoveLock.h"

#include "game/battle/BattleSystem.h"
#include "game/core/MovementSystem.h"
#include "game/core/ShipSystemRegistry.h"
#include "game/core/SystemConsumer.h"

namespace Voral::Battle {

namespace {
const Core::ShipSystemRegistry::Registration<BattleMoveLock> registration("Voral.Battle.BattleMoveLock",
                                                                          "Voral.Battle");
}  // namespace

void BattleMoveLock::Init(Core::SystemConsumer& ship) {
    AbstractShipSystem::Init(ship);
    _movement = &ship.GetSystem<Core::MovementSystem>();
}

void BattleMoveLock::BattleStart(BattleSystem& /*self*/, BattleSystem& /*enemy*/) {
    // A further battle start only sets the same values again, so overlapping battles need no
    // counter.
    _movement->SetEnable(false);
    Core::MovementSystem::GlobalLock = true;
}

void BattleMoveLock::BattleEnd(BattleSystem& self, BattleSystem& /*enemy*/) {
    // Several battles at once: only the last one to end releases the steering.
    if (self.BattleList.empty()) {
        Core::MovementSystem::GlobalLock = false;
        _movement->SetEnable(true);
    }
}

}  // namespace Voral::Battle

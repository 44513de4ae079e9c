/*
 * Switches the ship's battle system off in Init and on again in UnlockBattle. BattleSystem::Init
 * switches itself on, so it has to run before this Init or the lock would be lost.
 */
#include "game/battle/BossBattleLockSpec.h"

#include "game/battle/BattleSystem.h"
#include "game/core/ShipSystemRegistry.h"
#include "game/core/SystemConsumer.h"

namespace Voral::BossModule {

namespace {
const Core::ShipSystemRegistry::Registration<BossBattleLockSpec> registration(
    "Voral.BossModule.BossBattleLockSpec", "Voral.BossModule");
}  // namespace

void BossBattleLockSpec::Init(Core::SystemConsumer& ship) {
    AbstractShipSystem::Init(ship);
    _battleSystem = &ship.GetSystem<Battle::BattleSystem>();
    _battleSystem->SetEnable(false);
}

void BossBattleLockSpec::UnlockBattle() {
    // An unlock before Init finds no battle system and does nothing.
    if (_battleSystem != nullptr) {
        _battleSystem->SetEnable(true);
    }
}

}  // namespace Voral::BossModule

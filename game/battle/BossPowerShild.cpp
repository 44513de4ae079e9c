/*
 * Start looks up the battle system of the ship on the same object, and each physics step then
 * rewrites its enabled flag from the tower count. Without such a ship the step does nothing,
 * though Unlock still counts down and hides the shield.
 */
#include "game/battle/BossPowerShild.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "game/battle/BattleSystem.h"
#include "game/core/Ship.h"

namespace Voral::BossModule {

void BossPowerShild::Start() {
    auto* ship = GetComponent<Core::Ship>();
    if (ship == nullptr || !ship->HasSystem<Battle::BattleSystem>()) {
        // Misplaced content: the shield guards nothing, and the scene goes on.
        Engine::Log::Error("BossPowerShild found no ship with a battle system on its object");
        return;
    }
    _battleSystem = &ship->GetSystem<Battle::BattleSystem>();
}

void BossPowerShild::FixedUpdate() {
    if (Battle::BattleSystem* battle = _battleSystem.Get()) {
        battle->SetEnable(PowerTowerCount < 1);
    }
}

void BossPowerShild::Unlock() {
    --PowerTowerCount;
    // The count may fall below zero on extra calls; the shield is then simply hidden again.
    if (PowerTowerCount <= 0) {
        if (Engine::GameObject* shild = _shild.Get()) {
            shild->SetActive(false);
        }
    }
}

}  // namespace Voral::BossModule

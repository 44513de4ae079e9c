/*
 * Turns raft contact into battles and retires them one check at a time. ConnectRaftAction filters
 * a contact, pushes the two ships apart, records the opponent and starts the battle on this ship's
 * battle system. SystemUpdateAction then walks that record in turn and ends a battle once either
 * side is dead. Init has to run first, because the other methods use the battle system it looks
 * up.
 */
#include "game/battle/LockableBattleSystem.h"

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "game/battle/BattleSystem.h"
#include "game/core/MovementSystem.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "game/core/ShipSystemRegistry.h"

namespace Voral::Battle {

namespace {
const Core::ShipSystemRegistry::Registration<LockableBattleSystem> registration(
    "Voral.Battle.LockableBattleSystem", "Voral.Battle");

constexpr float kSamePlace = 1e-5f;
}  // namespace

void LockableBattleSystem::Init(Core::SystemConsumer& ship) {
    AbstractShipSystem::Init(ship);
    _ship = &ship;
    SelfBattleSystem = &ship.GetSystem<BattleSystem>();
    BattleList.reserve(BattleSystem::kBattleCapacity);
    _isEnable = true;
}

void LockableBattleSystem::ConnectRaftAction(Core::Raft& /*selfRaft*/, Core::Raft& otherRaft) {
    // A raft without a ship above it gives null, and contact between the ship's own rafts gives
    // _ship; neither starts a battle.
    auto* other = otherRaft.GetComponentInParent<Core::Ship>();
    if (other == nullptr || other == _ship) {
        return;
    }
    if (!other->HasSystem<BattleSystem>()) {
        return;
    }
    BattleSystem* enemy = &other->GetSystem<BattleSystem>();
    BattleSystem& self = *SelfBattleSystem;
    // Holds reads the battle system's own list, so another touch during a battle it lists starts
    // nothing.
    if (BattleSystem::Holds(self.BattleList, *enemy) || !enemy->IsAlive() || !self.IsAlive() ||
        !enemy->Enable() || !self.Enable()) {
        return;
    }
    SpringApart(self, *enemy);
    BattleList.emplace_back(enemy);
    self.StartBattle(*enemy);
}

void LockableBattleSystem::SpringApart(BattleSystem& self, BattleSystem& enemy) {
    auto& ownMovement = self.BattleShip->GetSystem<Core::MovementSystem>();
    auto& enemyMovement = enemy.BattleShip->GetSystem<Core::MovementSystem>();
    // Each side gets its steering back when its own last battle ends.
    self.HoldMovement();
    enemy.HoldMovement();
    const Engine::Vector3 offset = self.WorldPosition() - enemy.WorldPosition();
    const float distance = Engine::Mathf::Magnitude(offset);
    // Ships at practically the same point have no direction to part in, so both get zero velocity
    // instead of a division by zero. With an offset of (3, 0, 4) the distance is 5, and this ship
    // leaves at (1.8, 0, 2.4), the enemy at the opposite.
    const Engine::Vector3 away = distance < kSamePlace ? Engine::Vector3(0.0f) : offset / distance;
    // With both movements off nothing steers them until the last battle ends.
    enemyMovement.SetVelocity(away * -kSpringApartSpeed);
    ownMovement.SetVelocity(away * kSpringApartSpeed);
}

void LockableBattleSystem::SystemUpdateAction() {
    if (!_isEnable || BattleList.empty()) {
        return;
    }
    // One battle a step keeps the cost flat however many battles run.
    _checkID = (_checkID + 1) % static_cast<int>(BattleList.size());
    BattleSystem* entry = BattleList[static_cast<std::size_t>(_checkID)].Get();
    if (entry != nullptr && entry->IsAlive() && SelfBattleSystem->IsAlive()) {
        return;
    }
    // The later entries slide down one place while _checkID stays: removing index 1 of 3 makes the
    // next step check (1 + 1) % 2 = 0.
    BattleList.erase(BattleList.begin() + _checkID);
    // An opponent whose ship was destroyed ended its battles as it went.
    if (entry != nullptr) {
        SelfBattleSystem->EndBattle(*entry);
    }
}

void LockableBattleSystem::DisableShip() {
    _isEnable = false;
    for (const Engine::Ref<BattleSystem>& listed : BattleList) {
        BattleSystem* entry = listed.Get();
        if (entry == nullptr) {
            continue;
        }
        SelfBattleSystem->EndBattle(*entry);
        entry->EndBattle(*SelfBattleSystem);
        Engine::Log::Info("End battle bc death");
    }
}

void LockableBattleSystem::EnableShip() {
    _isEnable = true;
}

}  // namespace Voral::Battle

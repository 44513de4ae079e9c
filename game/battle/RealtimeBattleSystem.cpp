#include "game/battle/RealtimeBattleSystem.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "game/battle/BattleSystem.h"
#include "game/core/ShipSystemRegistry.h"
#include "game/core/SystemConsumer.h"

namespace Voral::Battle {

namespace {
const Core::ShipSystemRegistry::Registration<RealtimeBattleSystem> registration(
    "Voral.Battle.RealtimeBattleSystem", "Voral.Battle");
}  // namespace

void RealtimeBattleSystem::Init(Core::SystemConsumer& ship) {
    AbstractShipSystem::Init(ship);
    _ship = &ship;
    SelfBattleSystem = &ship.GetSystem<BattleSystem>();
    BattleList.reserve(BattleSystem::kBattleCapacity);
    _isEnable = true;
}

void RealtimeBattleSystem::SystemUpdateAction() {
    if (!_isEnable) {
        return;
    }
    Search();
    Check();
}

void RealtimeBattleSystem::Search() {
    auto& registry = BattleSystem::ShipsBattleSystem;
    if (registry.empty()) {
        return;
    }
    _searchID = (_searchID + 1) % static_cast<int>(registry.size());
    BattleSystem* entry = registry[static_cast<std::size_t>(_searchID)];
    const bool engaged = std::find(BattleList.begin(), BattleList.end(), entry) != BattleList.end();
    if (entry == SelfBattleSystem || !SelfBattleSystem->IsAlive() || engaged || !InRange(*entry)) {
        return;
    }
    BattleList.push_back(entry);
    SelfBattleSystem->StartBattle(*entry);
}

void RealtimeBattleSystem::Check() {
    if (BattleList.empty()) {
        return;
    }
    _checkID = (_checkID + 1) % static_cast<int>(BattleList.size());
    BattleSystem* entry = BattleList[static_cast<std::size_t>(_checkID)];
    const bool exists = BattleSystem::Exists(entry);
    if (exists && entry->IsAlive() && SelfBattleSystem->IsAlive() && InRange(*entry)) {
        return;
    }
    BattleList.erase(BattleList.begin() + _checkID);
    if (exists) {
        SelfBattleSystem->EndBattle(*entry);
    }
}

bool RealtimeBattleSystem::InRange(const BattleSystem& other) const {
    const Engine::Vector3 offset = other.WorldPosition() - SelfBattleSystem->WorldPosition();
    return Engine::Mathf::SqrMagnitude(offset) <= BattleRadious * BattleRadious;
}

void RealtimeBattleSystem::DisableShip() {
    _isEnable = false;
    BattleSystem::ShipsBattleSystem.clear();
}

}  // namespace Voral::Battle

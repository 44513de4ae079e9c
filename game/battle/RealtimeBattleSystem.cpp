/*
 * Starts and ends battles by distance, without any contact between ships. Each update runs Search,
 * which takes the next entry of the registry shared through BattleSystem, and then Check, which
 * takes the next entry of this object's own list. Each pass keeps its own rotating index, so a
 * long registry does not slow down the checks of running battles.
 */
#include "game/battle/RealtimeBattleSystem.h"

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
    BattleSystem* entry = registry[static_cast<std::size_t>(_searchID)].Get();
    // The registry can hold this ship's own system and opponents already engaged, so both are
    // passed over.
    if (entry == nullptr || entry == SelfBattleSystem || !SelfBattleSystem->IsAlive() ||
        BattleSystem::Holds(BattleList, *entry)) {
        return;
    }
    // Engaged strictly inside the radius; a battle under way goes on up to it.
    if (SqrDistanceTo(*entry) >= BattleRadious * BattleRadious) {
        return;
    }
    BattleList.emplace_back(entry);
    SelfBattleSystem->StartBattle(*entry);
}

void RealtimeBattleSystem::Check() {
    if (BattleList.empty()) {
        return;
    }
    _checkID = (_checkID + 1) % static_cast<int>(BattleList.size());
    BattleSystem* entry = BattleList[static_cast<std::size_t>(_checkID)].Get();
    // The null test has to come first, since the later conditions read through entry.
    if (entry != nullptr && entry->IsAlive() && SelfBattleSystem->IsAlive() &&
        SqrDistanceTo(*entry) <= BattleRadious * BattleRadious) {
        return;
    }
    BattleList.erase(BattleList.begin() + _checkID);
    // An opponent whose ship was destroyed ended its battles as it went.
    if (entry != nullptr) {
        SelfBattleSystem->EndBattle(*entry);
    }
}

float RealtimeBattleSystem::SqrDistanceTo(const BattleSystem& other) const {
    // Callers compare this with the radius squared, 10 * 10 = 100 by default, which avoids a
    // square root.
    return Engine::Mathf::SqrMagnitude(other.WorldPosition() - SelfBattleSystem->WorldPosition());
}

void RealtimeBattleSystem::DisableShip() {
    _isEnable = false;
    BattleSystem::ShipsBattleSystem.clear();
}

}  // namespace Voral::Battle

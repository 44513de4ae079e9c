/*
 * Runs one repeating routine that tops up the building's units while it is on a ship. Connecting
 * to a raft fetches the ship's systems and starts the routine, and a battle or a disconnect stops
 * it. After a wait, TryRespawn recounts the ship's containers, makes a unit from a random template
 * and records it in _unitsISpawn. The unit's OnDie event removes it from that list again, which
 * frees a place under _maxUnitsCount.
 */
#include "game/specialization/UnitSpawnerSpec.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "game/battle/BattleSystem.h"
#include "game/core/IUpgradable.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "game/units/Unit.h"
#include "game/units/UnitSystem.h"

namespace Voral::TileSpecialization {

UnitSpawnerSpec::UnitSpawnerSpec(Utility::Bag<std::string> unitsToSpawn, int maxUnitsCount, float respawnTime)
    : _unitsToSpawn(std::move(unitsToSpawn)),
      _maxUnitsCount(maxUnitsCount),
      _defaultMaxUnits(maxUnitsCount),
      _respawnWait{respawnTime} {
    _unitsISpawn.reserve(static_cast<std::size_t>(std::max(maxUnitsCount, 0)));
}

// The base call comes first because _ship is dereferenced right after it, and both systems must be
// set before the routine can use them.
void UnitSpawnerSpec::OnRaftConnect(Core::Raft& raft) {
    SpecBehaviour::OnRaftConnect(raft);
    _unitSystem = &_ship->GetSystem<Units::UnitSystem>();
    _shipUpgradable = &_ship->GetSystem<Core::IUpgradable>();
    StartSpawning();
}

void UnitSpawnerSpec::OnRaftDisconnect() {
    SpecBehaviour::OnRaftDisconnect();
    _unitSystem = nullptr;
    _shipUpgradable = nullptr;
    StopSpawning();
}

// One routine at a time: a new start replaces the running one, so that nothing respawns faster.
void UnitSpawnerSpec::StartSpawning() {
    StopSpawning();
    _spawnRoutine = StartRoutine(SpawnRoutine());
}

void UnitSpawnerSpec::StopSpawning() {
    StopRoutine(_spawnRoutine);
}

Engine::Routine UnitSpawnerSpec::SpawnRoutine() {
    // Waiting before the loop means that a start, also one after a battle, gives no unit until a
    // full respawn time has passed.
    co_await _respawnWait;
    while (_ship && _shipUpgradable->Healty() > 0.0f) {
        // Muting skips the spawn but keeps the routine turning, so unmuting needs no restart.
        if (!_functionalMuted) {
            TryRespawn();
        }
        co_await _respawnWait;
    }
}

void UnitSpawnerSpec::TryRespawn() {
    if (!_ship || static_cast<int>(_unitsISpawn.size()) >= _maxUnitsCount) {
        return;
    }
    // The count must be fresh: containers fill and empty between calls, and a non-zero free count
    // guarantees that _firstRaftWithEmptyContainer is not null below.
    CountContainers();
    const std::string* kind = _unitsToSpawn.GetRandom();
    if (_emptyUnitContainersCount == 0 || kind == nullptr) {
        return;
    }
    Engine::Transform& building = GetTransform();
    Engine::GameObject& made = Engine::GameObject::Instantiate(*kind, building.Position(),
                                                               Engine::kIdentityRotation, building.Parent());
    Units::Unit* unit = made.GetComponent<Units::Unit>();
    // A template without a Unit component is destroyed again, so it takes no place in the list.
    if (unit == nullptr) {
        Engine::Object::Destroy(&made);
        return;
    }
    unit->TryConnectTo(*_unitSystem, *_firstRaftWithEmptyContainer, true);
    _unitsISpawn.emplace_back(unit);
    unit->OnDie.Add(Engine::Ref<Engine::Object>(this), [this](Units::Unit& dead) { Forget(dead); });
}

void UnitSpawnerSpec::Forget(Units::Unit& unit) {
    const Engine::Ref<Units::Unit> gone(&unit);
    std::erase(_unitsISpawn, gone);
}

void UnitSpawnerSpec::CountContainers() {
    _wholeUnitContainersCount = 0;
    _emptyUnitContainersCount = 0;
    _firstRaftWithEmptyContainer = nullptr;
    for (const Engine::Ref<Core::Raft>& listed : _ship->Rafts) {
        Core::Raft* raft = listed.Get();
        if (raft == nullptr) {
            continue;
        }
        for (const Core::Container& container : raft->Containers()) {
            ++_wholeUnitContainersCount;
            if (!container.IsEmpty()) {
                continue;
            }
            ++_emptyUnitContainersCount;
            if (_firstRaftWithEmptyContainer == nullptr) {
                _firstRaftWithEmptyContainer = raft;
            }
        }
    }
}

void UnitSpawnerSpec::BattleStarted(Battle::BattleSystem& /*self*/, Battle::BattleSystem& /*enemy*/) {
    StopSpawning();
}

void UnitSpawnerSpec::BattleEnded(Battle::BattleSystem& self, Battle::BattleSystem& /*enemy*/) {
    // The ship may still be in other battles, so spawning resumes only when its list is empty.
    if (self.BattleList.empty()) {
        StartSpawning();
    }
}

void UnitSpawnerSpec::HandleUpgradeLevel(int upgradeLevel, float multiplier) {
    // The share is taken from the current maximum, so upgrades compound. With a maximum of 2, a
    // factor of 0.75 gives 1.5, rounded to 2, and a new maximum of 4; a factor of 0.1 gives 0.2,
    // rounded to 0 and raised to 1, so 3.
    const float share = static_cast<float>(_maxUnitsCount) * UpgradeFactor(upgradeLevel, multiplier);
    _maxUnitsCount += std::max(Engine::Mathf::RoundToInt(share), 1);
}

}  // namespace Voral::TileSpecialization

#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/Wait.h"
#include "game/balance/Bag.h"
#include "game/specialization/SpecBehaviour.h"

namespace Voral::Core {
class IUpgradable;
}
namespace Voral::Units {
class Unit;
class UnitSystem;
}  // namespace Voral::Units

namespace Voral::TileSpecialization {

// The barracks: every respawn time it makes a unit from its bag of unit templates and sends it to
// the first raft of its ship with a free container, while it has made fewer than its maximum that
// are still alive. It rests during its ship's battles and stops for good on a ship without health.
class UnitSpawnerSpec : public SpecBehaviour {
public:
    static constexpr int kDefaultMaxUnitsCount = 2;
    static constexpr float kDefaultRespawnTime = 10.0f;

    explicit UnitSpawnerSpec(Utility::Bag<std::string> unitsToSpawn = {},
                             int maxUnitsCount = kDefaultMaxUnitsCount,
                             float respawnTime = kDefaultRespawnTime);

    int MaxUnitsCount() const { return _maxUnitsCount; }
    const std::vector<Engine::Ref<Units::Unit>>& UnitsISpawn() const { return _unitsISpawn; }

    void OnRaftConnect(Core::Raft& raft) override;
    void OnRaftDisconnect() override;
    // Adds the rounded share of the maximum (halves to even), at least one unit.
    void HandleUpgradeLevel(int upgradeLevel, float multiplier) override;
    void ReturnToDefaultStats() override { _maxUnitsCount = _defaultMaxUnits; }
    // One unit, unless the building has its maximum alive or the ship has no free container.
    void TryRespawn();

protected:
    // The barracks rests from its ship's first battle until its last one is over.
    void BattleStarted(Battle::BattleSystem& self, Battle::BattleSystem& enemy) override;
    void BattleEnded(Battle::BattleSystem& self, Battle::BattleSystem& enemy) override;

private:
    Engine::Routine SpawnRoutine();
    void StartSpawning();
    void StopSpawning();
    // The ship's containers: how many, how many free, and the first raft that has a free one.
    void CountContainers();
    void Forget(Units::Unit& unit);

    Utility::Bag<std::string> _unitsToSpawn;
    int _maxUnitsCount;
    int _defaultMaxUnits;
    // The respawn time, as the wait it makes.
    Engine::WaitForSeconds _respawnWait;
    Units::UnitSystem* _unitSystem = nullptr;
    Core::IUpgradable* _shipUpgradable = nullptr;
    Engine::RoutineHandle _spawnRoutine;
    int _wholeUnitContainersCount = 0;
    int _emptyUnitContainersCount = 0;
    Core::Raft* _firstRaftWithEmptyContainer = nullptr;
    std::vector<Engine::Ref<Units::Unit>> _unitsISpawn;
};

}  // namespace Voral::TileSpecialization

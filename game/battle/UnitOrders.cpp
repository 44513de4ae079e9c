/*
 * Reads a unit's state from the predicates of its actions, and turns a direction or a world point
 * into a push on the raft grid that BattleToUnit carries out. The class keeps no state, so the
 * place in the wander round belongs to the caller, who hands it in by reference.
 */
#include "game/battle/UnitOrders.h"

#include "engine/math/Random.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/BattleToUnit.h"
#include "game/units/Infantry.h"
#include "game/units/UnitSystem.h"

namespace Voral::Battle {

namespace {
// An action without a predicate never holds here: the unit is doing nothing of the kind.
bool Holds(const Units::UnitAction& action) {
    return action.Predicator && action.Predicator();
}
}  // namespace

bool UnitOrders::CanAttack(const Units::Unit& unit) {
    return Holds(unit.AttackAction);
}

bool UnitOrders::IsMoving(const Units::Unit& unit) {
    return Holds(unit.MoveAction);
}

Units::Unit* UnitOrders::RandomUnit(const BattleSystem& side) {
    const auto& units = side.BattleUnits->Units;
    if (units.empty()) {
        return nullptr;
    }
    return units[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(units.size())))].Get();
}

Engine::Vector3 UnitOrders::Midpoint(const BattleSystem& self, const BattleSystem& enemy) {
    return (self.WorldPosition() + enemy.WorldPosition()) * 0.5f;
}

void UnitOrders::PushTowards(Units::Unit& unit, Pathfinding::GridRaft& grid, Engine::Vector3 point) {
    BattleToUnit::PushUnitToDir(unit, grid, point - unit.WorldPosition());
}

void UnitOrders::WanderNext(Units::UnitSystem& units, Pathfinding::GridRaft& grid, int& checkID) {
    const auto& crew = units.Units;
    if (crew.empty()) {
        return;
    }
    // Advancing before reading lets a cursor of -1 begin at the first unit, and the modulo brings
    // it back in range when the crew has shrunk: 7 with a crew of 3 gives 8 % 3 = 2.
    checkID = (checkID + 1) % static_cast<int>(crew.size());
    Units::Unit* unit = crew[static_cast<std::size_t>(checkID)].Get();
    // A unit skipped here has still used up this call.
    if (unit == nullptr || unit->CurrentTarget || unit->As<Units::Infantry>() == nullptr || IsMoving(*unit)) {
        return;
    }
    BattleToUnit::PushUnitToDir(*unit, grid, Engine::Random::OnUnitSphere());
}

}  // namespace Voral::Battle

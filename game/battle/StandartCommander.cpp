/*
 * Directs a ship's units through a battle in stages. BattleStart sends units that cannot attack
 * yet towards the midpoint and starts a delayed routine, which sets _enable and calls
 * UpdateBattlePlan to hand out targets. From then on SystemUpdateAction revisits one unit per
 * call, until BattleEnd finds no battles left and clears _enable. Wander runs beside all this from
 * Init onwards, in battle or not.
 */
#include "game/battle/StandartCommander.h"

#include "engine/math/Mathf.h"
#include "engine/routines/Wait.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/UnitOrders.h"
#include "game/core/ShipSystemRegistry.h"
#include "game/core/SystemConsumer.h"
#include "game/pathfinding/GridRaft.h"
#include "game/units/Infantry.h"
#include "game/units/UnitSystem.h"

namespace Voral::Battle {

namespace {
const Core::ShipSystemRegistry::Registration<StandartCommander> registration("Voral.Battle.StandartCommander",
                                                                             "Voral.Battle");
}  // namespace

void StandartCommander::Init(Core::SystemConsumer& ship) {
    AbstractShipSystem::Init(ship);
    _unitSystem = &ship.GetSystem<Units::UnitSystem>();
    _selfBS = &ship.GetSystem<BattleSystem>();
    _grid = &ship.GetSystem<Pathfinding::GridRaft>();
    ship.StartRoutine(Wander());
}

void StandartCommander::BattleStart(BattleSystem& self, BattleSystem& enemy) {
    const Engine::Vector3 midpoint = UnitOrders::Midpoint(self, enemy);
    const auto& units = self.BattleUnits->Units;
    for (std::size_t i = 0; i < units.size(); ++i) {
        Units::Unit* unit = units[i].Get();
        if (unit != nullptr && !UnitOrders::CanAttack(*unit)) {
            UnitOrders::PushTowards(*unit, *_grid, midpoint);
        }
    }
    // The delay runs as a routine on the ship, so BattleStart returns at once and targets are
    // handed out later.
    _systemConsumer->StartRoutine(PlanAfterDelay());
}

Engine::Routine StandartCommander::PlanAfterDelay() {
    co_await Engine::WaitForSeconds{kPlanDelay};
    _enable = true;
    UpdateBattlePlan();
}

void StandartCommander::BattleEnd(BattleSystem& self, BattleSystem& /*enemy*/) {
    // This relies on the ended battle having left the list before the call; while others remain,
    // planning goes on.
    if (self.BattleList.empty()) {
        _enable = false;
    }
}

void StandartCommander::UpdateBattlePlan() {
    const auto& battleList = _selfBS->BattleList;
    if (battleList.empty()) {
        return;
    }
    const auto& units = _unitSystem->Units;
    for (std::size_t i = 0; i < units.size(); ++i) {
        // Five units against two opponents split as 0, 2, 4 for the first and 1, 3 for the second.
        const BattleSystem* opponent = battleList[i % battleList.size()].Get();
        if (opponent == nullptr || opponent->BattleUnits->Units.empty()) {
            break;
        }
        const BattleSystem& enemy = *opponent;
        Units::Unit* unit = units[i].Get();
        Units::Unit* target = UnitOrders::RandomUnit(enemy);
        if (unit == nullptr || target == nullptr) {
            continue;
        }
        unit->SetAttackTarget(*target);
        const Engine::Vector3 midpoint = UnitOrders::Midpoint(*_selfBS, enemy);
        // Both sides are squared, so the limit is 16: infantry 5 units away (25) walk, those at
        // exactly 4 stay. Other kinds of unit get a target but no order to move here.
        if (unit->As<Units::Infantry>() != nullptr &&
            Engine::Mathf::SqrMagnitude(unit->WorldPosition() - midpoint) > kCloseEnough * kCloseEnough) {
            UnitOrders::PushTowards(*unit, *_grid, midpoint);
        }
    }
}

void StandartCommander::SystemUpdateAction() {
    const auto& battleList = _selfBS->BattleList;
    const auto& units = _unitSystem->Units;
    if (!_enable || battleList.empty() || units.empty()) {
        return;
    }
    // The early return on an empty unit list keeps this modulo from dividing by zero.
    _checkID = (_checkID + 1) % static_cast<int>(units.size());
    Units::Unit* unit = units[static_cast<std::size_t>(_checkID)].Get();
    // A unit that still has a target keeps it; the rotation just moves past.
    if (unit == nullptr || unit->CurrentTarget) {
        return;
    }
    const BattleSystem* enemy = battleList[static_cast<std::size_t>(_checkID) % battleList.size()].Get();
    Units::Unit* candidate = enemy != nullptr ? UnitOrders::RandomUnit(*enemy) : nullptr;
    if (candidate == nullptr) {
        return;
    }
    const float reach = unit->Radious;
    // One random candidate is tried per visit, so a unit may be sent walking although a different
    // enemy is within reach. It gets another draw when the rotation comes back to it.
    if (Engine::Mathf::SqrMagnitude(candidate->WorldPosition() - unit->WorldPosition()) < reach * reach) {
        unit->SetAttackTarget(*candidate);
    } else if (!UnitOrders::CanAttack(*unit)) {
        // Reading through enemy is fine here, because a candidate can only have come from a
        // non-null enemy.
        UnitOrders::PushTowards(*unit, *_grid, UnitOrders::Midpoint(*_selfBS, *enemy));
    }
}

Engine::Routine StandartCommander::Wander() {
    const Engine::WaitForSeconds second{kWanderSeconds};
    for (;;) {
        UnitOrders::WanderNext(*_unitSystem, *_grid, _checkID);
        co_await second;
    }
}

}  // namespace Voral::Battle

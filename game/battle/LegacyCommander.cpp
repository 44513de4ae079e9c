#include "game/battle/LegacyCommander.h"

#include <algorithm>

#include "engine/routines/Wait.h"
#include "engine/time/Time.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/UnitOrders.h"
#include "game/core/IAgressorLogic.h"
#include "game/core/IBattleStats.h"
#include "game/core/Ship.h"
#include "game/core/ShipSystemRegistry.h"
#include "game/pathfinding/GridRaft.h"
#include "game/units/Unit.h"
#include "game/units/UnitSystem.h"

namespace Voral::Battle {

namespace {
const Core::ShipSystemRegistry::Registration<LegacyCommander> registration("Voral.Battle.LegacyCommander",
                                                                           "Voral.Battle");

// The opponent a unit is spread to, or null when that opponent's ship is gone.
BattleSystem* OpponentOf(const Core::ICommander::BattleList& battleList, std::size_t unitIndex) {
    return battleList[unitIndex % battleList.size()].Get();
}
}  // namespace

LegacyCommander::LegacyCommander() {
    _enemesStats.reserve(BattleSystem::kBattleCapacity);
}

void LegacyCommander::Init(Core::SystemConsumer& ship) {
    AbstractShipSystem::Init(ship);
    _unitSystem = &ship.GetSystem<Units::UnitSystem>();
    _grid = &ship.GetSystem<Pathfinding::GridRaft>();
    _selfStats = &ship.GetSystem<Core::IBattleStats>();
    ship.StartRoutine(Wander());
}

void LegacyCommander::PreOperate(BattleSystem& self, BattleList& battleList) {
    if (battleList.empty()) {
        return;
    }
    const auto& units = _unitSystem->Units;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const BattleSystem* enemy = OpponentOf(battleList, i);
        if (enemy == nullptr || !enemy->IsAlive()) {
            break;
        }
        Units::Unit* unit = units[i].Get();
        if (unit != nullptr && !UnitOrders::CanAttack(*unit)) {
            UnitOrders::PushTowards(*unit, *_grid, UnitOrders::Midpoint(self, *enemy));
        }
    }
}

void LegacyCommander::Operate(BattleSystem& /*self*/, BattleList& battleList) {
    _player = _systemConsumer->HasSystem<Core::IAgressorLogic>();
    _battleList = &battleList;
    _enable = !battleList.empty();
    _enemesStats.clear();
    for (const Engine::Ref<BattleSystem>& listed : battleList) {
        if (const BattleSystem* enemy = listed.Get()) {
            _enemesStats.push_back({enemy->BattleShip, enemy->Stats});
        }
    }
    if (!battleList.empty()) {
        AssignTargets();
        return;
    }
    // The last battle is over: nobody keeps shooting, not even at a survivor within reach. The
    // units go back to idling rather than to no action at all, so that they still walk where the
    // deck's wandering or a new placement sends them.
    for (const Engine::Ref<Units::Unit>& listed : _unitSystem->Units) {
        if (Units::Unit* unit = listed.Get()) {
            unit->CurrentTarget.Reset();
            unit->SetCurrentAction(unit->IdleAction());
        }
    }
}

void LegacyCommander::AssignTargets() {
    const BattleList& battleList = *_battleList;
    if (battleList.empty()) {
        return;
    }
    const auto& units = _unitSystem->Units;
    for (std::size_t i = 0; i < units.size(); ++i) {
        Units::Unit* unit = units[i].Get();
        if (unit == nullptr || UnitOrders::CanAttack(*unit)) {
            continue;
        }
        const BattleSystem* enemy = OpponentOf(battleList, i);
        if (enemy == nullptr || !enemy->IsAlive()) {
            continue;
        }
        if (Units::Unit* target = UnitOrders::RandomUnit(*enemy)) {
            unit->SetAttackTarget(*target);
        }
    }
}

void LegacyCommander::SystemUpdateAction() {
    if (!_enable) {
        return;
    }
    const float share = Engine::Time::FixedDeltaTime() * kDamageShare;
    // By index: a unit lost to the damage may set off anything that listens to its death.
    for (std::size_t i = 0; i < _enemesStats.size(); ++i) {
        const EnemyStats enemy = _enemesStats[i];
        // An opponent destroyed mid-battle takes its statistics with it.
        if (!enemy.ship) {
            continue;
        }
        const float enemyDamage = enemy.stats->Damage();
        // The larger of the two damages rather than a ratio of them: the ratio is 0 x infinity
        // against an opponent that deals no damage.
        const float damage = (_player ? std::max(_selfStats->Damage(), enemyDamage) : enemyDamage) * share;
        _selfStats->SetHealty(_selfStats->Healty() - damage);
    }
}

void LegacyCommander::UnitConnect(Units::Unit& unit, Core::Raft& /*raft*/) {
    // Bound to the ship: a unit that fell overboard may outlive it.
    unit.OnDie.Add(Engine::Ref<Engine::Object>(_systemConsumer),
                   [](Units::Unit& dead) { dead.SetCurrentContainer(nullptr); });
}

Engine::Routine LegacyCommander::Wander() {
    const Engine::WaitForSeconds second{kWanderSeconds};
    for (;;) {
        AssignTargets();
        UnitOrders::WanderNext(*_unitSystem, *_grid, _checkID);
        co_await second;
    }
}

}  // namespace Voral::Battle

#pragma once
#include "engine/routines/Routine.h"
#include "game/core/AbstractShipSystem.h"
#include "game/core/IBattleEndReciver.h"
#include "game/core/IBattleStartReciver.h"
#include "game/core/IUpdateableSystem.h"

namespace Voral::Units {
class UnitSystem;
}
namespace Voral::Pathfinding {
class GridRaft;
}

namespace Voral::Battle {

// Keeps re-planning a ship's battle: at a battle start the units walk towards the enemy, a second
// later every unit gets a target and infantry far from the battle close in; from then on one unit
// per physics step is looked at again. Idle infantry wander the deck once a second.
class StandartCommander : public Core::AbstractShipSystem,
                          public Core::IBattleStartReciver,
                          public Core::IBattleEndReciver,
                          public Core::IUpdateableSystem {
public:
    static constexpr float kPlanDelay = 1.0f;
    static constexpr float kWanderSeconds = 1.0f;
    // Infantry farther than this from a battle's midpoint walk towards it.
    static constexpr float kCloseEnough = 4.0f;

    // Needs a unit system, a battle system and a deck grid on the ship.
    void Init(Core::SystemConsumer& ship) override;
    void BattleStart(BattleSystem& self, BattleSystem& enemy) override;
    // The last battle's end stops the re-planning.
    void BattleEnd(BattleSystem& self, BattleSystem& enemy) override;
    // Every unit gets a random unit of its opponent (units spread over the opponents in turn);
    // infantry farther than 4 units from that battle's midpoint walk towards it.
    void UpdateBattlePlan();
    // The next unit without a target gets a random enemy unit within its reach, or else walks
    // towards the battle.
    void SystemUpdateAction() override;

    bool IsEnable() const { return _enable; }

private:
    Engine::Routine PlanAfterDelay();
    Engine::Routine Wander();

    Units::UnitSystem* _unitSystem = nullptr;
    BattleSystem* _selfBS = nullptr;
    Pathfinding::GridRaft* _grid = nullptr;
    bool _enable = false;
    int _checkID = 0;
};

}  // namespace Voral::Battle

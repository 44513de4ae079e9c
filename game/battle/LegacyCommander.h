#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/core/AbstractShipSystem.h"
#include "game/core/ICommander.h"
#include "game/core/IUnitSystem.h"
#include "game/core/IUpdateableSystem.h"

namespace Voral::Core {
class IBattleStats;
class Ship;
}  // namespace Voral::Core
namespace Voral::Units {
class UnitSystem;
}
namespace Voral::Pathfinding {
class GridRaft;
}

namespace Voral::Battle {

// The ship's commander: walks its units towards the enemy when a battle starts, hands each an
// enemy unit to shoot at once the fighting begins, and every physics step of the fighting drains
// the ship's own health by its opponents' damage. Idle infantry wander the deck once a second.
class LegacyCommander : public Core::AbstractShipSystem,
                        public Core::ICommander,
                        public Core::IUpdateableSystem,
                        public Core::IUnitSystem {
public:
    // The share of the damage that a ship loses per second of battle.
    static constexpr float kDamageShare = 0.2f;
    static constexpr float kWanderSeconds = 1.0f;

    LegacyCommander();

    // Needs a unit system, a deck grid and statistics on the ship.
    void Init(Core::SystemConsumer& ship) override;
    // Units that are not shooting walk towards the battles' midpoints, spread over the opponents.
    void PreOperate(BattleSystem& self, BattleList& battleList) override;
    // Takes over the battle list: units without a target get one; an empty list stands everyone down.
    void Operate(BattleSystem& self, BattleList& battleList) override;
    // The player's ship loses 0.2 x the larger of its own and each opponent's damage per second;
    // any other ship 0.2 x each opponent's damage.
    void SystemUpdateAction() override;
    void UnitConnect(Units::Unit& unit, Core::Raft& raft) override;

    bool IsEnable() const { return _enable; }

private:
    // An opponent's statistics, read only while its ship still exists.
    struct EnemyStats {
        Engine::Ref<Core::Ship> ship;
        Core::IBattleStats* stats = nullptr;
    };

    Engine::Routine Wander();
    // Gives every unit that is not shooting a random unit of its opponent, if that one is alive.
    void AssignTargets();

    Units::UnitSystem* _unitSystem = nullptr;
    Pathfinding::GridRaft* _grid = nullptr;
    std::vector<EnemyStats> _enemesStats;
    Core::IBattleStats* _selfStats = nullptr;
    bool _enable = false;
    bool _player = false;
    int _checkID = 0;
    BattleList _noBattles;
    BattleList* _battleList = &_noBattles;
};

}  // namespace Voral::Battle

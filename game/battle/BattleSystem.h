#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"
#include "game/core/AbstractShipSystem.h"

namespace Voral::Core {
class Ship;
class ICommander;
class IBattleStats;
}  // namespace Voral::Core
namespace Voral::Units {
class UnitSystem;
}

namespace Voral::Battle {

// A ship's side of its battles: the opponents it is fighting, the receivers it tells when a battle
// starts or ends, and the commander it hands the opponents to. A ship without aggressor logic
// mirrors every battle started or ended against it.
class BattleSystem : public Core::AbstractShipSystem {
public:
    static constexpr float c_timeToMove = 1.3f;
    static constexpr std::size_t kBattleCapacity = 3;
    // Every battle system that has been set up and still exists, for radius-based aggressors.
    static inline std::vector<BattleSystem*> ShipsBattleSystem;

    BattleSystem();
    ~BattleSystem() override;

    Engine::Ref<Core::Ship> BattleShip;
    Units::UnitSystem* BattleUnits = nullptr;
    std::vector<BattleSystem*> BattleList;
    Core::ICommander* Commander = nullptr;
    Core::IBattleStats* Stats = nullptr;

    bool Enable() const { return _enable; }
    void SetEnable(bool enable) { _enable = enable; }
    Engine::Vector3 WorldPosition() const;
    bool IsAlive() const;
    // Whether `system` is a battle system that still exists (it was set up and not destroyed).
    static bool Exists(const BattleSystem* system);

    // Needs a unit system, a commander and statistics on the ship.
    void Init(Core::SystemConsumer& ship) override;
    void StartBattle(BattleSystem& enemy);
    void EndBattle(BattleSystem& enemy);

private:
    Engine::Routine OperateAfterDelay();
    bool HasAgressorLogic() const;

    bool _enable = false;
};

}  // namespace Voral::Battle

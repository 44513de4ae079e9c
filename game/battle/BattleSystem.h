#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"
#include "game/core/AbstractShipSystem.h"

namespace Voral::Core {
class Ship;
class ICommander;
class IBattleStats;
class MovementSystem;
}  // namespace Voral::Core
namespace Voral::Units {
class UnitSystem;
}

namespace Voral::Battle {

class BattleSystem;
// The opponents of a ship's running battles, by handle: an entry tests false once its ship is gone.
using BattleRefs = std::vector<Engine::Ref<BattleSystem>>;

// A ship's side of its battles: the opponents it is fighting, the receivers it tells when a battle
// starts or ends, and the commander it hands the opponents to. A ship without aggressor logic
// mirrors every battle started or ended against it. It is an engine object so that others hold it
// by handle; it lives exactly as long as its ship, and a ship that is destroyed mid-battle ends
// each of its battles first, while both sides still exist.
class BattleSystem : public Engine::Object, public Core::AbstractShipSystem {
public:
    static constexpr float c_timeToMove = 1.3f;
    static constexpr std::size_t kBattleCapacity = 3;
    // The battle systems that were set up, for radius-based aggressors to search. Emptied when such
    // an aggressor's ship is disabled, so it answers nothing about whether a battle system exists.
    static inline BattleRefs ShipsBattleSystem;

    BattleSystem();
    ~BattleSystem() override;

    Engine::Ref<Core::Ship> BattleShip;
    Units::UnitSystem* BattleUnits = nullptr;
    BattleRefs BattleList;
    Core::ICommander* Commander = nullptr;
    Core::IBattleStats* Stats = nullptr;

    bool Enable() const { return _enable; }
    void SetEnable(bool enable) { _enable = enable; }
    Engine::Vector3 WorldPosition() const;
    // Its statistics are alive and its ship still exists.
    bool IsAlive() const;

    // Needs a unit system, a commander and statistics on the ship.
    void Init(Core::SystemConsumer& ship) override;
    void StartBattle(BattleSystem& enemy);
    void EndBattle(BattleSystem& enemy);
    // Switches the own ship's steering off for a battle; it comes back when the ship's last battle
    // ends with the ship still alive. Needs a movement system on the ship.
    void HoldMovement();

    // Where `side` stands in `list`, found by identity (the handle may have gone dead since).
    static BattleRefs::const_iterator Find(const BattleRefs& list, const BattleSystem& side);
    static bool Holds(const BattleRefs& list, const BattleSystem& side);

private:
    Engine::Routine OperateAfterDelay();
    bool HasAgressorLogic() const;
    void ReleaseMovement();
    // The ship is being destroyed: every side still fighting it hears the end of that battle.
    void EndBattlesOfGoneShip();

    // Every battle system that exists, to find the sides fighting a ship that goes.
    static inline std::vector<BattleSystem*> _existing;

    Core::MovementSystem* _heldMovement = nullptr;
    bool _enable = false;
};

}  // namespace Voral::Battle

#pragma once
#include <string>

#include "app/Autopilot.h"
#include "engine/math/Vector.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/CountStats.h"
#include "game/core/Ship.h"
#include "tests/units/UnitKit.h"

// Ships that can fight, at sea with physics, and the autopilot at the helm of the one named
// "Player" (it steers before the fixed steps of every frame, as in the headless runner).
namespace Tests {

class Fleet : public UnitWorld {
protected:
    Fleet();

    // A one-tile ship with a battle system, statistics and one infantry aboard whose scores give it
    // these totals; the player's one starts battles on contact and locks steering during them.
    // Its first frame has run when this returns.
    Voral::Core::Ship& Fighter(const std::string& name, Engine::Vector3 position, bool aggressor,
                               float healty, float damage);
    static Voral::Battle::BattleSystem& Side(Voral::Core::Ship& ship) {
        return ship.GetSystem<Voral::Battle::BattleSystem>();
    }
    static Voral::Battle::CountStats& Stats(Voral::Core::Ship& ship) {
        return ship.GetSystem<Voral::Battle::CountStats>();
    }
    // The player's raft touches `enemy`'s, as their edges would.
    static void Touch(Voral::Core::Ship& player, Voral::Core::Ship& enemy);
    static float Distance(const Voral::Core::Ship& a, const Voral::Core::Ship& b);

    Tilefleet::Autopilot pilot;
};

}  // namespace Tests

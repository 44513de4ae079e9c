#pragma once
#include "engine/math/Vector.h"

namespace Voral::Units {
class Unit;
class UnitSystem;
}  // namespace Voral::Units
namespace Voral::Pathfinding {
class GridRaft;
}

namespace Voral::Battle {

class BattleSystem;

// The orders both commanders give their units.
class UnitOrders {
public:
    // The unit is shooting at a living target within its reach.
    static bool CanAttack(const Units::Unit& unit);
    // The unit is still walking to where it was sent.
    static bool IsMoving(const Units::Unit& unit);
    // A unit of `side` drawn at random, or null when it has none.
    static Units::Unit* RandomUnit(const BattleSystem& side);
    // Halfway between the two ships.
    static Engine::Vector3 Midpoint(const BattleSystem& self, const BattleSystem& enemy);
    // Sends the unit one raft towards a world point.
    static void PushTowards(Units::Unit& unit, Pathfinding::GridRaft& grid, Engine::Vector3 point);
    // The unit after `checkID` (which advances) goes for a walk in a random direction when it is
    // an idle infantry without a target: one unit per call however large the crew.
    static void WanderNext(Units::UnitSystem& units, Pathfinding::GridRaft& grid, int& checkID);
};

}  // namespace Voral::Battle

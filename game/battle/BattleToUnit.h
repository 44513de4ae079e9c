#pragma once
#include "engine/math/Vector.h"

namespace Voral::Units {
class Unit;
}
namespace Voral::Pathfinding {
class GridRaft;
}

namespace Voral::Battle {

// Moves a unit one step across its ship's deck.
class BattleToUnit {
public:
    // Sends `unit` to a free place on the raft three units away along `dir` (flattened to the sea
    // plane) when that raft exists and has room; otherwise the unit stays. Static units stay too.
    static void PushUnitToDir(Units::Unit& unit, Pathfinding::GridRaft& grid, Engine::Vector3 dir);
};

}  // namespace Voral::Battle

#include "game/battle/BattleToUnit.h"

#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "game/core/Raft.h"
#include "game/pathfinding/GridRaft.h"
#include "game/units/Unit.h"

namespace Voral::Battle {

namespace {
constexpr float kStep = 3.0f;
}  // namespace

void BattleToUnit::PushUnitToDir(Units::Unit& unit, Pathfinding::GridRaft& grid, Engine::Vector3 dir) {
    // A static unit stands on its building without a container; taking one would cost a place
    // that infantry could use.
    if (unit.IsStatic()) {
        return;
    }
    dir.y = 0.0f;
    // The direction is the world's, the deck's cells are the ship's: on a ship that has turned,
    // the push must still go the way it was meant.
    if (const Engine::Transform* deck = unit.GetTransform().Parent()) {
        dir = deck->InverseTransformDirection(dir);
        dir.y = 0.0f;
    }
    const Engine::Vector3 point = unit.LocalPosition() + Engine::Mathf::Normalized(dir) * kStep;
    Core::Raft* raft = grid.NodeFromLocal(point);
    if (raft != nullptr && raft->HasPlace()) {
        raft->PlaceOnRaft(unit);
    }
}

}  // namespace Voral::Battle

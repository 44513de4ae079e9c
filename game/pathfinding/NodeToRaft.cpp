/*
 * Reads the tile's position from its transform, relative to its parent.
 */
#include "game/pathfinding/NodeToRaft.h"

#include "engine/scene/Transform.h"

namespace Voral::Pathfinding {

Engine::Vector3 NodeToRaft::Position() const {
    return GetTransform().LocalPosition();
}

}  // namespace Voral::Pathfinding

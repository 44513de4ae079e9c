#pragma once
#include "engine/math/Vector.h"

namespace Voral::Pathfinding {

// A deck tile as the walkability table sees it: its position in the ship's local space.
class IPositionNode {
public:
    virtual ~IPositionNode() = default;
    virtual Engine::Vector3 Position() const = 0;
};

}  // namespace Voral::Pathfinding

#pragma once
#include "engine/scene/Component.h"
#include "game/pathfinding/IPositionNode.h"

namespace Voral::Pathfinding {

// Puts a raft tile into its ship's walkability table: its own local position.
class NodeToRaft : public Engine::Component, public IPositionNode {
public:
    Engine::Vector3 Position() const override;
};

}  // namespace Voral::Pathfinding

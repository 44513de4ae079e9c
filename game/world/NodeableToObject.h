#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/world/INodeable.h"
#include "game/world/Node.h"

namespace Voral::World {

// Holds the node of an object that has no other reason to know it, such as a loose raft.
class NodeableToObject : public Engine::Component, public INodeable {
public:
    Node* MyNode() const override { return _myNode.Get(); }
    void SetMyNode(Node* node) override { _myNode = node; }

private:
    Engine::Ref<Node> _myNode;
};

}  // namespace Voral::World

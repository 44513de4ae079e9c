#pragma once

namespace Voral::World {

class Node;

// An object that knows the world node it stands on.
class INodeable {
public:
    virtual ~INodeable() = default;
    // The node, or null when it stands on none or its node table is gone.
    virtual Node* MyNode() const = 0;
    virtual void SetMyNode(Node* node) = 0;
};

}  // namespace Voral::World

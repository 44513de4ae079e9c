#pragma once

namespace Voral::World {

class Node;

// An object that knows the world node it stands on.
class INodeable {
public:
    virtual ~INodeable() = default;
    virtual Node* MyNode() const = 0;
    virtual void SetMyNode(Node* node) = 0;
};

}  // namespace Voral::World

#pragma once
#include "engine/math/Vector.h"
#include "game/pathfinding/IHeapItem.h"

namespace Voral::Pathfinding {

// One cell of a ship's walkability table: whether a raft stands there, the cell's position in the
// ship's local space, and the search's bookkeeping for it.
class Node : public IHeapItem<Node> {
public:
    Node(bool isWalkable, Engine::Vector3 position, int x, int y)
        : walkable(isWalkable), worldPosition(position), gridX(x), gridY(y) {}

    bool walkable;
    // Local to the ship despite the name.
    Engine::Vector3 worldPosition;
    int gridX;
    int gridY;
    int gCost = 0;
    int hCost = 0;
    Node* parent = nullptr;

    int fCost() const { return gCost + hCost; }
    int HeapIndex() const override { return _heapIndex; }
    void SetHeapIndex(int index) override { _heapIndex = index; }
    // The lower total cost first; on a tie the lower estimate; on a tie of both, neither.
    bool Precedes(const Node& other) const override {
        return fCost() != other.fCost() ? fCost() < other.fCost() : hCost < other.hCost;
    }

private:
    int _heapIndex = -1;
};

}  // namespace Voral::Pathfinding

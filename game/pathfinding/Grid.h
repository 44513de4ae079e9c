#pragma once
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/AbstractShipSystem.h"
#include "game/core/IConnectNonInitRaftSystem.h"
#include "game/pathfinding/DeckLattice.h"
#include "game/pathfinding/Node.h"

namespace Voral::Pathfinding {

class NodeToRaft;

// The ship's walkability table over the deck lattice: a node for every cell, walkable where a tile
// with a NodeToRaft stands. It starts out covering the tiles the ship is made with. A tile connected inside the current bounds is registered but enters the
// table only at the next rebuild, which a connection that widens the bounds causes. A rebuild makes
// every node anew, so nothing may keep a node across one.
class Grid : public Core::AbstractShipSystem, public Core::IConnectNonInitRaftSystem {
public:
    DeckLattice lattice;

    void Init(Core::SystemConsumer& ship) override;
    void ConnectRaftAction(Core::Raft& selfRaft, Core::Raft& otherRaft) override;

    void CreateGrid();
    std::pair<int, int> CoordFromLocal(Engine::Vector3 position) const {
        return lattice.CoordFromLocal(position);
    }
    // The node of a local position's cell; positions outside are clamped to the border.
    Node& NodeFromLocal(Engine::Vector3 position);
    Node& NodeAt(int x, int y) { return _grid[static_cast<std::size_t>(x * _gridSizeY + y)]; }
    // The up to eight nodes around `node` into `out` (emptied first): dx outer, dy inner, both from
    // -1 to 1. Diagonals count even between two unwalkable cells.
    void GetNeighbours(const Node& node, std::vector<Node*>& out);
    int MaxSize() const { return _gridSizeX * _gridSizeY; }
    int GridSizeX() const { return _gridSizeX; }
    int GridSizeY() const { return _gridSizeY; }

    // 14 per diagonal step and 10 per straight one between the two cells.
    static int GetDistance(const Node& a, const Node& b);

private:
    std::vector<Engine::Ref<NodeToRaft>> _positions;
    std::vector<Node> _grid;
    int _gridSizeX = 0;
    int _gridSizeY = 0;
};

}  // namespace Voral::Pathfinding

/*
 * Builds a flat table of nodes from the registered tiles, which the path search then reads and
 * marks with its costs. Init collects the switched-on tiles, widens the lattice over them and
 * builds the table; later connections register a tile first and rebuild only if the bounds
 * changed. The table's sizes are copied from the lattice at each rebuild, so index arithmetic
 * stays in step with the nodes actually stored.
 */
#include "game/pathfinding/Grid.h"

#include <algorithm>
#include <cstdlib>

#include "engine/scene/GameObject.h"
#include "game/core/Raft.h"
#include "game/core/ShipSystemRegistry.h"
#include "game/core/SystemConsumer.h"
#include "game/pathfinding/NodeToRaft.h"

namespace Voral::Pathfinding {

namespace {
const Core::ShipSystemRegistry::Registration<Grid> registration("Voral.Pathfinding.Grid",
                                                                "Voral.Units.Pathfinding");
}  // namespace

void Grid::Init(Core::SystemConsumer& ship) {
    AbstractShipSystem::Init(ship);
    const Engine::GameObject& root = ship.GetGameObject();
    for (NodeToRaft* node : root.GetComponentsInChildren<NodeToRaft>(true)) {
        if (DeckLattice::SwitchedOnBelow(node->GetGameObject(), root)) {
            _positions.emplace_back(node);
            // The table starts out covering the deck the ship is made with.
            while (lattice.Widen(node->Position())) {
            }
        }
    }
    CreateGrid();
}

void Grid::CreateGrid() {
    _gridSizeX = lattice.SizeX();
    _gridSizeY = lattice.SizeY();
    std::vector<bool> taken(static_cast<std::size_t>(MaxSize()), false);
    std::vector<Node> grid;
    grid.reserve(static_cast<std::size_t>(MaxSize()));
    // x outside and y inside gives the order that NodeAt relies on: in a table 3 wide and 4 deep,
    // cell (2, 1) is at 2 * 4 + 1 = 9.
    for (int x = 0; x < _gridSizeX; ++x) {
        for (int y = 0; y < _gridSizeY; ++y) {
            grid.emplace_back(false, lattice.CellCentre(x, y), x, y);
        }
    }
    for (const Engine::Ref<NodeToRaft>& position : _positions) {
        // A tile that has been destroyed leaves an empty reference here, and its cell stays
        // unwalkable.
        if (position) {
            const auto [x, y] = CoordFromLocal(position->Position());
            Node& node = grid[static_cast<std::size_t>(x * _gridSizeY + y)];
            node.walkable = true;
            // The tile's own position replaces the cell centre, so waypoints taken from this node
            // lead to where the tile really stands.
            node.worldPosition = position->Position();
        }
    }
    _grid = std::move(grid);
}

void Grid::ConnectRaftAction(Core::Raft& /*selfRaft*/, Core::Raft& otherRaft) {
    auto* position = otherRaft.GetComponent<NodeToRaft>();
    if (position == nullptr) {
        return;
    }
    // Registered before the bounds are tested, so that a rebuild caused by this very tile already
    // includes it.
    _positions.emplace_back(position);
    if (lattice.Widen(position->Position())) {
        CreateGrid();
    }
}

Node& Grid::NodeFromLocal(Engine::Vector3 position) {
    const auto [x, y] = CoordFromLocal(position);
    return NodeAt(x, y);
}

void Grid::GetNeighbours(const Node& node, std::vector<Node*>& out) {
    out.clear();
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const int x = node.gridX + dx;
            const int y = node.gridY + dy;
            // Skips the node itself and cells beyond the table, so a corner cell of a larger table
            // yields three neighbours.
            if ((dx != 0 || dy != 0) && x >= 0 && x < _gridSizeX && y >= 0 && y < _gridSizeY) {
                out.push_back(&NodeAt(x, y));
            }
        }
    }
}

// Goes diagonally as long as both axes differ, then straight: 3 cells across and 1 down cost 14 *
// 1 + 10 * 2 = 34. The pair 14 and 10 keeps the ratio of a diagonal to a side, about 1.41, in
// whole numbers.
int Grid::GetDistance(const Node& a, const Node& b) {
    const int dx = std::abs(a.gridX - b.gridX);
    const int dy = std::abs(a.gridY - b.gridY);
    const int diagonal = std::min(dx, dy);
    return 14 * diagonal + 10 * (std::max(dx, dy) - diagonal);
}

}  // namespace Voral::Pathfinding

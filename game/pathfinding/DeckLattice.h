#pragma once
#include <utility>

#include "engine/math/Vector.h"

namespace Engine {
class GameObject;
}

namespace Voral::Pathfinding {

// The lattice the deck tables share: cells 2 units apart in the ship's local space, inclusive
// bounds that connections widen, and the cell of a local position clamped to the table.
struct DeckLattice {
    static constexpr float kNodeDiameter = 2.0f;

    int xmin = 0;
    int xmax = 0;
    int ymin = 0;
    int ymax = 0;

    int SizeX() const { return xmax - xmin + 1; }
    int SizeY() const { return ymax - ymin + 1; }
    // Widens the bounds to take in a tile connected at `position`; true when they grew, which makes
    // the table's owner rebuild it. A tile inside the bounds changes nothing.
    bool Widen(Engine::Vector3 position);
    std::pair<int, int> CoordFromLocal(Engine::Vector3 position) const;
    // The local position of a cell's centre on the deck plane.
    Engine::Vector3 CellCentre(int x, int y) const;

    // Whether a tile below a ship's root counts as on the deck: it and every object up to the root
    // switched on. While a template is being made its tree is activated from the root down, so the
    // ship is set up before its tiles count as active in the hierarchy.
    static bool SwitchedOnBelow(const Engine::GameObject& tile, const Engine::GameObject& root);
};

}  // namespace Voral::Pathfinding

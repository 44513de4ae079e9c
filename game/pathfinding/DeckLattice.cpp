/*
 * Maps between positions in the ship's local space and integer cells, with height ignored: local z
 * becomes the lattice's y. Table coordinates count from the lower bounds, so the same tile gets
 * other coordinates once xmin or ymin moves. That is why tables indexed by them are rebuilt after
 * Widen reports a change.
 */
#include "game/pathfinding/DeckLattice.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

namespace Voral::Pathfinding {

// Only one bound on each axis moves per connection, the first that the position lies beyond; a
// position inside the x bounds and the y bounds widens nothing.
bool DeckLattice::Widen(Engine::Vector3 position) {
    const float x = position.x / kNodeDiameter;
    const float y = position.z / kNodeDiameter;
    if (x > static_cast<float>(xmax)) {
        xmax = Engine::Mathf::RoundToInt(x);
    } else if (x < static_cast<float>(xmin)) {
        xmin = Engine::Mathf::RoundToInt(x);
    } else if (static_cast<float>(ymin) <= y && y <= static_cast<float>(ymax)) {
        return false;
    }
    if (y > static_cast<float>(ymax)) {
        ymax = Engine::Mathf::RoundToInt(y);
    } else if (y < static_cast<float>(ymin)) {
        ymin = Engine::Mathf::RoundToInt(y);
    }
    return true;
}

std::pair<int, int> DeckLattice::CoordFromLocal(Engine::Vector3 position) const {
    // With xmin at -2, a local x of 4 gives 4 / 2 + 2 = 4, and CellCentre turns 4 back into (-2 +
    // 4) * 2 = 4.
    const int x = Engine::Mathf::RoundToInt(position.x / kNodeDiameter - static_cast<float>(xmin));
    const int y = Engine::Mathf::RoundToInt(position.z / kNodeDiameter - static_cast<float>(ymin));
    return {std::clamp(x, 0, SizeX() - 1), std::clamp(y, 0, SizeY() - 1)};
}

Engine::Vector3 DeckLattice::CellCentre(int x, int y) const {
    return {static_cast<float>(xmin + x) * kNodeDiameter, 0.0f, static_cast<float>(ymin + y) * kNodeDiameter};
}

// The tile must be the root itself or lie below it, since the walk up ends only at the root or at
// a switched-off object.
bool DeckLattice::SwitchedOnBelow(const Engine::GameObject& tile, const Engine::GameObject& root) {
    for (const Engine::GameObject* at = &tile; at != &root; at = at->Parent()) {
        if (!at->ActiveSelf()) {
            return false;
        }
    }
    return root.ActiveSelf();
}

}  // namespace Voral::Pathfinding

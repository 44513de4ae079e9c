#include "game/pathfinding/GridRaft.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "game/core/Raft.h"
#include "game/core/ShipSystemRegistry.h"
#include "game/core/SystemConsumer.h"

namespace Voral::Pathfinding {

namespace {
const Core::ShipSystemRegistry::Registration<GridRaft> registration("Voral.Pathfinding.GridRaft",
                                                                    "Voral.Units.Pathfinding");

bool SwitchedOnBelow(const Engine::GameObject& object, const Engine::GameObject& root) {
    for (const Engine::GameObject* at = &object; at != &root; at = at->Parent()) {
        if (!at->ActiveSelf()) {
            return false;
        }
    }
    return root.ActiveSelf();
}
}  // namespace

void GridRaft::Init(Core::SystemConsumer& ship) {
    AbstractShipSystem::Init(ship);
    _ship = &ship;
    const Engine::GameObject& root = ship.GetGameObject();
    // While a template is being made its tree is activated from the root down, so the ship is set
    // up before its tiles count as active: a tile counts when it and its parents are switched on.
    for (Core::Raft* raft : root.GetComponentsInChildren<Core::Raft>(true)) {
        if (SwitchedOnBelow(raft->GetGameObject(), root)) {
            _positions.emplace_back(raft);
        }
    }
    CreateGrid();
}

void GridRaft::CreateGrid() {
    _gridSizeX = xmax - xmin + 1;
    _gridSizeY = ymax - ymin + 1;
    _grid.assign(static_cast<std::size_t>(_gridSizeX * _gridSizeY), nullptr);
    for (const Engine::Ref<Core::Raft>& raft : _positions) {
        if (raft) {
            const auto [x, y] = CoordFromLocal(raft->Position());
            _grid[static_cast<std::size_t>(x * _gridSizeY + y)] = raft;
        }
    }
}

void GridRaft::ConnectRaftAction(Core::Raft& /*selfRaft*/, Core::Raft& otherRaft) {
    _positions.emplace_back(&otherRaft);
    const Engine::Vector3 position = otherRaft.Position();
    const float x = position.x / _nodeDiameter;
    const float y = position.z / _nodeDiameter;
    if (x > static_cast<float>(xmax)) {
        xmax = Engine::Mathf::RoundToInt(x);
    } else if (x < static_cast<float>(xmin)) {
        xmin = Engine::Mathf::RoundToInt(x);
    } else if (static_cast<float>(ymin) <= y && y <= static_cast<float>(ymax)) {
        return;
    }
    if (y > static_cast<float>(ymax)) {
        ymax = Engine::Mathf::RoundToInt(y);
    } else if (y < static_cast<float>(ymin)) {
        ymin = Engine::Mathf::RoundToInt(y);
    }
    CreateGrid();
}

Core::Raft* GridRaft::NodeFromLocal(Engine::Vector3 position) {
    _lastCall = position;
    const auto [x, y] = CoordFromLocal(position);
    return _grid[static_cast<std::size_t>(x * _gridSizeY + y)].Get();
}

std::pair<int, int> GridRaft::CoordFromLocal(Engine::Vector3 position) const {
    const int x = Engine::Mathf::RoundToInt(position.x / _nodeDiameter - static_cast<float>(xmin));
    const int y = Engine::Mathf::RoundToInt(position.z / _nodeDiameter - static_cast<float>(ymin));
    return {std::clamp(x, 0, _gridSizeX - 1), std::clamp(y, 0, _gridSizeY - 1)};
}

}  // namespace Voral::Pathfinding

#include "game/pathfinding/Pathfinding.h"

#include <algorithm>

#include "engine/routines/Wait.h"
#include "game/core/Ship.h"
#include "game/core/ShipSystemRegistry.h"
#include "game/core/SystemConsumer.h"
#include "game/pathfinding/Grid.h"
#include "game/pathfinding/PathRequestManager.h"

namespace Voral::Pathfinding {

namespace {
const Core::ShipSystemRegistry::Registration<Pathfinding> registration("Voral.Pathfinding.Pathfinding",
                                                                       "Voral.Units.Pathfinding");

// Lives in a search routine's frame: when the routine is stopped before it answered (its ship was
// switched off or destroyed), the request manager still hears of it, so the queue is not stuck.
class AnswerGuard {
public:
    explicit AnswerGuard(Engine::Ref<Core::Ship> ship) : _ship(std::move(ship)) {}
    AnswerGuard(const AnswerGuard&) = delete;
    AnswerGuard& operator=(const AnswerGuard&) = delete;
    ~AnswerGuard() {
        if (!_answered && _ship && _ship->HasSystem<PathRequestManager>()) {
            _ship->GetSystem<PathRequestManager>().AbandonAll();
        }
    }
    void Answered() { _answered = true; }

private:
    Engine::Ref<Core::Ship> _ship;
    bool _answered = false;
};
}  // namespace

void Pathfinding::Init(Core::SystemConsumer& ship) {
    AbstractShipSystem::Init(ship);
    _ship = dynamic_cast<Core::Ship*>(&ship);
    _requestManager = &ship.AddSystem<PathRequestManager>();
    _grid = &ship.AddSystem<Grid>();
}

void Pathfinding::StartFindPath(Engine::Vector3 startPos, Engine::Vector3 targetPos) {
    _ship->StartRoutine(FindPathRoutine(startPos, targetPos));
}

// The path is found and retraced in the frame the search starts, while its nodes are sure to
// exist: a connection that rebuilds the table in between makes them anew.
Engine::Routine Pathfinding::FindPathRoutine(Engine::Vector3 startPos, Engine::Vector3 targetPos) {
    AnswerGuard guard(_ship);
    std::vector<Engine::Vector3> waypoints;
    const bool success = FindPath(startPos, targetPos, waypoints);
    co_await Engine::NextFrame{};
    guard.Answered();
    _requestManager->FinishedProcessingPath(waypoints, success);
}

bool Pathfinding::FindPath(Engine::Vector3 startPos, Engine::Vector3 targetPos,
                           std::vector<Engine::Vector3>& waypoints) {
    waypoints.clear();
    Node& start = _grid->NodeFromLocal(startPos);
    Node& target = _grid->NodeFromLocal(targetPos);
    if (!start.walkable || !target.walkable) {
        return false;
    }
    _open.Reset(static_cast<std::size_t>(_grid->MaxSize()));
    _closedMark.resize(static_cast<std::size_t>(_grid->MaxSize()), 0);
    if (++_searchNumber == 0) {
        std::fill(_closedMark.begin(), _closedMark.end(), 0);
        _searchNumber = 1;
    }
    start.gCost = 0;
    start.parent = nullptr;
    _open.Add(start);
    while (_open.Count() > 0) {
        Node& current = _open.RemoveFirst();
        Close(current);
        if (&current == &target) {
            Retrace(start, target, waypoints);
            return true;
        }
        _grid->GetNeighbours(current, _neighbours);
        for (Node* neighbour : _neighbours) {
            if (!neighbour->walkable || IsClosed(*neighbour)) {
                continue;
            }
            const int cost = current.gCost + Grid::GetDistance(current, *neighbour);
            const bool open = _open.Contains(*neighbour);
            if (cost < neighbour->gCost || !open) {
                neighbour->gCost = cost;
                neighbour->hCost = Grid::GetDistance(*neighbour, target);
                neighbour->parent = &current;
                // A node already waiting moves up with its lower cost.
                if (open) {
                    _open.UpdateItem(*neighbour);
                } else {
                    _open.Add(*neighbour);
                }
            }
        }
    }
    return false;
}

bool Pathfinding::IsClosed(const Node& node) const {
    return _closedMark[static_cast<std::size_t>(node.gridX * _grid->GridSizeY() + node.gridY)] ==
           _searchNumber;
}

void Pathfinding::Close(const Node& node) {
    _closedMark[static_cast<std::size_t>(node.gridX * _grid->GridSizeY() + node.gridY)] = _searchNumber;
}

// From the target back to the start (excluded), keeping the node where the direction turns; the
// list is then turned round to run from the start.
void Pathfinding::Retrace(const Node& start, const Node& end, std::vector<Engine::Vector3>& waypoints) {
    _route.clear();
    for (const Node* at = &end; at != nullptr && at != &start; at = at->parent) {
        _route.push_back(at);
    }
    int lastX = 0;
    int lastY = 0;
    for (std::size_t i = 1; i < _route.size(); ++i) {
        const int dx = _route[i - 1]->gridX - _route[i]->gridX;
        const int dy = _route[i - 1]->gridY - _route[i]->gridY;
        if (dx != lastX || dy != lastY) {
            waypoints.push_back(_route[i]->worldPosition);
        }
        lastX = dx;
        lastY = dy;
    }
    std::reverse(waypoints.begin(), waypoints.end());
}

}  // namespace Voral::Pathfinding

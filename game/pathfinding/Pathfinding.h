#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"
#include "game/core/AbstractShipSystem.h"
#include "game/pathfinding/Heap.h"
#include "game/pathfinding/Node.h"

namespace Voral::Core {
class Ship;
}

namespace Voral::Pathfinding {

class Grid;
class PathRequestManager;

// A* over the ship's walkability table. A search runs whole in the frame it starts; its answer goes
// to the request manager a frame later. The waypoints are the turning points of the path, from near
// the start towards the target, without the target's own cell. A ship that carries this system gets
// a request manager and a table with it.
class Pathfinding : public Core::AbstractShipSystem {
public:
    void Init(Core::SystemConsumer& ship) override;

    void StartFindPath(Engine::Vector3 startPos, Engine::Vector3 targetPos);
    // The search itself, answered at once: whether a path exists, and its waypoints in `waypoints`.
    bool FindPath(Engine::Vector3 startPos, Engine::Vector3 targetPos,
                  std::vector<Engine::Vector3>& waypoints);

private:
    Engine::Routine FindPathRoutine(Engine::Vector3 startPos, Engine::Vector3 targetPos);
    void Retrace(const Node& start, const Node& end, std::vector<Engine::Vector3>& waypoints);
    bool IsClosed(const Node& node) const;
    void Close(const Node& node);

    Engine::Ref<Core::Ship> _ship;
    PathRequestManager* _requestManager = nullptr;
    Grid* _grid = nullptr;
    // Kept between searches so that a steady search allocates nothing once they have grown.
    Heap<Node> _open{0};
    // The closed set: a cell is closed when its mark is the running search's number.
    std::vector<std::uint32_t> _closedMark;
    std::uint32_t _searchNumber = 0;
    std::vector<Node*> _neighbours;
    std::vector<const Node*> _route;
};

}  // namespace Voral::Pathfinding

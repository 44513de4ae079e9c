#pragma once
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/AbstractShipSystem.h"
#include "game/core/IConnectNonInitRaftSystem.h"
#include "game/core/IGizmosDraw.h"
#include "game/pathfinding/DeckLattice.h"

namespace Voral::Core {
class Raft;
}

namespace Voral::Pathfinding {

// The ship's deck lattice (cells 2 units apart in the ship's local space) as a table from cell to
// raft. A raft connected inside the current bounds is registered but enters the table only at the
// next rebuild, which a connection that widens the bounds causes.
class GridRaft : public Core::AbstractShipSystem,
                 public Core::IConnectNonInitRaftSystem,
                 public Core::IGizmosDraw {
public:
    // The cell lattice and its inclusive bounds; widened by connections.
    DeckLattice lattice;

    void Init(Core::SystemConsumer& ship) override;
    void ConnectRaftAction(Core::Raft& selfRaft, Core::Raft& otherRaft) override;
    void OnGizmos() override {}

    // The raft in the cell of a local position, or null; positions outside are clamped to the border.
    Core::Raft* NodeFromLocal(Engine::Vector3 position);
    std::pair<int, int> CoordFromLocal(Engine::Vector3 position) const {
        return lattice.CoordFromLocal(position);
    }
    void CreateGrid();

    int GridSizeX() const { return _gridSizeX; }
    int GridSizeY() const { return _gridSizeY; }
    Engine::Vector3 LastCall() const { return _lastCall; }

private:
    std::vector<Engine::Ref<Core::Raft>> _positions;
    std::vector<Engine::Ref<Core::Raft>> _grid;
    int _gridSizeX = 0;
    int _gridSizeY = 0;
    Core::SystemConsumer* _ship = nullptr;
    Engine::Vector3 _lastCall{0.0f};
};

}  // namespace Voral::Pathfinding

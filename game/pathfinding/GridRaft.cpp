/*
 * Keeps a flat table that answers which raft stands in a cell of the deck. Init registers the
 * switched-on rafts and fills the table, and each connection adds to the same list, from which
 * every rebuild starts afresh. Lookups index the table directly, so Init must have run before the
 * first one.
 */
#include "game/pathfinding/GridRaft.h"

#include "engine/scene/GameObject.h"
#include "game/core/Raft.h"
#include "game/core/ShipSystemRegistry.h"
#include "game/core/SystemConsumer.h"

namespace Voral::Pathfinding {

namespace {
const Core::ShipSystemRegistry::Registration<GridRaft> registration("Voral.Pathfinding.GridRaft",
                                                                    "Voral.Units.Pathfinding");

}  // namespace

void GridRaft::Init(Core::SystemConsumer& ship) {
    AbstractShipSystem::Init(ship);
    _ship = &ship;
    const Engine::GameObject& root = ship.GetGameObject();
    for (Core::Raft* raft : root.GetComponentsInChildren<Core::Raft>(true)) {
        if (DeckLattice::SwitchedOnBelow(raft->GetGameObject(), root)) {
            _positions.emplace_back(raft);
        }
    }
    CreateGrid();
}

void GridRaft::CreateGrid() {
    _gridSizeX = lattice.SizeX();
    _gridSizeY = lattice.SizeY();
    // Clears every cell before filling, so a raft whose coordinates shifted leaves no entry in its
    // old place.
    _grid.assign(static_cast<std::size_t>(_gridSizeX * _gridSizeY), nullptr);
    for (const Engine::Ref<Core::Raft>& raft : _positions) {
        if (raft) {
            const auto [x, y] = CoordFromLocal(raft->Position());
            // When two rafts fall into one cell, the one registered later takes it.
            _grid[static_cast<std::size_t>(x * _gridSizeY + y)] = raft;
        }
    }
}

void GridRaft::ConnectRaftAction(Core::Raft& /*selfRaft*/, Core::Raft& otherRaft) {
    _positions.emplace_back(&otherRaft);
    if (lattice.Widen(otherRaft.Position())) {
        CreateGrid();
    }
}

Core::Raft* GridRaft::NodeFromLocal(Engine::Vector3 position) {
    // Stores the position as asked, before it is clamped to the table.
    _lastCall = position;
    const auto [x, y] = CoordFromLocal(position);
    return _grid[static_cast<std::size_t>(x * _gridSizeY + y)].Get();
}

}  // namespace Voral::Pathfinding

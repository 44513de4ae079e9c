/*
 * Searches the ship's rafts in a single pass for the one nearest to a world point and remembers
 * the point and the result. A later query first tries that remembered raft and walks the list
 * again only when it no longer fits. Init has to run first, because without a ship the search
 * yields null.
 */
#include "game/pathfinding/FindClosestRaftSystem.h"

#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "game/core/ShipSystemRegistry.h"
#include "game/pathfinding/Grid.h"

namespace Voral::Pathfinding {

namespace {
const Core::ShipSystemRegistry::Registration<FindClosestRaftSystem> registration(
    "Voral.Pathfinding.FindClosestRaftSystem", "Voral.Units.Pathfinding");

// Squared distances order the same way as real ones, so comparing them needs no square root.
float SquaredDistance(const Core::Raft& raft, Engine::Vector3 point) {
    const Engine::Vector3 apart = raft.WorldPosition() - point;
    return glm::dot(apart, apart);
}
}  // namespace

void FindClosestRaftSystem::Init(Core::SystemConsumer& ship) {
    AbstractShipSystem::Init(ship);
    _ship = dynamic_cast<Core::Ship*>(&ship);
    _grid = ship.HasSystem<Grid>() ? &ship.GetSystem<Grid>() : nullptr;
}

// The last answer stands for a point near the last one while it still exists and is accepted.
Core::Raft* FindClosestRaftSystem::GetClosestRaft(Engine::Vector3 point,
                                                  const std::function<bool(const Core::Raft&)>& predicate) {
    if (Core::Raft* last = _lastRaft.Get();
        last != nullptr && glm::distance(point, _lastPoint) <= kSamePoint && predicate(*last)) {
        return last;
    }
    Core::Ship* ship = _ship.Get();
    Core::Raft* candidate = nullptr;
    if (ship != nullptr) {
        for (const Engine::Ref<Core::Raft>& listed : ship->Rafts) {
            Core::Raft* raft = listed.Get();
            if (raft == nullptr) {
                continue;
            }
            // The first living raft sets the distance to beat without being asked about. If it is
            // rejected at distance 5 and an accepted one stands at 7, the first is still returned.
            if (candidate == nullptr) {
                candidate = raft;
            } else if (SquaredDistance(*raft, point) < SquaredDistance(*candidate, point) &&
                       predicate(*raft)) {
                candidate = raft;
            }
        }
    }
    // Reached only after a full search, so small steps between queries add up against this point
    // until they exceed kSamePoint.
    _lastPoint = point;
    _lastRaft = candidate;
    return candidate;
}

}  // namespace Voral::Pathfinding

#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/AbstractShipSystem.h"

namespace Voral::Core {
class Raft;
class Ship;
}  // namespace Voral::Core

namespace Voral::Pathfinding {

class Grid;

// The ship's raft nearest to a world point among those a predicate accepts, remembered for a query
// within a unit of the last one.
class FindClosestRaftSystem : public Core::AbstractShipSystem {
public:
    static constexpr float kSamePoint = 1.0f;

    void Init(Core::SystemConsumer& ship) override;

    // The nearest accepted raft; the first raft when none nearer is accepted (even when the
    // predicate rejects it); null for a ship without rafts.
    Core::Raft* GetClosestRaft(Engine::Vector3 point,
                               const std::function<bool(const Core::Raft&)>& predicate);

private:
    Engine::Ref<Core::Ship> _ship;
    Grid* _grid = nullptr;
    Engine::Vector3 _lastPoint{0.0f};
    Engine::Ref<Core::Raft> _lastRaft;
};

}  // namespace Voral::Pathfinding

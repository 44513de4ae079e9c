#pragma once
#include <functional>
#include <string>

#include "engine/math/Vector.h"

namespace Engine {
class Transform;
}
namespace Voral::Core {
class Raft;
class Ship;
}  // namespace Voral::Core

namespace Voral::Balance {

// Builds a ship raft by raft, the way the stage's enemies and bosses are made: a copy of a ship
// template is put below the surface, rays from random directions at that depth look for its
// rafts, and a new raft is bolted onto each raft a ray hits. Only the ship's own rafts count: a ray
// that meets anything else adds nothing. Finish raises the ship to the sea.
class ShipAssembly {
public:
    // The copy of `spawnObject` under `parent`, `depth` units below `at`, its body moved with it.
    ShipAssembly(const std::string& spawnObject, Engine::Vector3 at, float depth, Engine::Transform* parent);

    Core::Ship& Ship() const { return *_ship; }
    // One ray; on a hit on one of the ship's rafts, a copy of the template `pick` names, made under
    // `parent`, is bolted onto the hit raft. False on a miss or when `pick` names nothing.
    bool TryAttach(const std::function<const std::string*()>& pick, Engine::Transform* parent);
    // Back at the surface.
    Core::Ship& Finish();

private:
    void MoveTo(Engine::Vector3 position);
    bool IsOwnRaft(const Core::Raft& raft) const;

    Core::Ship* _ship;
    float _depth;
};

}  // namespace Voral::Balance

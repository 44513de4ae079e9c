#pragma once
#include <functional>
#include <vector>

#include "engine/math/Vector.h"

namespace Voral::Pathfinding {

// A queued path question: from where to where on the deck (the ship's local space), and whom to
// answer with the waypoints and whether a path exists.
struct PathRequest {
    using Callback = std::function<void(const std::vector<Engine::Vector3>& path, bool success)>;

    Engine::Vector3 pathStart{0.0f};
    Engine::Vector3 pathEnd{0.0f};
    Callback callback;
};

}  // namespace Voral::Pathfinding

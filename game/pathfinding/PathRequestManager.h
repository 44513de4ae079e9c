#pragma once
#include <deque>
#include <vector>

#include "game/core/AbstractShipSystem.h"
#include "game/pathfinding/PathRequest.h"

namespace Voral::Pathfinding {

class Pathfinding;

// Answers the ship's path requests strictly one at a time, in the order they came, each at least a
// frame after it was asked.
class PathRequestManager : public Core::AbstractShipSystem {
public:
    void Init(Core::SystemConsumer& ship) override;

    void RequestPath(Engine::Vector3 pathStart, Engine::Vector3 pathEnd, PathRequest::Callback callback);
    // The running search's answer: to the current request, then the next search starts.
    void FinishedProcessingPath(const std::vector<Engine::Vector3>& path, bool success);
    // The running search was stopped before it answered (its ship was switched off or destroyed):
    // the current request and every waiting one are answered with no path, and the queue is free.
    void AbandonAll();

    bool IsProcessingPath() const { return isProcessingPath; }
    std::size_t Waiting() const { return pathRequestQueue.size(); }

private:
    void TryProcessNext();

    std::deque<PathRequest> pathRequestQueue;
    PathRequest currentPathRequest;
    Pathfinding* pathfinding = nullptr;
    bool isProcessingPath = false;
};

}  // namespace Voral::Pathfinding

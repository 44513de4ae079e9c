/*
 * Feeds queued requests to the path search one by one. A request starts a search at once if none
 * is running; otherwise it waits until FinishedProcessingPath has answered the one before it. The
 * isProcessingPath flag marks the single search under way and is cleared only by an answer or by
 * AbandonAll.
 */
#include "game/pathfinding/PathRequestManager.h"

#include <utility>

#include "game/core/ShipSystemRegistry.h"
#include "game/core/SystemConsumer.h"
#include "game/pathfinding/Pathfinding.h"

namespace Voral::Pathfinding {

namespace {
const Core::ShipSystemRegistry::Registration<PathRequestManager> registration(
    "Voral.Pathfinding.PathRequestManager", "Voral.Units.Pathfinding");
const std::vector<Engine::Vector3> kNoPath;
}  // namespace

void PathRequestManager::Init(Core::SystemConsumer& ship) {
    AbstractShipSystem::Init(ship);
    pathfinding = &ship.AddSystem<Pathfinding>();
}

void PathRequestManager::RequestPath(Engine::Vector3 pathStart, Engine::Vector3 pathEnd,
                                     PathRequest::Callback callback) {
    pathRequestQueue.push_back({pathStart, pathEnd, std::move(callback)});
    TryProcessNext();
}

void PathRequestManager::TryProcessNext() {
    if (isProcessingPath || pathRequestQueue.empty()) {
        return;
    }
    currentPathRequest = std::move(pathRequestQueue.front());
    pathRequestQueue.pop_front();
    isProcessingPath = true;
    pathfinding->StartFindPath(currentPathRequest.pathStart, currentPathRequest.pathEnd);
}

void PathRequestManager::FinishedProcessingPath(const std::vector<Engine::Vector3>& path, bool success) {
    // The request is moved out and the flag cleared before the callback runs, because the callback
    // may ask for another path and so start the next search itself. The call to TryProcessNext
    // below then finds the flag set and does nothing.
    const PathRequest answered = std::move(currentPathRequest);
    isProcessingPath = false;
    if (answered.callback) {
        answered.callback(path, success);
    }
    TryProcessNext();
}

void PathRequestManager::AbandonAll() {
    // Callbacks may queue new requests, so the loop runs over a list of its own that they can't
    // change.
    std::deque<PathRequest> waiting = std::move(pathRequestQueue);
    pathRequestQueue.clear();
    waiting.push_front(std::move(currentPathRequest));
    isProcessingPath = false;
    for (const PathRequest& request : waiting) {
        if (request.callback) {
            request.callback(kNoPath, false);
        }
    }
}

}  // namespace Voral::Pathfinding

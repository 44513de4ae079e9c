#include "engine/platform/MainThreadQueue.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Guarded.h"

namespace Engine {

namespace {

struct QueueState {
    std::mutex mutex;
    std::vector<std::function<void()>> work;
};

QueueState& State() {
    // Never destroyed: worker threads may still post while the process exits.
    static QueueState* state = new QueueState();
    return *state;
}

}  // namespace

void MainThreadQueue::Post(std::function<void()> work) {
    QueueState& state = State();
    std::lock_guard lock(state.mutex);
    state.work.push_back(std::move(work));
}

void MainThreadQueue::Pump() {
    std::vector<std::function<void()>> batch;
    {
        QueueState& state = State();
        std::lock_guard lock(state.mutex);
        batch.swap(state.work);
    }
    for (auto& work : batch) {
        Guarded(work);
    }
}

std::size_t MainThreadQueue::Pending() {
    QueueState& state = State();
    std::lock_guard lock(state.mutex);
    return state.work.size();
}

void MainThreadQueue::Clear() {
    // Destroyed outside the lock: what the work captured may post again as it goes.
    std::vector<std::function<void()>> dropped;
    QueueState& state = State();
    std::lock_guard lock(state.mutex);
    dropped.swap(state.work);
}

}  // namespace Engine

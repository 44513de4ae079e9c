/*
 * Keeps the pending callbacks beside a snapshot of those a shown video took on. Claim takes the
 * snapshot and DropUnclaimed restores it.
 */
#include "game/publisher/CallbackList.h"

#include <utility>

#include "engine/core/Guarded.h"

namespace Voral::Ads {

void CallbackList::Append(Orix::AdCallback callback) {
    if (callback) {
        _callbacks.push_back(std::move(callback));
    }
}

void CallbackList::Assign(Orix::AdCallback callback) {
    // The snapshot is left alone, so a refused request can still undo an assignment.
    _callbacks.clear();
    Append(std::move(callback));
}

void CallbackList::Clear() {
    _callbacks.clear();
    _claimed.clear();
}

void CallbackList::Run() const {
    // A copy, because a callback may append to or assign this very list.
    const std::vector<Orix::AdCallback> callbacks = _callbacks;
    for (const Orix::AdCallback& callback : callbacks) {
        Engine::Guarded(callback);
    }
}

void CallbackList::RunAndClear() {
    Run();
    Clear();
}

void CallbackList::Claim() {
    _claimed = _callbacks;
}

void CallbackList::DropUnclaimed() {
    // With A claimed and B appended since, the list goes from A, B back to A.
    _callbacks = _claimed;
}

}  // namespace Voral::Ads

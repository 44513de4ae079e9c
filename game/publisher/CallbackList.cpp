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
    _callbacks.clear();
    Append(std::move(callback));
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
    _callbacks.clear();
}

}  // namespace Voral::Ads

#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "game/publisher/AdCallback.h"

namespace Voral::Ads {

// The ad facade's pending callbacks: appending adds one at the end, assigning replaces them all
// with one, running calls them in the order of appending. An empty callback is not added (and
// assigning one empties the list). Callbacks whose owner is gone are skipped; a failing one is
// logged and the others still run. The list remembers what the last video that was shown took
// on, so that what a refused request added or assigned can be taken back. Main thread only.
class CallbackList {
public:
    CallbackList() = default;

    CallbackList& operator+=(Orix::AdCallback callback) {
        Append(std::move(callback));
        return *this;
    }
    CallbackList& operator=(Orix::AdCallback callback) {
        Assign(std::move(callback));
        return *this;
    }

    void Append(Orix::AdCallback callback);
    void Assign(Orix::AdCallback callback);
    void Clear();
    bool Empty() const { return _callbacks.empty(); }
    std::size_t Count() const { return _callbacks.size(); }

    // Runs the callbacks there were when it was called.
    void Run() const;
    // Runs them, then empties the list; what was added while they ran goes with it.
    void RunAndClear();

    // A video is being shown for what the list holds now.
    void Claim();
    // A request was refused: the list goes back to what the last video shown took on, and what was
    // added or assigned since goes.
    void DropUnclaimed();

private:
    std::vector<Orix::AdCallback> _callbacks;
    std::vector<Orix::AdCallback> _claimed;
};

}  // namespace Voral::Ads

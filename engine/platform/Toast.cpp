/*
 * Keeps one message with the real time at which it was shown. Nothing removes it on expiry:
 * RemainingSeconds compares times whenever it is asked. Current relies on that result, so the two
 * agree on when a toast ends.
 */
#include "engine/platform/Toast.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {

struct ToastState {
    std::optional<std::string> text;
    double shownAt = 0.0;
};

ToastState& State() {
    static ToastState state;
    return state;
}

}  // namespace

void Toast::Show(std::string text) {
    Log::Info("Toast: " + text);
    State() = {std::move(text), Time::RealtimeSinceStartup()};
}

double Toast::RemainingSeconds() {
    const ToastState& state = State();
    const double shownFor = Time::RealtimeSinceStartup() - state.shownAt;
    // A clock that went back (a new application started) ends the toast too.
    if (!state.text || shownFor < 0.0 || shownFor >= kSeconds) {
        return 0.0;
    }
    // A toast shown at 10.0 and asked about at 12.0 has 1.5 seconds left.
    return kSeconds - shownFor;
}

std::optional<std::string> Toast::Current() {
    if (RemainingSeconds() <= 0.0) {
        return std::nullopt;
    }
    return State().text;
}

void Toast::Clear() {
    State() = ToastState();
}

}  // namespace Engine

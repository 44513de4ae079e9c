#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Voral::Units {

// A callback that is equal only to its own copies: actions are told apart by which callbacks they
// hold, so re-selecting the current action is recognised as no change.
template <class R>
class ActionCallback {
public:
    ActionCallback() = default;
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, ActionCallback>)
        ActionCallback(F function)  // NOLINT(google-explicit-constructor)
        : _function(std::make_shared<const std::function<R()>>(std::move(function))) {}

    explicit operator bool() const { return _function != nullptr; }
    R operator()() const { return (*_function)(); }
    bool operator==(const ActionCallback& other) const { return _function == other._function; }

private:
    std::shared_ptr<const std::function<R()>> _function;
};

// One activity of a unit's action machine: run every frame while it may continue.
struct UnitAction {
    // Whether the action may continue; empty means always.
    ActionCallback<bool> Predicator;
    ActionCallback<void> Action;
    ActionCallback<void> OnStart;
    ActionCallback<void> OnEnd;

    bool operator==(const UnitAction&) const = default;
};

}  // namespace Voral::Units

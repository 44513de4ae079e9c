#pragma once
#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Orix {

// A callback that runs when an advertisement ends. It may belong to a scene object: advertisements
// answer late, after the scene that asked may have been unloaded, so an owned callback is skipped
// once its owner is gone. A plain callback always runs.
class AdCallback {
public:
    AdCallback() = default;
    AdCallback(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    template <class F>
    requires(!std::same_as<std::remove_cvref_t<F>, AdCallback> && std::is_invocable_r_v<void, F&>)
        AdCallback(F&& function)
        : _function(std::forward<F>(function)) {}  // NOLINT(google-explicit-constructor)
    // Throws std::logic_error without an owner.
    template <class F>
    requires std::is_invocable_r_v<void, F&> AdCallback(Engine::Ref<Engine::Object> owner, F&& function)
        : _function(std::forward<F>(function)), _owner(owner), _owned(true) {
        RequireOwner();
    }

    // Whether there is a function at all, whatever its owner.
    explicit operator bool() const { return static_cast<bool>(_function); }
    // Whether running it now would call the function.
    bool IsLive() const { return _function && (!_owned || _owner); }
    // Calls the function unless its owner is gone; answers whether it did.
    bool operator()() const;

private:
    void RequireOwner() const;

    std::function<void()> _function;
    Engine::Ref<Engine::Object> _owner;
    bool _owned = false;
};

}  // namespace Orix

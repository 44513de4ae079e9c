#pragma once
#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/events/ListenerId.h"

namespace Engine {

// Ordered multicast: Raise calls the listeners in the order they were added. A listener bound to an
// engine object is skipped, and dropped, once that object is gone. Changes made during a raise take
// effect at the next raise: a removed listener is still called by the raises already under way, and
// an added one is first called after the outermost raise has finished. A listener's exception
// reaches the caller of Raise and leaves the event usable. Main thread only; not to be moved while
// it is being raised.
template <class... Args>
class Event {
    static_assert((!std::is_rvalue_reference_v<Args> && ...),
                  "Event: every listener receives the same arguments, so they cannot be moved from");

public:
    using Function = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    ListenerId Add(Function fn) { return Insert(Checked(std::move(fn)), Ref<Object>(), false, MethodKey{}); }

    // A lambda that belongs to `owner`: it stops being called once the owner is gone.
    ListenerId Add(Ref<Object> owner, Function fn) {
        RequireOwner(owner);
        return Insert(Checked(std::move(fn)), owner, true, MethodKey{});
    }

    template <std::derived_from<Object> Owner, class Class>
    ListenerId Add(Owner* owner, void (Class::*method)(Args...)) {
        RequireMethod(owner, method);
        Function call = [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); };
        return Insert(std::move(call), Ref<Object>(owner), true, KeyOf(method));
    }

    // Each returns whether it found something to remove.
    bool Remove(ListenerId id) {
        return RemoveFirst([id](const Listener& listener) { return listener.id == id; });
    }

    // Removes the first listener added with exactly this owner and method.
    template <std::derived_from<Object> Owner, class Class>
    bool Remove(Owner* owner, void (Class::*method)(Args...)) {
        RequireMethod(owner, method);
        const Ref<Object> ownerRef(owner);
        const MethodKey key = KeyOf(method);
        return RemoveFirst([&](const Listener& listener) {
            return listener.owned && listener.owner == ownerRef && listener.method == key;
        });
    }

    // Removes every listener bound to `owner`, methods and lambdas alike; returns how many.
    std::size_t RemoveAll(Ref<Object> owner) {
        return RemoveEvery(
            [&](const Listener& listener) { return listener.owned && listener.owner == owner; });
    }

    void Clear() {
        RemoveEvery([](const Listener&) { return true; });
    }

    // How many listeners the next raise would call.
    std::size_t Count() const {
        const auto live = [](const Listener& listener) { return listener.IsLive(); };
        return static_cast<std::size_t>(std::count_if(_listeners.begin(), _listeners.end(), live) +
                                        std::count_if(_pending.begin(), _pending.end(), live));
    }
    bool Empty() const { return Count() == 0; }

    void Raise(Args... args) {
        const RaiseScope scope(*this);
        // Until the outermost raise ends, adds wait in _pending and removals only mark, so the
        // vector keeps its storage and each listener stays where it is while it runs.
        for (Listener& listener : _listeners) {
            if (scope.Serial() > listener.lastRaise) {
                continue;
            }
            if (listener.owned && !listener.owner) {
                listener.lastRaise = kDropped;
                _hasRetired = true;
                continue;
            }
            listener.fn(args...);
        }
    }
    void operator()(Args... args) { Raise(args...); }

private:
    // A member function pointer's type and bytes, so that `Remove(owner, method)` can find the
    // listener that `Add(owner, method)` made, whatever the owner's class.
    struct MethodKey {
        const void* type = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> bytes{};
        bool operator==(const MethodKey&) const = default;
    };

    static constexpr std::uint64_t kDropped = 0;
    static constexpr std::uint64_t kEveryRaise = std::numeric_limits<std::uint64_t>::max();

    struct Listener {
        Function fn;
        ListenerId id;
        Ref<Object> owner;
        bool owned = false;
        MethodKey method;
        // Serial of the last raise that still calls this listener.
        std::uint64_t lastRaise = kEveryRaise;

        bool IsLive() const { return lastRaise == kEveryRaise && (!owned || owner); }
    };

    // Counts the raises under way; the outermost one to end folds in what changed meanwhile. Being a
    // guard, it does so on the way out of a listener's exception too.
    class RaiseScope {
    public:
        explicit RaiseScope(Event& event) : _event(event), _serial(++event._raisesStarted) { ++event._depth; }
        ~RaiseScope() {
            if (--_event._depth == 0) {
                _event.Settle();
            }
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;
        std::uint64_t Serial() const { return _serial; }

    private:
        Event& _event;
        std::uint64_t _serial;
    };

    template <class Method>
    static constexpr char kMethodType = 0;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(Method) <= sizeof(MethodKey::bytes));
        MethodKey key;
        key.type = &kMethodType<Method>;
        std::memcpy(key.bytes.data(), &method, sizeof(Method));
        return key;
    }

    static Function Checked(Function fn) {
        if (!fn) {
            throw std::logic_error("Event: a listener needs a function");
        }
        return fn;
    }
    static void RequireOwner(const Ref<Object>& owner) {
        if (owner.Id().generation == 0) {
            throw std::logic_error("Event: an owned listener needs an owner");
        }
    }
    template <class Owner, class Method>
    static void RequireMethod(Owner* owner, Method method) {
        if (owner == nullptr || method == nullptr) {
            throw std::logic_error("Event: a method listener needs an owner and a method");
        }
    }

    ListenerId Insert(Function fn, Ref<Object> owner, bool owned, MethodKey method) {
        const ListenerId id = ListenerId::Next();
        (_depth > 0 ? _pending : _listeners).push_back(Listener{std::move(fn), id, owner, owned, method});
        return id;
    }

    // During a raise a removed listener is only marked, so the raises under way still reach it.
    void Retire(std::size_t index) {
        if (_depth > 0) {
            _listeners[index].lastRaise = _raisesStarted;
            _hasRetired = true;
        } else {
            _listeners.erase(_listeners.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }

    template <class Match>
    bool RemoveFirst(Match match) {
        for (std::size_t i = 0; i < _listeners.size(); ++i) {
            if (_listeners[i].lastRaise == kEveryRaise && match(_listeners[i])) {
                Retire(i);
                return true;
            }
        }
        const auto pending = std::find_if(_pending.begin(), _pending.end(), match);
        if (pending == _pending.end()) {
            return false;
        }
        _pending.erase(pending);
        return true;
    }

    template <class Match>
    std::size_t RemoveEvery(Match match) {
        std::size_t removed = std::erase_if(_pending, match);
        if (_depth == 0) {
            return removed + std::erase_if(_listeners, match);
        }
        for (Listener& listener : _listeners) {
            if (listener.lastRaise == kEveryRaise && match(listener)) {
                listener.lastRaise = _raisesStarted;
                _hasRetired = true;
                ++removed;
            }
        }
        return removed;
    }

    void Settle() {
        if (_hasRetired) {
            std::erase_if(_listeners,
                          [](const Listener& listener) { return listener.lastRaise != kEveryRaise; });
            _hasRetired = false;
        }
        if (!_pending.empty()) {
            std::move(_pending.begin(), _pending.end(), std::back_inserter(_listeners));
            _pending.clear();
        }
    }

    std::vector<Listener> _listeners;
    // Added during a raise; joins _listeners once no raise is under way.
    std::vector<Listener> _pending;
    std::uint64_t _raisesStarted = 0;
    int _depth = 0;
    bool _hasRetired = false;
};

}  // namespace Engine

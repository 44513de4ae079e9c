#pragma once
// What a routine can wait for: `co_await NextFrame{}`, `co_await WaitForSeconds{1.3f}`, ...
// Each is a small awaitable that hands the suspended routine to the scheduler.
#include <coroutine>
#include <cstring>

#include "engine/routines/Routine.h"

namespace Engine {

enum class WaitKind : unsigned char { NextFrame, Seconds, RealSeconds, AfterPhysicsStep, EndOfFrame, Until };

// A non-owning predicate: a free function, or an object and one of its member functions. Being
// trivially copyable it is safe inside a co_await expression.
class WaitPredicate {
public:
    WaitPredicate() = default;
    explicit WaitPredicate(bool (*function)()) : _thunk(&CallFunction) {
        std::memcpy(_storage, &function, sizeof(function));
    }
    template <class T>
    WaitPredicate(const T* object, bool (T::*method)() const) : _object(object), _thunk(&CallMethod<T>) {
        static_assert(sizeof(method) <= sizeof(_storage), "member function pointer too large");
        std::memcpy(_storage, &method, sizeof(method));
    }
    bool operator()() const { return _thunk(_object, _storage); }

private:
    using Thunk = bool (*)(const void*, const unsigned char*);
    static bool CallFunction(const void*, const unsigned char* storage) {
        bool (*function)();
        std::memcpy(&function, storage, sizeof(function));
        return function();
    }
    template <class T>
    static bool CallMethod(const void* object, const unsigned char* storage) {
        bool (T::*method)() const;
        std::memcpy(&method, storage, sizeof(method));
        return (static_cast<const T*>(object)->*method)();
    }

    const void* _object = nullptr;
    Thunk _thunk = nullptr;
    alignas(void*) unsigned char _storage[2 * sizeof(void*)] = {};
};

namespace Detail {
void SuspendRoutine(Routine::Handle handle, WaitKind kind, double seconds, WaitPredicate predicate);

template <WaitKind Kind>
struct SimpleWait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const { SuspendRoutine(handle, Kind, 0.0, {}); }
    void await_resume() const noexcept {}
};
}  // namespace Detail

// Resumes after the Update phase of the next frame.
using NextFrame = Detail::SimpleWait<WaitKind::NextFrame>;
// Resumes after the next physics step, once its contact callbacks have run.
using WaitForFixedUpdate = Detail::SimpleWait<WaitKind::AfterPhysicsStep>;
// Resumes at the end of this frame, after rendering and before deferred destruction.
using WaitForEndOfFrame = Detail::SimpleWait<WaitKind::EndOfFrame>;

// Resumes on the first frame whose scaled time has reached start + seconds; never while the time
// scale is 0.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const {
        Detail::SuspendRoutine(handle, WaitKind::Seconds, seconds, {});
    }
    void await_resume() const noexcept {}
};

// Like WaitForSeconds in real (unscaled) time.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const {
        Detail::SuspendRoutine(handle, WaitKind::RealSeconds, seconds, {});
    }
    void await_resume() const noexcept {}
};

// Checked after every frame's Update phase from the next frame on; resumes when it holds.
struct WaitUntil {
    WaitPredicate predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const {
        Detail::SuspendRoutine(handle, WaitKind::Until, 0.0, predicate);
    }
    void await_resume() const noexcept {}
};

}  // namespace Engine

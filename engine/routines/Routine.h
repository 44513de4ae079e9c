#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace Engine {

// The return type of a routine: a C++20 coroutine that Component::StartRoutine hands to the
// scheduler. Write routines as member functions or free functions taking their arguments by
// value; g++ 12 destroys a capturing lambda temporary inside a co_await expression twice.
class Routine {
public:
    struct promise_type {
        std::uint32_t slot = 0;  // the scheduler's slot, set when started
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Kept suspended at the end so that only the scheduler ever destroys a frame.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Gives the frame to the scheduler.
    Handle Release() { return std::exchange(_handle, {}); }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    void Reset() {
        if (_handle) {
            _handle.destroy();  // never started
            _handle = {};
        }
    }

    Handle _handle;
};

}  // namespace Engine

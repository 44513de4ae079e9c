#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/Wait.h"

namespace Engine {

class Component;

// Owns every running routine's frame and resumes each at the frame-loop point its wait names.
// Only the scheduler destroys frames: a routine stopped while it executes is destroyed as soon as
// it suspends. Routines waiting at the same point resume in the order they suspended.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine's first segment at once.
    RoutineHandle Start(Routine routine);
    void Stop(RoutineHandle handle);
    bool IsRunning(RoutineHandle handle) const;
    void StopAll();
    std::size_t RunningCount() const { return _running; }

    void Suspend(std::uint32_t slot, WaitKind kind, double seconds, WaitPredicate predicate);

    // The frame loop's resumption points.
    void ResumeFramePoint();  // next frame, seconds, real seconds, predicates, invokes
    void ResumeAfterPhysicsStep();
    void ResumeEndOfFrame();

    void Invoke(Component& owner, std::function<void()> action, float delay);
    void CancelInvokes(const Component& owner);
    bool HasInvokes(const Component& owner) const;

    static RoutineScheduler& Current();

private:
    struct Slot {
        Routine::Handle handle;
        std::uint32_t generation = 1;
        WaitKind kind = WaitKind::NextFrame;
        bool executing = false;
        bool stopRequested = false;
        std::int64_t since = 0;  // frame or fixed step at suspension
        double until = 0.0;
        WaitPredicate predicate;
    };
    struct Waiter {
        std::uint32_t slot;
        std::uint32_t generation;
    };
    struct PendingInvoke {
        Ref<Component> owner;
        double due;
        std::function<void()> action;
    };

    // Routines wait at one point of the frame loop. Suspensions land in `incoming` and join
    // `waiting` at the start of the point's next pass, behind the ones already there.
    struct WaitPoint {
        std::vector<Waiter> waiting;
        std::vector<Waiter> incoming;
    };

    void Resume(std::uint32_t slot);
    void Finish(std::uint32_t slot);
    bool IsDue(std::uint32_t slot);
    bool IsCurrent(const Waiter& waiter) const;
    // Resumes the due waiters of `point`, keeping the others in order.
    template <class Due>
    void Pass(WaitPoint& point, Due due);
    void RunInvokes();

    std::vector<Slot> _slots = std::vector<Slot>(1);  // slot 0 stays unused, so handle 0 is "none"
    std::vector<std::uint32_t> _free;
    WaitPoint _frame, _physics, _endOfFrame;
    std::vector<PendingInvoke> _invokes;
    std::size_t _running = 0;
};

}  // namespace Engine

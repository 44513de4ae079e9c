/*
 * Runs coroutines cooperatively. Start puts a frame into a slot and resumes it at once; when the
 * routine waits, its awaitable reaches Suspend, which records the wait and queues the slot at one
 * of three wait points. The frame loop's resumption calls run Pass over one point, and Pass
 * resumes the waiters that are due. Finish frees a slot and raises its generation, so handles and
 * queued waiters naming the old routine no longer match. Delayed invokes are kept in a list of
 * their own and run after the frame point.
 */
#include "engine/routines/RoutineScheduler.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Guarded.h"
#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"

namespace Engine {

bool RoutineHandle::IsRunning() const {
    return Application::Exists() && Application::Current().Routines().IsRunning(*this);
}

void Detail::SuspendRoutine(Routine::Handle handle, WaitKind kind, double seconds, WaitPredicate predicate) {
    const std::uint32_t slot = handle.promise().slot;
    if (slot == 0) {
        throw std::logic_error("A routine must be started with StartRoutine before it can wait");
    }
    RoutineScheduler::Current().Suspend(slot, kind, seconds, predicate);
}

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineScheduler& RoutineScheduler::Current() {
    return Application::Current().Routines();
}

RoutineHandle RoutineScheduler::Start(Routine routine) {
    Routine::Handle frame = routine.Release();
    if (!frame) {
        // An empty or moved-from routine gives the handle {0, 0}, which IsRunning answers with
        // false.
        return {};
    }
    std::uint32_t slot;
    if (!_free.empty()) {
        // Finish has already raised the generation of a freed slot. If slot 3 ended at generation
        // 1, the next routine there gets {3, 2}, and the old handle {3, 1} stays dead.
        slot = _free.back();
        _free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    _slots[slot].handle = frame;
    _slots[slot].stopRequested = false;
    frame.promise().slot = slot;
    ++_running;
    // Taken before Resume, because the first segment may run to the end and raise the generation.
    // The caller then holds a handle that is simply not running.
    const RoutineHandle handle{slot, _slots[slot].generation};
    Resume(slot);
    return handle;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return handle.slot != 0 && handle.slot < _slots.size() &&
           _slots[handle.slot].generation == handle.generation && _slots[handle.slot].handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!IsRunning(handle)) {
        return;
    }
    Slot& slot = _slots[handle.slot];
    // A routine can stop itself, directly or through something it calls. Destroying a coroutine
    // that is not suspended is undefined behaviour, so the request is only noted here and Resume
    // acts on it.
    if (slot.executing) {
        slot.stopRequested = true;  // destroyed as soon as it suspends
    } else {
        Finish(handle.slot);
    }
}

void RoutineScheduler::StopAll() {
    for (std::uint32_t slot = 1; slot < _slots.size(); ++slot) {
        if (_slots[slot].handle && !_slots[slot].executing) {
            Finish(slot);
        }
    }
    _invokes.clear();
}

void RoutineScheduler::Suspend(std::uint32_t slot, WaitKind kind, double seconds, WaitPredicate predicate) {
    Slot& entry = _slots[slot];
    entry.kind = kind;
    entry.predicate = predicate;
    entry.since = Time::FrameCount();
    entry.until = 0.0;
    if (kind == WaitKind::Seconds) {
        // At Elapsed 10.0, a wait of 0.5 seconds is due from 10.5 on.
        entry.until = Time::Elapsed() + seconds;
    } else if (kind == WaitKind::RealSeconds) {
        entry.until = Time::RealtimeSinceStartup() + seconds;
    }
    const Waiter waiter{slot, entry.generation};
    switch (kind) {
        case WaitKind::AfterPhysicsStep:
            _physics.incoming.push_back(waiter);
            break;
        case WaitKind::EndOfFrame:
            _endOfFrame.incoming.push_back(waiter);
            break;
        // Next frame, both kinds of seconds and predicates share the frame point; IsDue tells them
        // apart.
        default:
            _frame.incoming.push_back(waiter);
            break;
    }
}

void RoutineScheduler::Resume(std::uint32_t slot) {
    _slots[slot].executing = true;
    const Routine::Handle frame = _slots[slot].handle;
    frame.resume();
    // The routine may have started others, so the slot table may have moved.
    Slot& entry = _slots[slot];
    entry.executing = false;
    // A frame is done after a normal return and after an exception alike. A stop request also ends
    // a routine that has just queued a new wait; the raised generation makes Pass drop that
    // waiter.
    if (frame.done() || entry.stopRequested) {
        Finish(slot);
    }
}

void RoutineScheduler::Finish(std::uint32_t slot) {
    Slot& entry = _slots[slot];
    const Routine::Handle frame = entry.handle;
    // The slot is emptied and freed before the frame is destroyed, so a local's destructor may
    // start a routine in this very slot, and stopping the old handle from there does nothing.
    entry.handle = {};
    entry.predicate = {};
    // Generation 0 means "never started", so the counter wraps from 4294967295 to 1.
    if (++entry.generation == 0) {
        entry.generation = 1;
    }
    _free.push_back(slot);
    --_running;
    // An exception that escaped the routine ends here as a log entry and does not reach whoever
    // resumed it.
    if (frame.promise().error) {
        try {
            std::rethrow_exception(frame.promise().error);
        } catch (const std::exception& error) {
            Log::Error(std::string("Routine failed: ") + error.what());
        } catch (...) {
            Log::Error("Routine failed");
        }
    }
    // Last: the frame's locals are destroyed here and may call back into the scheduler.
    frame.destroy();
}

bool RoutineScheduler::IsCurrent(const Waiter& waiter) const {
    return _slots[waiter.slot].generation == waiter.generation && _slots[waiter.slot].handle;
}

bool RoutineScheduler::IsDue(std::uint32_t slot) {
    const Slot& entry = _slots[slot];
    if (entry.since >= Time::FrameCount()) {
        return false;  // suspended during this frame: the earliest is the next one
    }
    switch (entry.kind) {
        case WaitKind::Seconds:
            // A frame that falls short of the deadline by no more than the tolerance still counts.
            return Time::Elapsed() + Time::kTolerance >= entry.until;
        case WaitKind::RealSeconds:
            return Time::RealtimeSinceStartup() + Time::kTolerance >= entry.until;
        case WaitKind::Until: {
            bool holds = false;
            try {
                holds = entry.predicate();
            } catch (const std::exception& error) {
                Log::Error(std::string("Routine stopped, its wait condition failed: ") + error.what());
                // Ends the routine and still returns false; Pass then finds the waiter outdated
                // and drops it.
                Finish(slot);
            }
            return holds;
        }
        default:
            return true;
    }
}

// Compacts `waiting` while walking it: kept waiters move down to `kept`, which never overtakes the
// read index, so their order holds. With A, B, C waiting and only B due, A stays at 0, C moves
// from 2 to 1 and the list shrinks to 2.
template <class Due>
void RoutineScheduler::Pass(WaitPoint& point, Due due) {
    point.waiting.insert(point.waiting.end(), point.incoming.begin(), point.incoming.end());
    point.incoming.clear();
    std::vector<Waiter>& waiting = point.waiting;
    std::size_t kept = 0;
    // Resumed routines only ever suspend into `incoming`, so `waiting` is stable during the pass.
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        const Waiter waiter = waiting[i];
        if (!IsCurrent(waiter)) {
            continue;
        }
        // Asked again after `due`, since a predicate may stop this routine, or fail and end it.
        if (due(waiter.slot) && IsCurrent(waiter)) {
            Resume(waiter.slot);
        } else if (IsCurrent(waiter)) {
            waiting[kept++] = waiter;
        }
    }
    waiting.resize(kept);
}

void RoutineScheduler::ResumeFramePoint() {
    Pass(_frame, [this](std::uint32_t slot) { return IsDue(slot); });
    RunInvokes();
}

void RoutineScheduler::ResumeAfterPhysicsStep() {
    Pass(_physics, [](std::uint32_t) { return true; });
}

void RoutineScheduler::ResumeEndOfFrame() {
    Pass(_endOfFrame, [](std::uint32_t) { return true; });
}

void RoutineScheduler::Invoke(Component& owner, std::function<void()> action, float delay) {
    _invokes.push_back({Ref<Component>(&owner), Time::Elapsed() + delay, std::move(action)});
}

void RoutineScheduler::CancelInvokes(const Component& owner) {
    std::erase_if(_invokes, [&](const PendingInvoke& invoke) { return invoke.owner.Id() == owner.Id(); });
}

bool RoutineScheduler::HasInvokes(const Component& owner) const {
    for (const PendingInvoke& invoke : _invokes) {
        if (invoke.owner.Id() == owner.Id()) {
            return true;
        }
    }
    return false;
}

void RoutineScheduler::RunInvokes() {
    const double now = Time::Elapsed() + Time::kTolerance;
    bool ranAny = false;
    // Index loop: an invoked action may add invokes (the vector may grow and move).
    for (std::size_t i = 0; i < _invokes.size(); ++i) {
        // An entry without an owner has either run already or lost its component.
        if (_invokes[i].due > now || !_invokes[i].owner) {
            continue;
        }
        // Moved out before the call, because the entry may move in memory while the action runs.
        // The emptied owner marks it for the erase below.
        std::function<void()> action = std::move(_invokes[i].action);
        _invokes[i].owner.Reset();
        ranAny = true;
        Guarded(action);
    }
    if (ranAny || !_invokes.empty()) {
        std::erase_if(_invokes, [](const PendingInvoke& invoke) { return !invoke.owner; });
    }
}

}  // namespace Engine

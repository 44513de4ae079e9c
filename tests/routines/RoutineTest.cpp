/*
 * Runs coroutines on a test component and checks in which frame, and at which point of it, they
 * resume, and how they end. Runner's callbacks and routines write to a journal or record the frame
 * they resumed in; a test starts a routine, advances the application and compares. A routine
 * belongs to the component that starts it, so deactivating or destroying the object ends it as
 * well. Frames last 1/60 s unless a test gives app.Frame its own length.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Ref.h"
#include "engine/log/LogCapture.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/Wait.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

// Sets a flag when destroyed, to see that a stopped routine's frame (and its locals) went away.
struct Sentinel {
    // Not owned. The flag must outlive the routine's frame, because the destructor writes to it.
    bool* destroyed;
    ~Sentinel() { *destroyed = true; }
};

class Runner : public Component {
public:
    explicit Runner(std::vector<std::string>& journal) : _journal(journal) {}

    void FixedUpdate() override { _journal.push_back("FixedUpdate"); }
    void Update() override { _journal.push_back("Update"); }
    void LateUpdate() override { _journal.push_back("LateUpdate"); }

    Routine WaitSeconds(float seconds) {
        _journal.push_back("begin");
        co_await WaitForSeconds{seconds};
        resumedFrame = Time::FrameCount();
        _journal.push_back("resumed");
    }

    Routine WaitRealSeconds(float seconds) {
        co_await WaitForSecondsRealtime{seconds};
        resumedFrame = Time::FrameCount();
    }

    Routine EndOfFrameThenPhysics() {
        co_await WaitForEndOfFrame{};
        _journal.push_back("end of frame");
        co_await WaitForFixedUpdate{};
        _journal.push_back("after physics");
    }

    // Has no end of its own, so it goes on until it is stopped. The sentinel lives in the
    // coroutine frame and is destroyed with it. ticks counts resumptions: the call that starts the
    // routine adds none, and each frame after it adds one.
    Routine Forever(bool* destroyed) {
        Sentinel sentinel{destroyed};
        for (;;) {
            co_await NextFrame{};
            ++ticks;
        }
    }

    Routine UntilReady() {
        // The predicate asks this Runner's Ready, so a test ends the wait by setting ready from
        // outside.
        co_await WaitUntil{WaitPredicate(this, &Runner::Ready)};
        resumedFrame = Time::FrameCount();
    }

    Routine StopsItself() {
        // Waits a frame first, so that the stop is called while the scheduler is resuming the
        // routine and not from within StartRoutine.
        co_await NextFrame{};
        // This includes the routine making the call. Its frame cannot be destroyed while its own
        // code is running in it, so the end has to wait for the next co_await.
        StopAllRoutines();
        _journal.push_back("after own stop");  // still runs to the next suspension
        co_await NextFrame{};
        _journal.push_back("never");
    }

    Routine Fails() {
        // Suspends first, so that the exception comes out of a later resumption and not out of the
        // StartRoutine call.
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }

    bool Ready() const { return ready; }

    // Stays at -1 until a wait has ended, which lets a test tell "not yet" from a real frame
    // number.
    std::int64_t resumedFrame = -1;
    int ticks = 0;
    bool ready = false;

private:
    std::vector<std::string>& _journal;
};

class Routines : public testing::Test {
protected:
    Runner& MakeRunner() { return GameObject::Create("runner").AddComponent<Runner>(journal); }

    // Declared before the application, which outlives it: objects still log while it closes.
    std::vector<std::string> journal;
    Application app;
};

TEST_F(Routines, TheFirstSegmentRunsInsideTheStartCall) {
    Runner& runner = MakeRunner();
    runner.StartRoutine(runner.WaitSeconds(1.0f));
    EXPECT_THAT(journal, ElementsAre("begin"));
}

TEST_F(Routines, AWaitOf1Point3SecondsResumesOnThe78thFrameAtTimeScale1) {
    Runner& runner = MakeRunner();
    // Starting at frame 5 shows that the wait is counted from the start call and not from the
    // first frame.
    app.RunFrames(5);
    const std::int64_t start = Time::FrameCount();
    runner.StartRoutine(runner.WaitSeconds(1.3f));
    // 77 frames are 1.283 s, just short of 1.3 s; the next one makes 78 / 60 = 1.3 s.
    app.RunFrames(77);
    EXPECT_EQ(runner.resumedFrame, -1);
    app.RunFrames(1);
    EXPECT_EQ(runner.resumedFrame, start + 78);
}

TEST_F(Routines, AWaitInScaledTimeNeverEndsAtTimeScale0ButARealTimeWaitDoes) {
    Runner& scaled = MakeRunner();
    Runner& real = MakeRunner();
    Time::SetTimeScale(0.0f);
    scaled.StartRoutine(scaled.WaitSeconds(1.3f));
    real.StartRoutine(real.WaitRealSeconds(1.0f));
    app.RunFrames(600);
    EXPECT_EQ(scaled.resumedFrame, -1);
    // One real second ends at frame 60 exactly, because real time moves on by the frame length
    // here too, unaffected by the scale.
    EXPECT_EQ(real.resumedFrame, 60);
    Time::SetTimeScale(1.0f);
    app.RunFrames(78);
    // No scaled time passed in the first 600 frames, so the whole 1.3 s was still to come: 600 +
    // 78 = 678.
    EXPECT_EQ(scaled.resumedFrame, 678);
}

TEST_F(Routines, EndOfFrameComesAfterLateUpdateAndAfterPhysicsAfterTheNextFixedStep) {
    Runner& runner = MakeRunner();
    // The physics step is replaced by a journal entry, to show its place between FixedUpdate and
    // the routines that wait for it.
    app.SetPhysicsStep([&] { journal.push_back("physics"); });
    app.Frame(0.01);  // starts the runner; no fixed step yet
    journal.clear();
    runner.StartRoutine(runner.EndOfFrameThenPhysics());
    app.Frame(0.005);  // still no fixed step in this frame
    app.Frame(0.01);   // 0.025 s accumulated: one step
    // The first three entries are the frame of 0.005 s, which brings the total to 0.015 s, under
    // the step of 0.02 s. In the next frame the fixed step, physics and the waiting routine all
    // come before Update.
    EXPECT_THAT(journal, ElementsAre("Update", "LateUpdate", "end of frame", "FixedUpdate", "physics",
                                     "after physics", "Update", "LateUpdate"));
}

TEST_F(Routines, DeactivatingTheObjectStopsItsRoutinesAndDestroysTheirFrames) {
    Runner& runner = MakeRunner();
    bool destroyed = false;
    const RoutineHandle handle = runner.StartRoutine(runner.Forever(&destroyed));
    app.RunFrames(3);
    EXPECT_EQ(runner.ticks, 3);
    runner.GetGameObject().SetActive(false);
    // No frame has run since the object was switched off: the coroutine frame is gone by the time
    // SetActive returns.
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(handle.IsRunning());
    runner.GetGameObject().SetActive(true);
    app.RunFrames(3);
    // Activating the object again does not bring back its routines, so three more frames add no
    // ticks.
    EXPECT_EQ(runner.ticks, 3);
}

TEST_F(Routines, DestroyingTheObjectStopsItsRoutinesAtTheEndOfTheFrame) {
    Runner& runner = MakeRunner();
    bool destroyed = false;
    const RoutineHandle handle = runner.StartRoutine(runner.Forever(&destroyed));
    Object::Destroy(&runner.GetGameObject());
    // Destroy has only marked the object so far, and its routine stays alive until the frame ends.
    EXPECT_TRUE(handle.IsRunning());
    app.RunFrames(1);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(app.Routines().RunningCount(), 0u);
}

TEST_F(Routines, StoppedByHandleOrAllAtOnce) {
    Runner& runner = MakeRunner();
    bool firstGone = false;
    bool secondGone = false;
    bool thirdGone = false;
    const RoutineHandle first = runner.StartRoutine(runner.Forever(&firstGone));
    const RoutineHandle second = runner.StartRoutine(runner.Forever(&secondGone));
    runner.StartRoutine(runner.Forever(&thirdGone));
    // This test runs no frames, so the flags show that either kind of stop destroys the coroutine
    // frames before it returns. Stopping one by its handle leaves the others running.
    runner.StopRoutine(first);
    EXPECT_TRUE(firstGone);
    EXPECT_TRUE(second.IsRunning());
    runner.StopAllRoutines();
    EXPECT_TRUE(secondGone);
    EXPECT_TRUE(thirdGone);
    runner.StopRoutine(first);  // stopping a finished routine is harmless
}

TEST_F(Routines, ARoutineThatStopsItselfEndsAtItsNextSuspension) {
    Runner& runner = MakeRunner();
    // Routines still start and resume on a disabled component; it is deactivating the object that
    // stops them.
    runner.SetEnabled(false);  // keep Update out of the journal
    const RoutineHandle handle = runner.StartRoutine(runner.StopsItself());
    app.RunFrames(3);
    EXPECT_THAT(journal, ElementsAre("after own stop"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, WaitUntilResumesOnTheFrameAfterThePredicateHolds) {
    Runner& runner = MakeRunner();
    runner.StartRoutine(runner.UntilReady());
    app.RunFrames(10);
    EXPECT_EQ(runner.resumedFrame, -1);
    // Set between frames 10 and 11, so the check in frame 11 is the first to find it true, and the
    // routine resumes in that same frame.
    runner.ready = true;
    app.RunFrames(1);
    EXPECT_EQ(runner.resumedFrame, 11);
}

TEST_F(Routines, AFailingRoutineIsLoggedAndEnds) {
    Runner& runner = MakeRunner();
    LogCapture log;
    const RoutineHandle handle = runner.StartRoutine(runner.Fails());
    // The first frame resumes the routine into its exception, and the second shows that the
    // application carries on after it.
    app.RunFrames(2);
    EXPECT_TRUE(log.Contains("Routine failed: boom", LogKind::Error));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, StartingOnAnInactiveObjectIsRefused) {
    Runner& runner = MakeRunner();
    runner.GetGameObject().SetActive(false);
    LogCapture log;
    bool destroyed = false;
    const RoutineHandle handle = runner.StartRoutine(runner.Forever(&destroyed));
    // A refused start does not throw: it returns a handle that is not running and logs one error.
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(app.Routines().RunningCount(), 0u);
    EXPECT_EQ(log.ErrorCount(), 1);
}

TEST_F(Routines, InvokeRunsOnceAfterTheDelayUnlessCancelledOrTheOwnerIsGone) {
    Runner& runner = MakeRunner();
    int calls = 0;
    // 0.5 s is 30 frames, so 29 are one too few. The 60 frames after the call show that it does
    // not repeat.
    runner.Invoke([&] { ++calls; }, 0.5f);
    app.RunFrames(29);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(runner.IsInvoking());
    app.RunFrames(1);
    EXPECT_EQ(calls, 1);
    app.RunFrames(60);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(runner.IsInvoking());

    runner.Invoke([&] { ++calls; }, 0.1f);
    runner.CancelInvoke();
    Runner& other = MakeRunner();
    other.Invoke([&] { ++calls; }, 0.1f);
    // Both new calls would be due after six frames (0.1 s). The first was cancelled, and the
    // second loses its owner at the end of the next frame, so neither is made in the 30 that
    // follow.
    Object::Destroy(&other.GetGameObject());
    app.RunFrames(30);
    EXPECT_EQ(calls, 1);
}

}  // namespace

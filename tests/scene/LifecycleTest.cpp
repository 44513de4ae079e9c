/*
 * Checks in which order and in which frame component callbacks run while objects are added,
 * switched on and off, and destroyed. Probe components append their name and callback to a
 * journal, and the tests advance the application and compare it with the expected list. A probe's
 * onUpdate hook lets a test change objects in the middle of a frame. Within a frame the lists show
 * starts first, then fixed steps, updates and late updates, and last the destruction of marked
 * objects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Ref.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "tests/support/Probe.h"

using Engine::Application;
using Engine::GameObject;
using Engine::Object;
using Engine::Ref;
using testing::ElementsAre;
using Tests::Probe;

namespace {

class Lifecycle : public testing::Test {
protected:
    // Entries of the journal from `from` on, to look at one frame at a time.
    std::vector<std::string> Since(std::size_t from) const {
        // Returns a copy, so entries added later do not show up in it. from must not be greater
        // than the size of the journal.
        return {journal.begin() + static_cast<std::ptrdiff_t>(from), journal.end()};
    }

    // Declared before the application, which outlives it: objects still log while it closes.
    std::vector<std::string> journal;
    Application app;
};

TEST_F(Lifecycle, AddingRunsAwakeAndOnEnableAtOnceAndStartBeforeTheFirstUpdate) {
    GameObject& object = GameObject::Create("probe");
    object.AddComponent<Probe>(journal, "a");
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable"));

    // Two frames of 1/60 s make 0.033 s: one fixed step of 0.02 s falls in the second frame.
    app.RunFrames(2);
    // Start is not repeated in the second frame, and the fixed step comes before that frame's
    // Update.
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate",
                                     "a.FixedUpdate", "a.Update", "a.LateUpdate"));
}

TEST_F(Lifecycle, ComponentsOfAnInactiveObjectAwakeOnlyWhenItIsActivated) {
    GameObject& parent = GameObject::Create("parent");
    parent.SetActive(false);
    GameObject& child = GameObject::Create("child", &parent.GetTransform());
    child.AddComponent<Probe>(journal, "c");
    EXPECT_TRUE(journal.empty());
    // ActiveSelf is the child's own flag, which was never switched off. ActiveInHierarchy also
    // depends on the parent, and it is this one that holds back Awake.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());

    parent.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("c.Awake", "c.OnEnable"));
    EXPECT_TRUE(child.ActiveInHierarchy());
}

TEST_F(Lifecycle, DeactivatingAParentDisablesItsChildrenAndReactivatingEnablesThemAgain) {
    GameObject& parent = GameObject::Create("parent");
    parent.AddComponent<Probe>(journal, "p");
    GameObject& child = GameObject::Create("child", &parent.GetTransform());
    child.AddComponent<Probe>(journal, "c");
    journal.clear();

    parent.SetActive(false);
    // The parent's component is told before the child's, both here and when they are enabled
    // again.
    EXPECT_THAT(journal, ElementsAre("p.OnDisable", "c.OnDisable"));
    app.RunFrames(3);
    // Three frames add nothing: neither Start nor Update runs while the object is inactive.
    EXPECT_THAT(journal, ElementsAre("p.OnDisable", "c.OnDisable"));

    parent.SetActive(true);
    // The first two entries are the disabling ones. Awake does not run a second time.
    EXPECT_THAT(Since(2), ElementsAre("p.OnEnable", "c.OnEnable"));
}

TEST_F(Lifecycle, AChildThatIsInactiveItselfStaysInactiveWhenItsParentComesBack) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent.GetTransform());
    child.AddComponent<Probe>(journal, "c");
    child.SetActive(false);
    // The child is already off by now, so switching the parent off and on adds nothing to the
    // journal.
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_THAT(journal, ElementsAre("c.Awake", "c.OnEnable", "c.OnDisable"));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndRefsNoticeOnlyThen) {
    GameObject& object = GameObject::Create("doomed");
    Probe& probe = object.AddComponent<Probe>(journal, "d");
    const Ref<GameObject> objectRef(&object);
    const Ref<Probe> probeRef(&probe);
    bool aliveInsideFrame = false;
    // The object destroys itself from within its own Update. The flag is read right after the
    // call, to show that both refs still hold inside the frame.
    probe.onUpdate = [&](Probe& self) {
        Object::Destroy(&self.GetGameObject());
        aliveInsideFrame = static_cast<bool>(objectRef) && static_cast<bool>(probeRef);
    };
    app.RunFrames(1);
    EXPECT_TRUE(aliveInsideFrame);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(probeRef);
    // LateUpdate still runs after Destroy was called. OnDisable and then OnDestroy follow at the
    // end of the same frame.
    EXPECT_THAT(journal, ElementsAre("d.Awake", "d.OnEnable", "d.Start", "d.Update", "d.LateUpdate",
                                     "d.OnDisable", "d.OnDestroy"));
}

TEST_F(Lifecycle, DestroyWithADelayWaitsForThatMuchScaledTime) {
    GameObject& object = GameObject::Create("later");
    const Ref<GameObject> ref(&object);
    Object::Destroy(&object, 0.5f);
    app.RunFrames(29);  // 0.483 s
    EXPECT_TRUE(ref);
    app.RunFrames(1);  // 0.5 s
    EXPECT_FALSE(ref);
}

// Objects changed from inside Update: the rest of the frame sees the change at once, and
// objects switched on during a phase wait for the next run of that phase.
TEST_F(Lifecycle, ObjectsActivatedDeactivatedAndDestroyedFromInsideUpdate) {
    GameObject& first = GameObject::Create("first");
    Probe& actor = first.AddComponent<Probe>(journal, "actor");
    GameObject& sleeper = GameObject::Create("sleeper");
    sleeper.AddComponent<Probe>(journal, "sleeper");
    GameObject& victim = GameObject::Create("victim");
    victim.AddComponent<Probe>(journal, "victim");
    GameObject& doomed = GameObject::Create("doomed");
    doomed.AddComponent<Probe>(journal, "doomed");
    GameObject& waking = GameObject::Create("waking");
    waking.AddComponent<Probe>(journal, "waking");
    // waking has awakened when its probe was added, but is switched off before any frame, so its
    // Start is still to come when the actor turns it on.
    waking.SetActive(false);
    // Gets the other objects' Start out of the way, so that the next frame shows only what the
    // actor changes.
    app.RunFrames(1);

    const std::size_t mark = journal.size();
    actor.onUpdate = [&](Probe& self) {
        victim.SetActive(false);
        Object::Destroy(&doomed);
        waking.SetActive(true);
        GameObject::Create("newborn").AddComponent<Probe>(journal, "newborn");
        // The hook clears itself so that the changes happen in one frame only; the next Update
        // would otherwise create a second newborn.
        self.onUpdate = nullptr;
    };
    app.Frame(0.001);  // 0.0177 s accumulated: no fixed step in this frame
    // victim is switched off before its turn and gets no Update. doomed is only marked, so it runs
    // on to the end of the frame. waking and newborn are enabled at once, but have not started and
    // get neither Update nor LateUpdate in this frame.
    EXPECT_THAT(Since(mark), ElementsAre("actor.Update", "victim.OnDisable", "waking.OnEnable",
                                         "newborn.Awake", "newborn.OnEnable", "sleeper.Update",
                                         "doomed.Update", "actor.LateUpdate", "sleeper.LateUpdate",
                                         "doomed.LateUpdate", "doomed.OnDisable", "doomed.OnDestroy"));

    const std::size_t next = journal.size();
    app.Frame(0.01);  // 0.0277 s accumulated: one fixed step
    // Start comes before the fixed step, so the two new objects have started before their first
    // FixedUpdate. Each phase visits the objects in the order they were created, which puts waking
    // ahead of newborn.
    EXPECT_THAT(Since(next),
                ElementsAre("waking.Start", "newborn.Start", "actor.FixedUpdate", "sleeper.FixedUpdate",
                            "waking.FixedUpdate", "newborn.FixedUpdate", "actor.Update", "sleeper.Update",
                            "waking.Update", "newborn.Update", "actor.LateUpdate", "sleeper.LateUpdate",
                            "waking.LateUpdate", "newborn.LateUpdate"));
}

TEST_F(Lifecycle, AComponentDisabledBeforeItsFirstFrameStartsWhenEnabledAgain) {
    GameObject& object = GameObject::Create("late");
    Probe& probe = object.AddComponent<Probe>(journal, "l");
    probe.SetEnabled(false);
    // The component is disabled before a frame could start it, and two frames do not change that.
    // Its Start stays due and runs once it is enabled, before its first Update.
    app.RunFrames(2);
    EXPECT_THAT(journal, ElementsAre("l.Awake", "l.OnEnable", "l.OnDisable"));
    probe.SetEnabled(true);
    // The two frames made 0.0333 s and used one step of 0.02 s. The 0.0133 s left over and this
    // 0.001 s make 0.0143 s, which is below a step.
    app.Frame(0.001);  // too short for a fixed step
    EXPECT_THAT(Since(3), ElementsAre("l.OnEnable", "l.Start", "l.Update", "l.LateUpdate"));
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsObject) {
    GameObject& object = GameObject::Create("holder");
    Probe& probe = object.AddComponent<Probe>(journal, "p");
    const Ref<Probe> ref(&probe);
    // Destroy takes a component as well as a whole object. The removal waits for the end of the
    // frame, which is why one frame is run before the checks.
    Object::Destroy(&probe);
    app.RunFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(object.ComponentCount(), 0);
    EXPECT_EQ(object.GetComponent<Probe>(), nullptr);
}

TEST_F(Lifecycle, AFailingUpdateIsLoggedAndTheFrameGoesOn) {
    GameObject& object = GameObject::Create("faulty");
    Probe& faulty = object.AddComponent<Probe>(journal, "f");
    // Comes after the failing probe on the same object, so its Update in the journal shows that an
    // exception ends only the callback that threw it.
    object.AddComponent<Probe>(journal, "g");
    faulty.onUpdate = [](Probe&) { throw std::runtime_error("No such system in ship"); };
    Engine::LogCapture log;
    app.Frame(0.01);
    EXPECT_TRUE(log.Contains("No such system in ship", Engine::LogKind::Error));
    EXPECT_THAT(journal, testing::Contains("g.Update"));
}

TEST_F(Lifecycle, ClosingTheApplicationDestroysEveryObjectWithItsCallbacks) {
    // A journal for x alone. It must outlive the application destroyed below, since OnDisable and
    // OnDestroy write to it from there.
    std::vector<std::string> own;
    {
        // Ends the fixture's application and builds a new one in the same storage, so that the
        // test begins with a fresh one.
        Application::Current().~Application();
        new (&app) Application();
    }
    GameObject::Create("x").AddComponent<Probe>(own, "x");
    // Called by hand so that the closing callbacks run while the test can still read them. No
    // frame has run, so there is no Start, yet OnDisable and OnDestroy both come.
    app.~Application();
    EXPECT_THAT(own, ElementsAre("x.Awake", "x.OnEnable", "x.OnDisable", "x.OnDestroy"));
    // The fixture destroys app once more when the test ends, so a live application has to be in
    // its place by then.
    new (&app) Application();
}

}  // namespace

/*
 * Drives an animator's state machine through parameters and frames, and checks which controllers
 * are accepted. The fixture gives a fresh soldier controller to one animator; tests set
 * parameters, run frames and read the current state, because setting a parameter does not change
 * the state until the animator is advanced. The later tests leave the fixture: they break a copied
 * controller, read controllers from JSON, and use an animator that has none.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/GameObject.h"

using Engine::Animator;
using Engine::AnimatorCondition;
using Engine::AnimatorController;
using Engine::AnimatorParameterType;
using Engine::GameObject;
using Mode = Engine::AnimatorCondition::Mode;

namespace {

// A soldier: idles, runs while "Run" is set, jumps aboard on "Onboat", falls on "Fall" from
// anywhere, and the jump plays out into idle.
std::shared_ptr<const AnimatorController> Soldier() {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "Soldier";
    controller->parameters = {{"Run", AnimatorParameterType::Bool},
                              {"Onboat", AnimatorParameterType::Trigger},
                              {"Fall", AnimatorParameterType::Trigger},
                              {"Speed", AnimatorParameterType::Float, 1.0f}};
    Engine::AnimatorLayer layer;
    layer.name = "Base";
    layer.states = {
        {"Idle", 1.0f, true}, {"Run", 0.5f, true}, {"Jump", 0.5f}, {"Fall", 1.0f}, {"DummyAnimation"}};
    // An empty source state stands for any state. The last entry has no condition: it waits for
    // the exit time 1.0, the end of the jump's half second.
    layer.transitions = {
        {"", "Fall", {{"Fall", Mode::If}}},      {"Idle", "Run", {{"Run", Mode::If}}},
        {"Run", "Idle", {{"Run", Mode::IfNot}}}, {"Idle", "Jump", {{"Onboat", Mode::If}}},
        {"Jump", "Idle", {}, true, 1.0f},
    };
    controller->layers = {layer};
    return controller;
}

class Animators : public testing::Test {
protected:
    Animators() { animator.SetController(Soldier()); }

    Engine::Application app;
    Animator& animator = GameObject::Create("Soldier").AddComponent<Animator>();
};

TEST_F(Animators, ATriggerIsUsedUpByTheTransitionItFiresAndFiresItOnce) {
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    animator.SetTrigger("Onboat");
    EXPECT_TRUE(animator.IsTriggerSet("Onboat"));
    app.RunFrames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Jump");
    EXPECT_FALSE(animator.IsTriggerSet("Onboat"));

    // Longer than the half-second jump. Had the trigger stayed set, the soldier would jump again
    // from idle instead of resting there.
    app.RunSeconds(0.6);
    EXPECT_EQ(animator.CurrentStateName(), "Idle") << "the jump plays out, and the trigger is gone";
}

TEST_F(Animators, ATriggerWaitsUntilATransitionCanUseItOrItIsReset) {
    animator.SetBool("Run", true);
    app.RunFrames(1);
    animator.SetTrigger("Onboat");
    // No transition out of Run asks for this trigger, so the frames pass without using it up.
    app.RunFrames(5);
    EXPECT_EQ(animator.CurrentStateName(), "Run");
    EXPECT_TRUE(animator.IsTriggerSet("Onboat"));

    animator.SetBool("Run", false);
    // The trigger is still set, but this frame is spent on going from Run to Idle; the jump has to
    // wait for the next one.
    app.RunFrames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    app.RunFrames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Jump") << "one transition per frame";

    // Play leaves the jump at once, without waiting for its exit time, so that the reset can be
    // seen from Idle.
    animator.Play("Idle");
    animator.SetTrigger("Onboat");
    animator.ResetTrigger("Onboat");
    app.RunFrames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
}

TEST_F(Animators, BoolsHoldAStateForAsLongAsTheyAreSet) {
    animator.SetBool("Run", true);
    app.RunFrames(10);
    EXPECT_TRUE(animator.GetBool("Run"));
    EXPECT_EQ(animator.CurrentStateName(), "Run");
    animator.SetBool("Run", false);
    app.RunFrames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
}

TEST_F(Animators, AnyStateTransitionsComeFirstButDoNotRestartTheirOwnState) {
    animator.SetBool("Run", true);
    animator.SetTrigger("Fall");
    // Both Idle to Run and any state to Fall could fire in this frame; the any-state transition
    // wins.
    app.RunFrames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Fall");
    const float before = animator.NormalizedTime();
    animator.SetTrigger("Fall");
    // The soldier is falling already, so the state is not entered again: its time goes on, and the
    // trigger is left unused.
    app.RunFrames(1);
    EXPECT_GT(animator.NormalizedTime(), before);
    EXPECT_TRUE(animator.IsTriggerSet("Fall"));
}

TEST_F(Animators, PlayJumpsToAStateAtANormalizedTime) {
    animator.Play("DummyAnimation", 0, 0.0f);
    EXPECT_TRUE(animator.IsInState("DummyAnimation"));
    animator.Play("Fall", 0, 0.5f);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.5f);
    // The state is one second long, so a quarter of a second moves it from 0.5 to 0.75.
    animator.Advance(0.25f);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.75f);
    animator.Play("Fall");
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.75f) << "playing the current state again keeps its time";
}

TEST_F(Animators, ADisabledAnimatorStandsStillAndSpeedScalesTime) {
    animator.SetEnabled(false);
    // A trigger set while the animator is disabled is kept, and fires in the first frame after it
    // is enabled.
    animator.SetTrigger("Onboat");
    app.RunFrames(3);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    animator.SetEnabled(true);
    animator.SetSpeed(2.0f);
    app.RunFrames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Jump");
    // At double speed the half-second jump takes 0.25 s, so 0.3 s is enough; at normal speed the
    // soldier would still be in the air.
    app.RunSeconds(0.3);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
}

TEST_F(Animators, UnknownNamesAndWrongTypesAreLoggedOnceAndIgnored) {
    Engine::LogCapture log;
    animator.SetTrigger("Shoot");
    animator.SetTrigger("Shoot");
    animator.SetBool("Onboat", true);
    animator.Play("Swim");
    EXPECT_FALSE(animator.GetBool("Shoot"));
    // Three errors: one for the unknown parameter, however often it is set or read, one for the
    // trigger used as a bool, and one for the unknown state.
    EXPECT_EQ(log.ErrorCount(), 3);
    EXPECT_TRUE(log.Contains("'Shoot' does not exist", Engine::LogKind::Error));
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 1.0f) << "parameters start at their defaults";
}

TEST(AnimatorController, AControllerThatNamesWhatItDoesNotHaveIsRefused) {
    // Soldier() gives a const controller, so a copy is made that can be changed. The second half
    // starts from a new copy, so that only its own mistake can be the cause.
    auto controller = std::make_shared<AnimatorController>(*Soldier());
    controller->layers[0].transitions.push_back({"Idle", "Swim"});
    EXPECT_THROW(controller->Validate(), std::logic_error);
    controller = std::make_shared<AnimatorController>(*Soldier());
    // Both states and the parameter exist here; what is refused is the plain If condition on a
    // float.
    controller->layers[0].transitions.push_back({"Idle", "Run", {{"Speed", Mode::If}}});
    EXPECT_THROW(controller->Validate(), std::logic_error);
}

TEST(AnimatorController, ControllersAreReadFromJson) {
    // The default level of 2 already passes the condition "greater than 1", so the test has only
    // Shoot left to set. The Shoot condition gives no mode and is met by true.
    const auto controller = AnimatorController::FromJson(R"({
        "name": "Turret",
        "parameters": [{"name": "Shoot", "type": "bool"}, {"name": "Level", "type": "int", "default": 2}],
        "layers": [{"states": [{"name": "Idle"}, {"name": "Fire", "length": 0.2, "loop": true}],
                    "transitions": [{"from": "Idle", "to": "Fire",
                                     "conditions": [{"parameter": "Shoot"},
                                                    {"parameter": "Level", "mode": "greater", "threshold": 1}]}]}]
    })");
    ASSERT_NE(controller, nullptr);
    Engine::Application app;
    auto& animator = GameObject::Create("Turret").AddComponent<Animator>();
    animator.SetController(controller);
    EXPECT_EQ(animator.GetInteger("Level"), 2);
    animator.SetBool("Shoot", true);
    app.RunFrames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Fire");
}

TEST(AnimatorController, BadJsonIsLoggedAndGivesNoController) {
    Engine::LogCapture log;
    EXPECT_EQ(AnimatorController::FromJson("{"), nullptr);
    EXPECT_EQ(AnimatorController::FromJson(R"({"layers": [{"states": [{"name": "A"}],
        "transitions": [{"to": "B"}]}]})"),
              nullptr);
    EXPECT_EQ(
        AnimatorController::FromJson(R"({"parameters": [{"name": "x", "type": "colour"}], "layers": []})"),
        nullptr);
    // One error for each text: JSON that is cut off, a transition to a state the layer does not
    // list, and an unknown parameter type.
    EXPECT_EQ(log.ErrorCount(), 3);
}

TEST(AnimatorWithoutController, ParametersAndPlayedStatesAreStillKept) {
    Engine::Application app;
    Engine::LogCapture log;
    auto& animator = GameObject::Create("Figure").AddComponent<Animator>();
    animator.SetTrigger("Onboat");
    animator.SetBool("Run", true);
    // With no controller there are no transitions to use up the trigger, and no list of names to
    // check against, so nothing is logged.
    app.RunFrames(3);
    EXPECT_TRUE(animator.IsTriggerSet("Onboat"));
    EXPECT_TRUE(animator.GetBool("Run"));
    animator.Play("DummyAnimation", 0, 0.0f);
    EXPECT_EQ(animator.CurrentStateName(), "DummyAnimation");
    EXPECT_EQ(log.ErrorCount(), 0);
}

}  // namespace

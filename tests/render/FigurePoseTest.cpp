/*
 * Checks how a figure is posed from a handful of flags and how those flags are read from an
 * animator. Pose turns a State and a time into one matrix and a visible flag for each part, and
 * the tests compare where the parts end up, with y up and z forward. FromAnimator supplies the
 * State: from the parameters if the animator has a controller, otherwise from the state it plays.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/gl/FigurePose.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/GameObject.h"

using Engine::FigurePose;
using Engine::Vector3;

namespace {

// Where a part's own centre lies in the figure's space.
Vector3 CenterOf(const FigurePose::Parts& parts, int part) {
    return Vector3(parts[static_cast<std::size_t>(part)].local * Engine::Vector4(0.0f, 0.0f, 0.0f, 1.0f));
}

// Where the lower end of a limb (its hand or foot) lies.
Vector3 EndOf(const FigurePose::Parts& parts, int part) {
    return Vector3(parts[static_cast<std::size_t>(part)].local * Engine::Vector4(0.0f, -0.5f, 0.0f, 1.0f));
}

// Sets the one flag the member pointer names and leaves the rest at their defaults, so each pose
// is tested by itself.
FigurePose::State Doing(bool FigurePose::State::*what) {
    FigurePose::State state;
    state.*what = true;
    return state;
}

TEST(FigurePose, StandingStillTheLegsStayPutAndTheGunIsAway) {
    const FigurePose::Parts now = FigurePose::Pose({}, 0.0f);
    const FigurePose::Parts later = FigurePose::Pose({}, 0.3f);
    EXPECT_EQ(CenterOf(now, FigurePose::kLeftLeg), CenterOf(later, FigurePose::kLeftLeg));
    // Leaves the feet between -0.01 and 0.05, so they neither sink into the deck nor float above
    // it.
    EXPECT_NEAR(EndOf(now, FigurePose::kLeftLeg).y, 0.02f, 0.03f) << "feet on the deck";
    EXPECT_GT(CenterOf(now, FigurePose::kHead).y, 0.9f);
    EXPECT_FALSE(now[FigurePose::kGun].visible);
}

TEST(FigurePose, RunningSwingsTheLegsOppositeWaysAndOnInTime) {
    const FigurePose::State running = Doing(&FigurePose::State::run);
    const FigurePose::Parts stride = FigurePose::Pose(running, 0.17f);
    const float left = EndOf(stride, FigurePose::kLeftLeg).z;
    const float right = EndOf(stride, FigurePose::kRightLeg).z;
    EXPECT_GT(std::abs(left - right), 0.2f);
    // A negative product means that one foot is ahead of the body and the other behind it; a large
    // distance alone would not show that.
    EXPECT_LT(left * right, 0.0f);
    EXPECT_NE(EndOf(FigurePose::Pose(running, 0.5f), FigurePose::kLeftLeg).z, left);
}

TEST(FigurePose, ShootingPointsTheRightArmAndTheGunForward) {
    const FigurePose::Parts aiming = FigurePose::Pose(Doing(&FigurePose::State::shoot), 0.0f);
    EXPECT_TRUE(aiming[FigurePose::kGun].visible);
    EXPECT_GT(EndOf(aiming, FigurePose::kRightArm).z, 0.3f);
    // The gun's centre lies beyond the hand, so the gun is held out in front and not inside the
    // arm.
    EXPECT_GT(CenterOf(aiming, FigurePose::kGun).z, EndOf(aiming, FigurePose::kRightArm).z);
}

TEST(FigurePose, SwimmingLaysTheFigureForwardWithTheHeadLowAndAhead) {
    const FigurePose::Parts swimming = FigurePose::Pose(Doing(&FigurePose::State::swim), 0.0f);
    const Vector3 head = CenterOf(swimming, FigurePose::kHead);
    // Standing, the head is above 0.9, so this limit holds only if the figure really lies down.
    EXPECT_LT(head.y, 0.5f);
    EXPECT_GT(head.z, 0.2f);
}

TEST(FigurePose, FallingThrowsTheArmsUpAndDeathLaysTheFigureFlat) {
    const FigurePose::Parts falling = FigurePose::Pose(Doing(&FigurePose::State::fall), 0.0f);
    EXPECT_GT(EndOf(falling, FigurePose::kLeftArm).y, CenterOf(falling, FigurePose::kHead).y);
    const FigurePose::Parts dead = FigurePose::Pose(Doing(&FigurePose::State::death), 0.0f);
    for (int part : {FigurePose::kHead, FigurePose::kBody, FigurePose::kLeftLeg}) {
        // Head, body and leg must all be low; a figure that was merely kneeling would fail on the
        // head.
        EXPECT_LT(CenterOf(dead, part).y, 0.35f) << "part " << part;
    }
}

TEST(FigurePose, AnAnimatorWithAControllerIsReadByTheTypesOfItsParameters) {
    Engine::Application app;
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->parameters = {{"Run", Engine::AnimatorParameterType::Bool},
                              {"Shoot", Engine::AnimatorParameterType::Trigger},
                              {"Onboat", Engine::AnimatorParameterType::Bool, 1.0f},
                              {"Death", Engine::AnimatorParameterType::Float}};
    controller->layers = {{"Base", {{"Idle"}}}};
    auto& animator = Engine::GameObject::Create("crew").AddComponent<Engine::Animator>();
    animator.SetController(controller);
    Engine::LogCapture log;
    EXPECT_EQ(FigurePose::FromAnimator(&animator), FigurePose::State{});
    animator.SetBool("Run", true);
    animator.SetTrigger("Shoot");
    animator.SetBool("Onboat", false);
    const FigurePose::State state = FigurePose::FromAnimator(&animator);
    EXPECT_TRUE(state.run);
    EXPECT_TRUE(state.shoot);
    EXPECT_TRUE(state.swim) << "off the boat is in the water";
    EXPECT_FALSE(state.fall);
    EXPECT_FALSE(state.death);
    // A float parameter counts as a flag as well: 1.0 switches death on.
    animator.SetFloat("Death", 1.0f);
    EXPECT_TRUE(FigurePose::FromAnimator(&animator).death);
    // Asking for a parameter as the wrong type would be an error, so each must be read by the type
    // it was declared with.
    EXPECT_EQ(log.ErrorCount(), 0);
}

// A trigger is used up by the transition it causes, so it cannot say whether the figure is still
// aboard. Here swimming is read from the current state: true in "Swim", false once the trigger has
// led to "Idle".
TEST(FigurePose, AFigureWhoseOnboatIsATriggerSwimsUntilItsStateMachineLeavesTheSwimmingState) {
    Engine::Application app;
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->parameters = {{"Onboat", Engine::AnimatorParameterType::Trigger}};
    Engine::AnimatorLayer layer{"Base", {{"Swim"}, {"Idle"}}};
    // The machine starts in the second role of this layer's story: in the water, until the trigger
    // moves it on.
    layer.defaultState = "Swim";
    layer.transitions = {{"Swim", "Idle", {{"Onboat", Engine::AnimatorCondition::Mode::If}}}};
    controller->layers = {layer};
    auto& animator = Engine::GameObject::Create("swimmer").AddComponent<Engine::Animator>();
    animator.SetController(controller);
    // Lets the state machine enter its default state before it is read.
    app.RunFrames(1);
    EXPECT_TRUE(FigurePose::FromAnimator(&animator).swim);

    animator.SetTrigger("Onboat");
    app.RunFrames(2);
    EXPECT_FALSE(FigurePose::FromAnimator(&animator).swim) << "aboard once the trigger is spent";
}

TEST(FigurePose, AnAnimatorWithoutAControllerIsReadByTheStateItPlays) {
    Engine::Application app;
    auto& animator = Engine::GameObject::Create("crew").AddComponent<Engine::Animator>();
    animator.SetTrigger("Shoot");
    // Capturing starts after SetTrigger, so only what Play and FromAnimator report is counted.
    Engine::LogCapture log;
    animator.Play("Swim");
    EXPECT_TRUE(FigurePose::FromAnimator(&animator).swim);
    animator.Play("Death");
    EXPECT_TRUE(FigurePose::FromAnimator(&animator).death);
    // A null animator is allowed and gives the default, standing State.
    EXPECT_EQ(FigurePose::FromAnimator(nullptr), FigurePose::State{});
    EXPECT_EQ(log.ErrorCount(), 0);
}

}  // namespace

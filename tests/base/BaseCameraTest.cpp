// The base's camera as the player moves it: the ease-in on entry, the pinch and the mouse wheel.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "content/scenes/BaseBuildDef.h"
#include "engine/camera/Camera.h"
#include "engine/input/InputInjector.h"
#include "game/base/CameraSwipeMove.h"
#include "tests/base/BaseKit.h"

using Engine::InputInjector;
using Engine::Vector2;

namespace {

// Camera() looks up the last built scene on each call, so it may be used only after EnterBase.
class BaseCamera : public Tests::BaseWorld {
protected:
    Engine::Camera& Camera() { return *Tilefleet::Content::BaseBuildScene::Last().camera; }
    // The ease-in over: the camera at the authored view.
    void Settle() { Seconds(3.2); }

    // Two fingers that move `step` pixels apart (negative: together) in one frame.
    void Pinch(float step) {
        // Each finger moves by step, so the gap of 200 pixels becomes 260 for a step of 30 and 140
        // for -30. The frame between touching and moving lets the first gap be seen, since a pinch
        // is a change between frames.
        InputInjector::BeginTouch(1, {400.0f, 900.0f});
        InputInjector::BeginTouch(2, {600.0f, 900.0f});
        Frames(1);
        InputInjector::MoveTouch(1, {400.0f - step, 900.0f});
        InputInjector::MoveTouch(2, {600.0f + step, 900.0f});
        Frames(1);
        InputInjector::EndTouch(1);
        InputInjector::EndTouch(2);
        Frames(2);
    }
};

TEST_F(BaseCamera, TheCameraOpensHalfAsWideAgainAndEasesInToItsViewInAboutThreeSeconds) {
    EnterBase();
    const float authored = Tilefleet::Content::BaseBuildDef::Authored().FieldOfView;
    // The tolerance is there because EnterBase has already run two frames of the ease-in.
    EXPECT_NEAR(Camera().FieldOfView(), 1.5f * authored, 0.5f);
    Seconds(1.5);
    // Halfway through, the view must be at least five degrees away from both ends, which rules out
    // a jump at the start or at the end.
    EXPECT_LT(Camera().FieldOfView(), 1.5f * authored - 5.0f);
    EXPECT_GT(Camera().FieldOfView(), authored + 5.0f);
    Settle();
    EXPECT_FLOAT_EQ(Camera().FieldOfView(), authored);
}

TEST_F(BaseCamera, PinchingInWidensTheViewUpTo90AndSpreadingNarrowsItDownTo15) {
    EnterBase();
    Settle();
    // Two degrees short of the limit, so that the pinch has to be cut off at 90. The second pinch
    // starts on the limit itself.
    Camera().SetFieldOfView(88.0f);
    Pinch(-30.0f);
    EXPECT_FLOAT_EQ(Camera().FieldOfView(), 90.0f);
    Pinch(-30.0f);
    EXPECT_FLOAT_EQ(Camera().FieldOfView(), 90.0f);
    Camera().SetFieldOfView(17.0f);
    Pinch(30.0f);
    EXPECT_FLOAT_EQ(Camera().FieldOfView(), 15.0f);
}

TEST_F(BaseCamera, TheMouseWheelZoomsAsThePinchDoes) {
    EnterBase();
    Settle();
    const float start = Camera().FieldOfView();
    // One notch is four degrees. Three notches back add 12 to start - 4, which gives the start + 8
    // below, and a hundred notches run into the same limit of 90 as the pinch.
    InputInjector::ScrollMouse({0.0f, 1.0f});
    Frames(1);
    EXPECT_FLOAT_EQ(Camera().FieldOfView(), start - 4.0f) << "turned away from the player: closer";
    Frames(1);
    EXPECT_FLOAT_EQ(Camera().FieldOfView(), start - 4.0f) << "one notch zooms once";
    InputInjector::ScrollMouse({0.0f, -3.0f});
    Frames(1);
    EXPECT_FLOAT_EQ(Camera().FieldOfView(), start + 8.0f);
    InputInjector::ScrollMouse({0.0f, -100.0f});
    Frames(1);
    EXPECT_FLOAT_EQ(Camera().FieldOfView(), 90.0f);
}

TEST_F(BaseCamera, ASwipeWhileABuildingIsDraggedOrTheBarIsFullLeavesTheRigAndClearsIsMove) {
    EnterBase();
    Settle();
    Engine::Transform& rig = Engine::GameObject::Find("CameraRig")->GetTransform();
    // The finger is left down, so the later MoveTouch calls carry on the same swipe with the rig
    // already moving.
    const auto swipe = [&] {
        InputInjector::BeginTouch(0, {500.0f, 900.0f});
        Frames(1);
        InputInjector::MoveTouch(0, {560.0f, 980.0f});
        Frames(1);
    };
    swipe();
    EXPECT_TRUE(CameraSwipeMove::IsMove);
    const Engine::Vector3 moved = rig.Position();
    EXPECT_NE(moved, Engine::Vector3(0.0f));
    // The two conditions are tried one at a time: CanMove is given back before CanBuild is taken
    // away, so each has to stop the rig by itself.
    CameraSwipeMove::SetCanMove(false);
    InputInjector::MoveTouch(0, {620.0f, 1060.0f});
    Frames(1);
    EXPECT_FALSE(CameraSwipeMove::IsMove);
    EXPECT_EQ(rig.Position(), moved);
    CameraSwipeMove::SetCanMove(true);
    BuildControl::CanBuild = false;
    InputInjector::MoveTouch(0, {680.0f, 1140.0f});
    Frames(1);
    EXPECT_FALSE(CameraSwipeMove::IsMove);
    EXPECT_EQ(rig.Position(), moved);
    // CanBuild is static and would stay false for the tests that follow.
    BuildControl::CanBuild = true;
    InputInjector::EndTouch(0);
    Frames(2);
}

TEST_F(BaseCamera, ACameraThatStrayedTooFarIsPulledBackTowardTheMiddleWhateverTheSwipe) {
    EnterBase();
    Settle();
    Engine::Transform& rig = Engine::GameObject::Find("CameraRig")->GetTransform();
    // The camera (authored at (-10, 14, -10) over a rig at the origin) 31 units from the point the
    // pan is bounded by.
    rig.SetPosition({22.0f, 0.0f, 22.0f});
    // Measured from the world's origin: with the rig at (22, 0, 22) the camera is at (12, 14, 12),
    // which is 22 units away.
    const auto distance = [&] { return glm::length(Camera().GetTransform().Position()); };
    const float before = distance();
    InputInjector::BeginTouch(0, {500.0f, 900.0f});
    Frames(1);
    for (int i = 1; i <= 5; ++i) {
        InputInjector::MoveTouch(
            0, {500.0f - 40.0f * static_cast<float>(i), 900.0f - 40.0f * static_cast<float>(i)});
        Frames(1);
    }
    InputInjector::EndTouch(0);
    Frames(2);
    EXPECT_LT(distance(), before) << "the rig moved toward the origin, not along the finger";
}

}  // namespace

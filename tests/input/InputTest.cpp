/*
 * Checks input as game code reads it from one frame to the next. Calls to the injector queue
 * changes, running a frame polls them, and the getters then show that frame's state until the
 * following poll. The tests therefore queue, run and read in that order, and reading before the
 * frame shows the old state. The axis tests build on the same fixture but run many frames,
 * counting on each to advance real time by a sixtieth of a second.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/log/LogCapture.h"
#include "engine/time/Time.h"

using Engine::Application;
using Engine::Input;
using Engine::InputInjector;
using Engine::KeyCode;
using Engine::TouchPhase;
using Engine::Vector2;

namespace {

class InputFrames : public testing::Test {
protected:
    void Frame() { app.RunFrames(1); }

    Application app;
};

TEST_F(InputFrames, AKeyIsDownForTheFirstFrameAfterThePressAndUpForTheFirstFrameAfterTheRelease) {
    InputInjector::PressKey(KeyCode::Space);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space)) << "nothing changes before the next poll";

    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));

    InputInjector::ReleaseKey(KeyCode::Space);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
}

TEST_F(InputFrames, APressAndReleaseQueuedTogetherGiveOneFrameDownAndTheNextUp) {
    // Both halves of the tap are queued before one poll, yet the release is held back a frame.
    // Otherwise the key would go down and up between two reads, and game code checking for a held
    // key would miss it.
    InputInjector::TapKey(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(InputFrames, TheAppleNamesAreTheCommandKeys) {
    InputInjector::PressKey(KeyCode::RightCommand);
    Frame();
    // Reads the key under its other name, so the two names must stand for the same key.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::RightApple));
}

TEST_F(InputFrames, MouseButtonsFollowTheSameOneFrameRule) {
    InputInjector::MoveMouse({100.0f, 200.0f});
    InputInjector::PressMouseButton(1);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), Vector2(100.0f, 200.0f));
    InputInjector::ReleaseMouseButton(1);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
    // An index outside the known buttons throws instead of reading as not pressed.
    EXPECT_THROW(Input::GetMouseButton(3), std::logic_error);
}

TEST_F(InputFrames, ATouchGoesFromBeganThroughStationaryAndMovedToEndedAndThenAway) {
    InputInjector::BeginTouch(7, {10.0f, 20.0f});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    // The argument is a place in the list of current touches, not the finger's id: finger 7 is
    // found at index 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    InputInjector::MoveTouch(7, {15.0f, 20.0f});
    InputInjector::MoveTouch(7, {18.0f, 24.0f});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(18.0f, 24.0f));
    // From (10, 20) the finger goes to (15, 20) and on to (18, 24): (5, 0) plus (3, 4) makes (8,
    // 4).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(8.0f, 4.0f)) << "the moves of one frame add up";

    Frame();
    // Without a move in this frame the delta falls back to zero, so code that adds deltas up does
    // not count a move twice.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0.0f));

    InputInjector::EndTouch(7);
    Frame();
    // A lifted finger stays in the list for one more frame so that its end can be read. After that
    // the list is empty and index 0 throws.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), std::logic_error);
}

TEST_F(InputFrames, ATapShowsItsFingerBeganOnOneFrameAndEndedOnTheNext) {
    InputInjector::Tap({50.0f, 60.0f});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Frame();
    // The lifted finger still counts here, as the end of a tap is put off to the frame after its
    // beginning.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputFrames, TheFirstFingerDownWorksTheMouseButtonAndASecondOneDoesNot) {
    InputInjector::BeginTouch(0, {30.0f, 40.0f});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), Vector2(30.0f, 40.0f));

    InputInjector::BeginTouch(1, {500.0f, 500.0f});
    InputInjector::MoveTouch(0, {35.0f, 45.0f});
    Frame();
    EXPECT_EQ(Input::TouchCount(), 2);
    // The second finger lands far away in the same frame in which the first one moves; the pointer
    // must follow the first and not jump to (500, 500).
    EXPECT_EQ(Input::MousePosition(), Vector2(35.0f, 45.0f));

    InputInjector::EndTouch(1);
    Frame();
    EXPECT_TRUE(Input::GetMouseButton(0)) << "lifting the second finger leaves the button down";
    InputInjector::EndTouch(0);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputFrames, TurnsOfTheWheelInOneFrameAddUpAndLastThatFrameOnly) {
    InputInjector::ScrollMouse({0.0f, 1.0f});
    InputInjector::ScrollMouse({0.0f, 2.0f});
    InputInjector::ScrollMouse({-1.0f, 0.0f});
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0.0f)) << "nothing changes before the next poll";
    Frame();
    // The turns are summed for each axis: 1 + 2 = 3 vertically and -1 horizontally.
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(-1.0f, 3.0f));
    Frame();
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0.0f));
    InputInjector::ScrollMouse({0.0f, -1.0f});
    // The turn is still waiting for a poll at this point, so the reset has to empty the queue as
    // well as the current state.
    Input::Reset();
    Frame();
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0.0f));
}

TEST_F(InputFrames, MisusedFingersAreLoggedAndChangeNothing) {
    Engine::LogCapture log;
    InputInjector::MoveTouch(3, {1.0f, 1.0f});
    InputInjector::EndTouch(4);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    // Neither finger ever began a touch, so the move and the end log one error each and no touch
    // appears.
    EXPECT_EQ(log.ErrorCount(), 2);
}

TEST_F(InputFrames, ANewApplicationStartsWithoutInput) {
    InputInjector::PressKey(KeyCode::A);
    Frame();
    InputInjector::PressKey(KeyCode::B);
    // A is already held while B is still queued. Clearing only the held keys would let B come
    // through on the next frame.
    Input::Reset();
    Frame();
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::B));
}

class Axes : public InputFrames {};

TEST_F(Axes, HoldingAKeyEasesTheAxisTowardsItsDirectionWhileTheRawValueJumps) {
    InputInjector::PressKey(KeyCode::D);
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    // The axis moves by 3 per second, which is 0.05 for a frame of 1/60 second. Ten frames make
    // 0.5, and thirty would make 1.5 but stop at the limit of 1.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 3.0f / 60.0f, 1e-5f);
    app.RunFrames(9);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4f);
    app.RunFrames(20);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
}

TEST_F(Axes, ReleasedTheAxisFallsBackToZeroAndReversingStartsFromZero) {
    InputInjector::PressKey(KeyCode::RightArrow);
    app.RunFrames(30);
    InputInjector::ReleaseKey(KeyCode::RightArrow);
    app.RunFrames(10);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    // Thirty frames have taken the axis to 1, and ten frames without a key bring it down by 10 x
    // 0.05.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4f);

    InputInjector::PressKey(KeyCode::LeftArrow);
    Frame();
    // The axis still stood at 0.5. Pressing the opposite key drops it to zero before the first
    // step, giving -0.05 rather than 0.45.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.05f, 1e-5f);
}

TEST_F(Axes, OpposingKeysCancelOut) {
    InputInjector::PressKey(KeyCode::W);
    // W and the down arrow come from different key sets, so this also shows that letters and
    // arrows feed the same axis.
    InputInjector::PressKey(KeyCode::DownArrow);
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.0f);
}

TEST_F(Axes, AxesRunOnRealTimeSoTheyMoveWhileTheGameIsPaused) {
    Engine::Time::SetTimeScale(0.0f);
    InputInjector::PressKey(KeyCode::W);
    app.RunFrames(10);
    // With a time scale of zero, scaled time would not advance and the axis would stay at zero;
    // ten frames of real time give 0.5.
    EXPECT_NEAR(Input::GetAxis("Vertical"), 0.5f, 1e-4f);
}

TEST_F(Axes, AnUnknownAxisNameIsAProgrammingError) {
    // Throwing makes a misspelt name show at once, where a returned zero would look like an axis
    // at rest.
    EXPECT_THROW(Input::GetAxis("Jump"), std::logic_error);
}

}  // namespace

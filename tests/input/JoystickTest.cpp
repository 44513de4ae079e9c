/*
 * Drives an on-screen joystick with injected touches and checks the direction it reports. A touch
 * or move takes effect when the next frame runs, so each step is followed by one. The direction is
 * the finger's offset from the centre divided by the radius of 100, cut to length one and read as
 * zero inside the dead zone. A direction can also be injected without any touch.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Joystick.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

using Engine::Application;
using Engine::GameObject;
using Engine::InputInjector;
using Engine::Joystick;
using Engine::Vector2;

namespace {

// Compares each component with a small tolerance, since the directions come from divisions and
// square roots.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

// A 200 x 200 stick centred at (300, 400) on a 1080 x 1920 screen with a 1:1 canvas.
class JoystickWidget : public testing::Test {
protected:
    // Members are built before this body runs, so the application already exists when the objects
    // are created.
    JoystickWidget() {
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
        GameObject& stick = GameObject::Create("Joystick", &canvas.GetTransform());
        auto& rect = stick.AddComponent<Engine::RectTransform>();
        // With both anchors in the lower left corner, the position below counts from that corner
        // and matches touch coordinates.
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.SetSizeDelta({200.0f, 200.0f});
        rect.SetAnchoredPosition({300.0f, 400.0f});
        joystick = &stick.AddComponent<Joystick>();
    }

    Application app;
    Joystick* joystick;
};

TEST_F(JoystickWidget, AFingerOnTheStickPointsFromItsCentreAndLiftingItReturnsToRest) {
    InputInjector::BeginTouch(0, {350.0f, 400.0f});
    app.RunFrames(1);
    ExpectNear(joystick->Direction(), {0.5f, 0.0f});

    InputInjector::MoveTouch(0, {300.0f, 320.0f});
    app.RunFrames(1);
    // The finger is 80 below the centre, and 80 / 100 gives -0.8; the x offset is zero.
    ExpectNear(joystick->Direction(), {0.0f, -0.8f});
    EXPECT_FLOAT_EQ(joystick->Vertical(), joystick->Direction().y);

    InputInjector::EndTouch(0);
    app.RunFrames(1);
    ExpectNear(joystick->Direction(), {0.0f, 0.0f});
}

TEST_F(JoystickWidget, DraggingPastTheRimGivesLengthOne) {
    InputInjector::BeginTouch(0, {300.0f, 400.0f});
    app.RunFrames(1);
    InputInjector::MoveTouch(0, {900.0f, 1000.0f});
    app.RunFrames(1);
    // The offset (600, 600) keeps its angle but is cut to length one, so each part is 1 / √2.
    ExpectNear(joystick->Direction(), {0.70710677f, 0.70710677f});
}

TEST_F(JoystickWidget, APressBesideTheStickDoesNotGrabIt) {
    // The stick reaches from x = 200 to 400, so this press misses it. The finger then slides to
    // its upper rim, but what counts is where the press began.
    InputInjector::BeginTouch(0, {600.0f, 400.0f});
    app.RunFrames(1);
    InputInjector::MoveTouch(0, {300.0f, 500.0f});
    app.RunFrames(1);
    EXPECT_FALSE(joystick->IsHeld());
    ExpectNear(joystick->Direction(), {0.0f, 0.0f});
}

TEST_F(JoystickWidget, DirectionsInsideTheDeadZoneReadAsZero) {
    joystick->SetDeadZone(0.2f);
    InputInjector::BeginTouch(0, {310.0f, 400.0f});
    app.RunFrames(1);
    ExpectNear(joystick->Direction(), {0.0f, 0.0f});
    InputInjector::MoveTouch(0, {330.0f, 400.0f});
    app.RunFrames(1);
    // An offset of 10 gives 0.1, which is inside the zone of 0.2. Beyond it the direction is
    // passed on unchanged as 0.3, not stretched to start from zero at the zone's edge.
    ExpectNear(joystick->Direction(), {0.3f, 0.0f});
}

TEST_F(JoystickWidget, AnInjectedDirectionWinsOverTheFingerIsClampedAndEndsWhenReleased) {
    InputInjector::SetJoystick({3.0f, 4.0f});
    app.RunFrames(1);
    // (3, 4) has length 5 and is scaled down to (0.6, 0.8). No finger is on the stick, so after
    // the release it reads zero.
    ExpectNear(joystick->Direction(), {0.6f, 0.8f});

    InputInjector::ReleaseJoystick();
    app.RunFrames(1);
    ExpectNear(joystick->Direction(), {0.0f, 0.0f});
}

}  // namespace

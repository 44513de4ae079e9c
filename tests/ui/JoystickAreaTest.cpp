/*
 * Plays touches and key presses into a running sandbox scene and checks how they steer the ship.
 * Each test injects input, runs frames so the scene can respond, then reads the movement
 * direction, the ship's x or the stick's place on screen. The fixture builds a fresh scene for
 * each test, with the ship at rest at x 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/input/InputInjector.h"
#include "engine/input/Joystick.h"
#include "engine/math/Random.h"
#include "game/core/MovementSystem.h"
#include "game/core/Ship.h"
#include "game/ui/JoystickArea.h"
#include "tests/content/SandboxKit.h"

using Engine::InputInjector;
using Engine::KeyCode;
using Engine::Vector2;
using Tilefleet::Content::SandboxScene;

namespace {

// The sandbox's HUD over an empty sea: the canvas is 1080 x 1920 pixels, the joystick's area its
// lower 45 %, the stick 320 units wide.
class JoystickArea : public Tests::SandboxWorld {
protected:
    JoystickArea() {
        // Seeded before the scene is built, so random draws during and after the build repeat from
        // run to run.
        Engine::Random::InitState(2);
        Tilefleet::Content::SandboxDef def;
        def.LooseRafts.Count = def.Swimmers.Count = def.Chests.Count = def.Barrels.Count = def.Enemies.Count =
            0;
        layout = SandboxScene::Build(def);
        Frames(1);
    }
    Voral::Core::MovementSystem& Movement() {
        return layout.player->GetSystem<Voral::Core::MovementSystem>();
    }
    float ShipX() { return layout.player->GetTransform().Position().x; }
    Engine::Joystick& Stick() {
        // Throws instead of using ASSERT, which works only in functions returning void; GoogleTest
        // reports the exception as a failure.
        Engine::Joystick* stick = layout.joystick->Stick();
        if (stick == nullptr) {
            throw std::logic_error("the HUD has no stick");
        }
        return *stick;
    }

    SandboxScene::Layout layout;
};

TEST_F(JoystickArea, ADragInTheLowerScreenSteersTheShipFromWhereThePressCameDown) {
    InputInjector::BeginTouch(0, {300.0f, 400.0f});
    Frames(1);
    // The finger moves 160 to the right, half the stick's width of 320, and x is expected to reach
    // 1. The press has had a frame of its own, so press and drag are seen as separate steps.
    InputInjector::MoveTouch(0, {460.0f, 400.0f});
    Frames(30);

    EXPECT_NEAR(Movement().Direction().x, 1.0f, 1e-3f);
    EXPECT_NEAR(Movement().Direction().z, 0.0f, 1e-3f);
    EXPECT_GT(ShipX(), 1.0f);
    // The stick came to the finger.
    EXPECT_NEAR(Stick().ScreenRect().Center().x, 300.0f, 1.0f);

    InputInjector::EndTouch(0);
    Frames(2);
    EXPECT_EQ(Movement().Direction(), Engine::Vector3(0.0f));
    EXPECT_FALSE(Stick().IsHeld());
    EXPECT_NEAR(Stick().ScreenRect().Center().x, 540.0f, 1.0f);
}

TEST_F(JoystickArea, APressOnTheStickItselfBringsTheStickToTheFingerAndSteersOnlyOnceItDrags) {
    const Vector2 centre = Stick().ScreenRect().Center();
    const Engine::Quaternion heading = layout.player->GetTransform().Rotation();
    // Off the stick's middle but inside its ring, where a fixed stick would read a deflection.
    const Vector2 press = centre + Vector2(100.0f, 60.0f);
    // The offset is about 117 long, within the ring's radius of 160.
    InputInjector::BeginTouch(0, press);
    Frames(30);

    EXPECT_EQ(Stick().Direction(), Vector2(0.0f));
    EXPECT_EQ(Movement().Direction(), Engine::Vector3(0.0f));
    EXPECT_NEAR(ShipX(), 0.0f, 1e-3f);
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1.
    EXPECT_NEAR(std::abs(glm::dot(layout.player->GetTransform().Rotation(), heading)), 1.0f, 1e-6f);
    EXPECT_NEAR(Stick().ScreenRect().Center().x, press.x, 1.0f);
    EXPECT_NEAR(Stick().ScreenRect().Center().y, press.y, 1.0f);

    InputInjector::MoveTouch(0, press + Vector2(160.0f, 0.0f));
    Frames(30);
    EXPECT_NEAR(Movement().Direction().x, 1.0f, 1e-3f);
    EXPECT_GT(ShipX(), 1.0f);
}

TEST_F(JoystickArea, APressInTheUpperScreenDoesNotSteer) {
    // The area ends at 45 % of 1920, which is 864, so the press at 1500 and the move to 1300 both
    // stay above it.
    InputInjector::BeginTouch(0, {540.0f, 1500.0f});
    Frames(1);
    InputInjector::MoveTouch(0, {700.0f, 1300.0f});
    Frames(30);

    EXPECT_EQ(Movement().Direction(), Engine::Vector3(0.0f));
    EXPECT_NEAR(ShipX(), 0.0f, 1e-3f);
}

TEST_F(JoystickArea, KeyboardAxesDeflectTheStickWhileNoFingerHoldsIt) {
    InputInjector::PressKey(KeyCode::D);
    InputInjector::PressKey(KeyCode::W);
    Frames(60);
    // A diagonal of length 1 has about 0.71 on each axis, which clears 0.5.
    EXPECT_GT(Movement().Direction().x, 0.5f);
    EXPECT_GT(Movement().Direction().z, 0.5f);

    InputInjector::ReleaseKey(KeyCode::D);
    InputInjector::ReleaseKey(KeyCode::W);
    Frames(60);
    EXPECT_EQ(Movement().Direction(), Engine::Vector3(0.0f));
}

}  // namespace

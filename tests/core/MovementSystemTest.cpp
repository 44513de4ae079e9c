/*
 * Pins down how a ship's steering becomes the velocity of its rigid body. The direction comes from
 * SetDirection, a joystick, the keyboard or a function run in Update; a step then turns direction
 * and speed into a velocity, which the tests read back from the body. A static lock and a per-ship
 * switch both stop that write, and a static area size decides when a ship is turned back to the
 * origin. Steps runs frames of exactly one fixed step, for cases that count steps, while Frames
 * serves input and components that work per frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/input/InputInjector.h"
#include "engine/input/Joystick.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/JoystickToShip.h"
#include "game/core/LockMoveSystem.h"
#include "game/core/LockRotation.h"
#include "game/core/MovementSystem.h"
#include "game/core/SimpleMove.h"
#include "tests/core/ShipKit.h"
#include "tests/support/VectorExpect.h"

namespace Core = Voral::Core;
using Engine::GameObject;
using Engine::InputInjector;
using Engine::Vector3;
using Tests::Saved;
using Tests::ThrownMessage;

namespace {

// This file's tolerance for positions.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    Tests::ExpectNear(actual, expected, tolerance);
}

// Runs a function in every Update, to write steering from the middle of a frame.
class EveryFrame : public Engine::Component {
public:
    explicit EveryFrame(std::function<void()> action) : _action(std::move(action)) {}
    void Update() override { _action(); }

private:
    std::function<void()> _action;
};

// A ship with its movement system in a play area of 10 around the origin, the lock open.
class MovementSystem : public Tests::ShipWorld {
protected:
    MovementSystem()
        : ship(MakeShip({Saved<Core::MovementSystem>()})),
          movement(ship.GetSystem<Core::MovementSystem>()),
          body(*ship.GetComponent<Engine::Rigidbody>()) {
        // Both are static and outlive the test; the ShipWorld base saved their values before this
        // body runs and puts them back in its destructor.
        Core::MovementSystem::GlobalLock = false;
        Core::MovementSystem::AreaSize = 10.0f;
    }

    Core::Ship& ship;
    Core::MovementSystem& movement;
    Engine::Rigidbody& body;
};

TEST_F(MovementSystem, InitSetsSpeedFiveAndMovementOnAndLeavesIsInitAlone) {
    EXPECT_EQ(movement.Speed(), 5.0f);
    EXPECT_TRUE(movement.Enable());
    EXPECT_FALSE(movement.IsInit());
    EXPECT_EQ(movement.WorldPosition(), ship.WorldPosition());

    // A Ship added to an object without a Rigidbody: the system refuses with an exception when it
    // is added, not later in a step.
    auto& bodiless = GameObject::Create("bodiless").AddComponent<Core::Ship>();
    EXPECT_EQ(ThrownMessage([&] { bodiless.AddSystem<Core::MovementSystem>(); }),
              "MovementSystem needs a Rigidbody on the ship object");
}

TEST_F(MovementSystem, TheVelocityIsTheDirectionAtMostOneLongTimesTheSpeed) {
    struct Case {
        Vector3 direction;
        float speed;
        Vector3 velocity;
    };
    // A direction longer than 1 is cut to length 1 before scaling: (1, 0, 1) is 1.41 long, so each
    // axis gets 5 / 1.41 = 3.54. A shorter one keeps its length: (0.3, 0, 0.4) is 0.5 long and at
    // speed 8 gives (2.4, 0, 3.2).
    const float diagonal = 5.0f / std::sqrt(2.0f);
    for (const Case& c :
         {Case{{0.5f, 0.0f, 0.0f}, 5.0f, {2.5f, 0.0f, 0.0f}},
          Case{{1.0f, 0.0f, 1.0f}, 5.0f, {diagonal, 0.0f, diagonal}},
          Case{{0.0f, 0.0f, -3.0f}, 5.0f, {0.0f, 0.0f, -5.0f}},
          Case{{0.3f, 0.0f, 0.4f}, 8.0f, {2.4f, 0.0f, 3.2f}}, Case{Vector3(0.0f), 5.0f, Vector3(0.0f)}}) {
        movement.SetDirection(c.direction);
        movement.SetSpeed(c.speed);
        Steps(1);
        ExpectNear(body.Velocity(), c.velocity);
    }
}

TEST_F(MovementSystem, AJoystickHalfwayRightGivesTwoAndAHalfAndAFullDiagonalGivesSpeedFive) {
    auto& joystick = GameObject::Create("Joystick").AddComponent<Engine::Joystick>();
    ship.GetGameObject().AddComponent<Core::JoystickToShip>().SetJoystick(&joystick);

    InputInjector::SetJoystick({0.5f, 0.0f});
    Frames(4);
    ExpectNear(body.Velocity(), {2.5f, 0.0f, 0.0f});

    InputInjector::SetJoystick({1.0f, 1.0f});
    Frames(4);
    // Uncut, a stick at (1, 1) would give 7.07. Equal x and z also show that the stick's second
    // axis drives world z.
    EXPECT_NEAR(glm::length(body.Velocity()), 5.0f, 1e-4f);
    EXPECT_NEAR(body.Velocity().x, body.Velocity().z, 1e-4f);
}

TEST_F(MovementSystem, JoystickSteeringTakesTheSceneJoystickWhenNoneWasGiven) {
    GameObject::Create("Joystick").AddComponent<Engine::Joystick>();
    ship.GetGameObject().AddComponent<Core::JoystickToShip>();
    InputInjector::SetJoystick({0.0f, -0.4f});
    Frames(4);
    ExpectNear(movement.Direction(), {0.0f, 0.0f, -0.4f});
}

TEST_F(MovementSystem, KeyboardSteeringFollowsTheHorizontalAndVerticalAxes) {
    ship.GetGameObject().AddComponent<Core::Utility::SimpleMove>();
    InputInjector::PressKey(Engine::KeyCode::D);
    InputInjector::PressKey(Engine::KeyCode::S);
    Frames(30);  // the axes have reached full deflection
    ExpectNear(movement.Direction(), {1.0f, 0.0f, -1.0f});
    ExpectNear(body.Velocity(), Vector3(1.0f, 0.0f, -1.0f) * (5.0f / std::sqrt(2.0f)));
}

TEST_F(MovementSystem, WithTheGlobalLockAShipPushedWithSetVelocityKeepsDriftingUntouched) {
    // The ship's first frame runs before the lock closes, so what follows shows the effect of the
    // lock alone.
    Steps(1);
    Core::MovementSystem::GlobalLock = true;
    movement.SetDirection({0.0f, 0.0f, 1.0f});
    movement.SetVelocity({3.0f, 0.0f, 0.0f});
    Steps(10);
    ExpectNear(body.Velocity(), {3.0f, 0.0f, 0.0f});
    // Ten fixed steps at speed 3 cover 0.6, which is 3 times 10 steps of 0.02 seconds.
    EXPECT_NEAR(ship.WorldPosition().x, 0.6f, 1e-3f);

    // Only the body's own damping slows it.
    body.SetDrag(1.0f);
    // With drag 1 and a step of 0.02 seconds, each step divides the velocity by 1.02, so ten steps
    // bring 3 down to about 2.46.
    Steps(10);
    ExpectNear(body.Velocity(), {3.0f / std::pow(1.02f, 10.0f), 0.0f, 0.0f}, 1e-3f);
}

TEST_F(MovementSystem, SwitchedOffForThisShipItLeavesTheBodysVelocityAlone) {
    Steps(1);
    movement.SetEnable(false);
    movement.SetDirection({0.0f, 0.0f, 1.0f});
    movement.SetVelocity({1.0f, 0.0f, 0.0f});
    Steps(3);
    ExpectNear(body.Velocity(), {1.0f, 0.0f, 0.0f});
}

TEST_F(MovementSystem, JustOutsideThePlayAreaTheShipIsSteeredTowardsTheOriginEvenAgainstItsSteering) {
    struct Case {
        Vector3 position;
        Vector3 steering;
        Vector3 velocity;
    };
    // The limit is tested per axis and the edge itself is inside: x = 10.0 keeps its steering and
    // x = 10.1 is turned back. The last case sits at a corner, 14.1 from the origin, and still
    // steers freely because neither axis exceeds 10. In the third case only z is outside, yet the
    // way back aims at the origin along both axes.
    for (const Case& c : {Case{{10.1f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {-5.0f, 0.0f, 0.0f}},
                          Case{{10.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}},
                          Case{{3.0f, 0.0f, -10.1f},
                               {0.0f, 0.0f, -1.0f},
                               Vector3(-3.0f, 0.0f, 10.1f) * (5.0f / std::hypot(3.0f, 10.1f))},
                          Case{{-10.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 5.0f}}}) {
        ship.GetTransform().SetPosition(c.position);
        movement.SetDirection(c.steering);
        Steps(1);
        ExpectNear(body.Velocity(), c.velocity);
    }
    // The correction stays in Direction until the steering writes it again.
    EXPECT_EQ(movement.Direction(), Vector3(0.0f, 0.0f, 1.0f));
    // No SetDirection follows this move, so the step itself has to replace the stored (0, 0, 1).
    // What it stores is the negated position, 10.1 long; the cut to length 1 happens only on the
    // way to the velocity.
    ship.GetTransform().SetPosition({0.0f, 0.0f, 10.1f});
    Steps(1);
    ExpectNear(movement.Direction(), {0.0f, 0.0f, -10.1f});
}

TEST_F(MovementSystem, AShipCarryingLockMoveSystemNeverMovesUnderItsOwnSteering) {
    Core::Ship& locked = MakeShip({Saved<Core::MovementSystem>(), Saved<Voral::Utility::LockMoveSystem>()},
                                  {0.0f, 0.0f, 5.0f}, "locked");
    auto& lockedMovement = locked.GetSystem<Core::MovementSystem>();
    EXPECT_TRUE(locked.GetSystem<Voral::Utility::LockMoveSystem>().IsInit());
    // Switches movement back on and steers again in every Update, so a lock that acted just once
    // at Init would fail here.
    locked.GetGameObject().AddComponent<EveryFrame>([&] {
        lockedMovement.SetEnable(true);
        lockedMovement.SetDirection({1.0f, 0.0f, 0.0f});
    });
    Frames(30);
    EXPECT_EQ(locked.GetComponent<Engine::Rigidbody>()->Velocity(), Vector3(0.0f));
    EXPECT_EQ(locked.WorldPosition(), Vector3(0.0f, 0.0f, 5.0f));
}

TEST_F(MovementSystem, LockRotationHoldsItsObjectsWorldOrientationWhateverTurnedIt) {
    GameObject& plate = GameObject::Create("plate", &ship.GetTransform());
    auto& lock = plate.AddComponent<Core::LockRotation>();
    lock.startRotation = {0.0f, 45.0f, 0.0f};
    // The parent turns in its own Update, so the plate would be carried round with it unless its
    // orientation were set again after each turn.
    ship.GetGameObject().AddComponent<EveryFrame>([&] { ship.GetTransform().Rotate({0.0f, 10.0f, 0.0f}); });
    Frames(5);
    const Engine::Quaternion held = Engine::Mathf::Euler(0.0f, 45.0f, 0.0f);
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1.
    EXPECT_NEAR(std::abs(glm::dot(plate.GetTransform().Rotation(), held)), 1.0f, 1e-5f);
    EXPECT_EQ(lock.lockTransform.Get(), &plate);
}

}  // namespace

/*
 * Checks how the roaming AI steers an enemy ship through its movement system. The AI sets a
 * heading, the movement system turns it into a body velocity, and the tests step fixed time and
 * read both. Inside the play area the heading is random and changes on a timer; outside it the
 * ship is driven back at full speed. The global lock overrides the roaming and holds the ship in
 * place.
 */
#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/balance/GenericAI.h"
#include "game/core/MovementSystem.h"
#include "tests/core/ShipKit.h"

namespace Core = Voral::Core;
using Engine::Vector3;
using Tests::Saved;

namespace {

// An enemy ship with a movement system and the roaming AI, in a play area of 20, the lock open.
class GenericAI : public Tests::ShipWorld {
protected:
    explicit GenericAI(Vector3 start = Vector3(0.0f))
        : ship(MakeShip({Saved<Core::MovementSystem>()}, start, "Enemy")),
          movement(ship.GetSystem<Core::MovementSystem>()),
          body(*ship.GetComponent<Engine::Rigidbody>()) {
        // A fixed seed makes the headings the same on every run. The seed and the shared movement
        // settings are in place before the AI is added, so it starts under known conditions.
        Engine::Random::InitState(5);
        Core::MovementSystem::GlobalLock = false;
        Core::MovementSystem::AreaSize = 20.0f;
        ship.GetGameObject().AddComponent<Voral::AI::GenericAI>();
    }

    // Runs fixed steps for `seconds`.
    void Run(float seconds) { Steps(static_cast<int>(seconds / Engine::Time::FixedDeltaTime() + 0.5f)); }

    // The ship must stay declared before the two references below, because members are initialised
    // in declaration order and both are fetched from it.
    Core::Ship& ship;
    Core::MovementSystem& movement;
    Engine::Rigidbody& body;
};

TEST_F(GenericAI, PicksAFlatHeadingInsideTheUnitCircleEveryTwoSeconds) {
    Run(0.1f);
    Vector3 previous = movement.Direction();
    for (int pick = 0; pick < 5; ++pick) {
        EXPECT_EQ(previous.y, 0.0f);
        EXPECT_LE(Engine::Mathf::Magnitude(previous), 1.0f);
        // The first 0.1 s offset makes the samples fall at 1.9 and 2.1 s, then 3.9 and 4.1 s, on
        // either side of each change and clear of the exact moment.
        Run(1.8f);
        EXPECT_EQ(movement.Direction(), previous) << "changed early at pick " << pick;
        Run(0.2f);
        EXPECT_NE(movement.Direction(), previous) << "unchanged at pick " << pick;
        previous = movement.Direction();
    }
}

TEST_F(GenericAI, CruisesAtTheHeadingsShareOfTopSpeed) {
    Run(0.5f);
    // The heading's length scales the speed: a length of 0.5 cruises at half of Speed().
    const Vector3 expected = movement.Direction() * movement.Speed();
    EXPECT_NEAR(body.Velocity().x, expected.x, 1e-3f);
    EXPECT_NEAR(body.Velocity().z, expected.z, 1e-3f);
}

TEST_F(GenericAI, StandsStillWhileEveryShipIsLocked) {
    Core::MovementSystem::GlobalLock = true;
    const Vector3 start = ship.GetTransform().Position();
    // Five seconds spans two changes of heading, so a new pick must not free the ship either.
    Run(5.0f);
    EXPECT_EQ(ship.GetTransform().Position(), start);
}

class GenericAIOutside : public GenericAI {
protected:
    GenericAIOutside() : GenericAI(Vector3(30.0f, 0.0f, 0.0f)) {}
};

TEST_F(GenericAIOutside, IsTurnedBackTowardsTheOriginOnEveryStepOutsideTheArea) {
    // The step limit keeps a ship that does not return from looping forever; the position check
    // after the loop then fails.
    for (int step = 0; step < 150 && ship.GetTransform().Position().x > 20.0f; ++step) {
        Steps(1);
        EXPECT_LT(body.Velocity().x, 0.0f) << "step " << step;
        EXPECT_NEAR(Engine::Mathf::Magnitude(body.Velocity()), movement.Speed(), 1e-3f);
    }
    EXPECT_LT(ship.GetTransform().Position().x, 20.5f);
}

}  // namespace

/*
 * Checks how a Rigidbody moves under gravity, forces, constraints, kinematic control and direct
 * transform writes. The tests place crates and static floors in a live Application, advance it by
 * whole fixed steps and compare positions and speeds with hand-worked values. A step is 0.02 s, so
 * 50 steps make one second. Several tests also ask a collider or a Physics query between steps, to
 * show that changes to a body or its transform count before the next step runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

using namespace Engine;

namespace {

class Rigidbodies : public testing::Test {
protected:
    void Steps(int count) { app.RunFrames(count, Time::FixedDeltaTime()); }

    // The box keeps its default size of 1 on each side, so a crate at rest has its centre 0.5
    // above the surface under it.
    static Rigidbody& MakeCrate(const std::string& name, Vector3 position) {
        GameObject& crate = GameObject::Create(name);
        crate.GetTransform().SetPosition(position);
        crate.AddComponent<BoxCollider>();
        return crate.AddComponent<Rigidbody>();
    }

    // Has no Rigidbody, so it is static. The position is the box's centre: a height of 1 at y =
    // -0.5 puts the top at 0.
    static GameObject& MakeFloor(Vector3 position, Vector3 size) {
        GameObject& floor = GameObject::Create("floor");
        floor.GetTransform().SetPosition(position);
        floor.AddComponent<BoxCollider>().SetSize(size);
        return floor;
    }

    Application app;
};

TEST_F(Rigidbodies, AFrozenHeightHoldsAgainstGravityForcesAndVelocity) {
    Rigidbody& crate = MakeCrate("crate", {0.0f, 3.0f, 0.0f});
    crate.SetConstraints(RigidbodyConstraints::FreezePositionY);
    // The upward speed and the impulse come after the constraint, so both must be swallowed by it.
    // Motion along x stays free: 1 unit/s over 50 steps of 0.02 s gives x = 1.
    crate.SetVelocity({1.0f, 4.0f, 0.0f});
    crate.AddForce({0.0f, 100.0f, 0.0f}, ForceMode::Impulse);
    Steps(50);
    EXPECT_FLOAT_EQ(crate.Position().y, 3.0f);
    EXPECT_NEAR(crate.Position().x, 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(crate.Velocity().y, 0.0f);
}

TEST_F(Rigidbodies, AFrozenRotationHoldsThroughASpinAndAnOffCentreLanding) {
    MakeFloor({0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f});
    // The kerb spans x = 0.8 to 1 and its top is at y = 1, while the crate spans x = 0 to 1. It
    // lands on its edge alone, which would tip a crate that is free to turn.
    MakeFloor({0.9f, 0.75f, 0.0f}, {0.2f, 0.5f, 1.0f});  // a kerb under one corner of the crate
    Rigidbody& held = MakeCrate("held", {0.5f, 2.0f, 0.0f});
    held.SetConstraints(RigidbodyConstraints::FreezeRotation);
    held.SetAngularVelocity({0.0f, 5.0f, 3.0f});
    Steps(100);
    EXPECT_NEAR(Mathf::Angle(held.Rotation(), kIdentityRotation), 0.0f, 0.01f);
    EXPECT_EQ(held.AngularVelocity(), Vector3(0.0f));
    // The kerb's top at 1 plus half a crate gives 1.5.
    EXPECT_NEAR(held.Position().y, 1.5f, 0.05f);  // resting on the kerb, level
}

TEST_F(Rigidbodies, WritingTheTransformPutsTheBodyThereBeforeTheNextStep) {
    Rigidbody& crate = MakeCrate("crate", Vector3(0.0f));
    crate.SetUseGravity(false);
    crate.SetVelocity({1.0f, 0.0f, 0.0f});
    Steps(5);
    crate.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    RaycastHit hit;
    // No step has run since the write, so the ray shows that queries already see the body at its
    // new place.
    ASSERT_TRUE(Physics::Raycast({10.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, hit));
    EXPECT_EQ(hit.collider, crate.GetComponent<BoxCollider>());
    Steps(1);
    // One step at speed 1 adds 0.02 to the written position, so the step starts from x = 10 and
    // not from where the body was before.
    EXPECT_NEAR(crate.Position().x, 10.02f, 1e-4f);
    EXPECT_NEAR(crate.Velocity().x, 1.0f, 1e-4f);  // a teleport keeps the velocity
}

TEST_F(Rigidbodies, AKinematicBodyMovesOnlyWhenToldPushesDynamicOnesAndNeverSleeps) {
    MakeFloor({0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});
    Rigidbody& pusher = MakeCrate("pusher", {0.0f, 0.5f, 0.0f});
    pusher.SetIsKinematic(true);
    // The gap between the two is 0.5, so the pusher, at 0.05 a step, reaches the crate after about
    // 10 of its 50 steps.
    Rigidbody& crate = MakeCrate("crate", {1.5f, 0.5f, 0.0f});
    crate.SetMass(0.1f);
    for (int step = 1; step <= 50; ++step) {
        pusher.MovePosition({0.05f * static_cast<float>(step), 0.5f, 0.0f});
        // MovePosition only sets a target; until the step runs, the body still stands at the
        // previous one.
        EXPECT_NEAR(pusher.Position().x, 0.05f * static_cast<float>(step - 1), 1e-4f);  // not before the step
        Steps(1);
    }
    EXPECT_NEAR(pusher.Position().x, 2.5f, 1e-4f);
    // The pusher's front face ends at 2.5 + 0.5 = 3, so a crate that was pushed must have its
    // centre beyond that.
    EXPECT_GT(crate.Position().x, 3.0f);
    // Six seconds with no new target: long enough for the crate to fall asleep, while the
    // kinematic body must stay awake and in place.
    Steps(300);
    EXPECT_FALSE(pusher.IsSleeping());
    EXPECT_TRUE(crate.IsSleeping());
    EXPECT_NEAR(pusher.Position().x, 2.5f, 1e-4f);
}

TEST_F(Rigidbodies, ABodySwitchedToKinematicStopsFallingAndFallsAgainWhenSwitchedBack) {
    Rigidbody& crate = MakeCrate("crate", {0.0f, 10.0f, 0.0f});
    Steps(10);
    crate.SetIsKinematic(true);
    const float height = crate.Position().y;
    Steps(10);
    EXPECT_FLOAT_EQ(crate.Position().y, height);
    crate.SetIsKinematic(false);
    Steps(10);
    // Ten steps are 0.2 s; a fall from rest under earth gravity covers about 0.2 in that time, so
    // 0.1 leaves a margin.
    EXPECT_LT(crate.Position().y, height - 0.1f);
}

TEST_F(Rigidbodies, AKinematicBodyAboardAMovingShipIsCarriedAlong) {
    GameObject& ship = GameObject::Create("ship");
    Rigidbody& hull = ship.AddComponent<Rigidbody>();
    hull.SetUseGravity(false);
    ship.AddComponent<BoxCollider>().SetSize({4.0f, 0.5f, 4.0f});
    GameObject& sailor = GameObject::Create("sailor", &ship.GetTransform());
    // The ball's lowest point is at 0.75 and the deck's top at 0.25. They do not touch, so the
    // sailor is carried by its parent's transform and not by contact.
    sailor.GetTransform().SetLocalPosition({1.0f, 1.0f, 0.0f});
    sailor.AddComponent<Rigidbody>().SetIsKinematic(true);
    SphereCollider& body = sailor.AddComponent<SphereCollider>();
    body.SetRadius(0.25f);
    hull.SetVelocity({5.0f, 0.0f, 0.0f});
    Steps(20);  // 2 units

    // A collider belongs to the nearest Rigidbody at or above it, here the sailor's own and not
    // the hull's.
    EXPECT_EQ(body.AttachedRigidbody(), sailor.GetComponent<Rigidbody>());
    // The hull has moved 2 units, so local x = 1 is now world x = 3.
    EXPECT_THAT(Physics::OverlapSphere({3.0f, 1.0f, 0.0f}, 0.1f), testing::ElementsAre(&body));
    EXPECT_NEAR(sailor.GetTransform().LocalPosition().x, 1.0f, 1e-4f);
}

TEST_F(Rigidbodies, ForceModesScaleWithMassAsTheirNamesSay) {
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // after one step, for a push of 2 on a body of 4 kg
    };
    // Force and Acceleration act over the step and are multiplied by 0.02, while Impulse and
    // VelocityChange apply at once. Force and Impulse are divided by the mass. The speeds are
    // 0.01, 0.04, 0.5 and 2.
    const Case cases[] = {{ForceMode::Force, 2.0f / 4.0f * 0.02f},
                          {ForceMode::Acceleration, 2.0f * 0.02f},
                          {ForceMode::Impulse, 2.0f / 4.0f},
                          {ForceMode::VelocityChange, 2.0f}};
    std::vector<Rigidbody*> bodies;
    float z = 0.0f;
    for (const Case& push : cases) {
        // The crates stand 3 apart along z, so they do not touch and each speed comes from its own
        // push alone.
        Rigidbody& body = MakeCrate("crate", {0.0f, 0.0f, z += 3.0f});
        body.SetUseGravity(false);
        body.SetMass(4.0f);
        body.AddForce({2.0f, 0.0f, 0.0f}, push.mode);
        bodies.push_back(&body);
    }
    Steps(1);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        EXPECT_NEAR(bodies[i]->Velocity().x, cases[i].expectedSpeed, 1e-4f) << "case " << i;
    }
}

TEST_F(Rigidbodies, AChildBodyThatLosesItsRigidbodyBecomesStaticAndOneThatGetsOneFalls) {
    // The top lies at y = -10, far below the ball at 2, so it cannot stop the falls measured here.
    MakeFloor({0.0f, -10.5f, 0.0f}, {40.0f, 1.0f, 40.0f});
    GameObject& holder = GameObject::Create("holder");
    holder.GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
    Rigidbody& body = holder.AddComponent<Rigidbody>();
    GameObject& part = GameObject::Create("part", &holder.GetTransform());
    SphereCollider& ball = part.AddComponent<SphereCollider>();
    Steps(1);
    EXPECT_EQ(ball.AttachedRigidbody(), &body);

    body.SetEnabled(false);
    // Disabling the Rigidbody detaches the child's collider at once, without a step. The ball then
    // hangs where it is as a static collider until the body is enabled again.
    EXPECT_EQ(ball.AttachedRigidbody(), nullptr);
    const float height = part.GetTransform().Position().y;
    Steps(20);
    EXPECT_FLOAT_EQ(part.GetTransform().Position().y, height);

    body.SetEnabled(true);
    Steps(20);
    // Twenty steps are 0.4 s, in which a fall from rest under earth gravity covers nearly 0.8.
    EXPECT_LT(part.GetTransform().Position().y, height - 0.5f);
    EXPECT_EQ(ball.AttachedRigidbody(), &body);
}

TEST_F(Rigidbodies, BadSettingsAreRefused) {
    Rigidbody& crate = MakeCrate("crate", Vector3(0.0f));
    // EXPECT_THROW also accepts types derived from std::logic_error, such as
    // std::invalid_argument.
    EXPECT_THROW(crate.SetMass(0.0f), std::logic_error);
    EXPECT_THROW(crate.SetDrag(-1.0f), std::logic_error);
    // A refused value must leave the old one in place, here the default mass of 1.
    EXPECT_FLOAT_EQ(crate.Mass(), 1.0f);
}

}  // namespace

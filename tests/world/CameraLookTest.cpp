/*
 * Checks how CameraLook moves a camera by running whole frames of an Application and comparing
 * positions with the formula worked out in the test. The fixture joins a camera, a target and the
 * look component before the first frame, and Steps then advances one fixed step per frame. Each
 * step covers a fixed share of the remaining way, so the expected values depend on the exact
 * number of steps run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/world/CameraLook.h"

using Engine::GameObject;
using Engine::Vector3;
using Voral::World::CameraLook;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A camera 10 up at the origin and a target out on the sea, one fixed step per frame.
class CameraLookTest : public testing::Test {
protected:
    CameraLookTest() {
        camera.GetTransform().SetPosition(kStart);
        camera.GetTransform().SetEulerAngles({10.0f, 20.0f, 0.0f});
        target.GetTransform().SetPosition(kTarget);
        look.lookTarget = &target;
        look.cameraTransform = &camera;
        look.lookOffset = kOffset;
        look.angle = {60.0f, 0.0f, 0.0f};
    }
    // A frame exactly as long as the fixed step gives one step per frame, so count is also the
    // number of moves.
    void Steps(int count) { app.RunFrames(count, Engine::Time::FixedDeltaTime()); }

    static constexpr Vector3 kStart{0.0f, 10.0f, 0.0f};
    static constexpr Vector3 kTarget{8.0f, 0.0f, 4.0f};
    static constexpr Vector3 kOffset{0.0f, 20.0f, -10.0f};

    Engine::Application app;
    // Declared after app, so the application exists before any object is created and is destroyed
    // last.
    GameObject& camera = GameObject::Create("Main Camera");
    GameObject& target = GameObject::Create("Player");
    CameraLook& look = GameObject::Create("Look").AddComponent<CameraLook>();
};

TEST_F(CameraLookTest, FollowsFifteenPercentOfTheWayEachStepHeldAtItsAngle) {
    Steps(1);
    const Vector3 goal = kTarget + kOffset;
    // The goal is (8, 20, -6), so one step from (0, 10, 0) ends at (1.2, 11.5, -0.9).
    ExpectNear(camera.GetTransform().Position(), kStart + (goal - kStart) * 0.15f);
    ExpectNear(camera.GetTransform().EulerAngles(), {60.0f, 0.0f, 0.0f}, 1e-2f);

    Steps(2);
    // Three steps in all leave 0.85 cubed, about 0.614, of the way: x has gone from 0 to about
    // 3.09 of 8.
    ExpectNear(camera.GetTransform().Position(), goal + (kStart - goal) * std::pow(0.85f, 3.0f));
}

TEST_F(CameraLookTest, InBattleMovesFivePercentTowardsItsFirstOffsetPlusTheBattleTargetKeepingItsAngle) {
    Steps(1);
    const Vector3 before = camera.GetTransform().Position();
    const Vector3 angles = camera.GetTransform().EulerAngles();
    // Changed after the first frame: the base offset stays what it was then.
    look.lookOffset = {50.0f, 50.0f, 50.0f};
    look.isBattle = true;
    look.battleTarget = {2.0f, 0.0f, 6.0f};
    look.angle = {90.0f, 0.0f, 0.0f};
    Steps(1);

    // The goal is (2, 20, -4). From (1.2, 11.5, -0.9) a twentieth of the way leads to (1.24,
    // 11.925, -1.055).
    const Vector3 goal = kOffset + Vector3(2.0f, 0.0f, 6.0f);
    ExpectNear(look.BaseLookOffset, kOffset);
    ExpectNear(camera.GetTransform().Position(), before + (goal - before) * 0.05f);
    ExpectNear(camera.GetTransform().EulerAngles(), angles, 1e-2f);
}

TEST_F(CameraLookTest, StaysWhereItIsOnceItsTargetIsGone) {
    // Destruction waits for the end of the frame, after that frame's step.
    Engine::Object::Destroy(&target);
    Steps(1);
    // Read after the frame in which the target still existed, so that frame's own move is not
    // mistaken for drift.
    const Vector3 before = camera.GetTransform().Position();
    Steps(3);
    ExpectNear(camera.GetTransform().Position(), before);
}

}  // namespace

/*
 * Checks the scalar, vector and quaternion functions in Mathf against values worked out by hand.
 * Two helpers, Near and SameRotation, compare results within a tolerance, while EXPECT_EQ is used
 * where the result has to be exact. Many cases sit on edges: halves, zero vectors, opposite
 * directions, steps longer than the way left and turns straight up or down. Loops that step
 * towards a target are bounded by a step count, so a function that never arrives fails the test
 * instead of hanging it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"
#include "engine/math/RandomGenerator.h"

using namespace Engine;

namespace {

// Unit axes with x to the right, y up and z forward, the convention that the expected rotations
// below follow.
const Vector3 kRight(1, 0, 0);
const Vector3 kUp(0, 1, 0);
const Vector3 kForward(0, 0, 1);

// Measures the straight-line distance between the two points, so the tolerance covers all three
// components together. The failure text prints both vectors.
testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    if (Mathf::Distance(actual, expected) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x << ", "
           << expected.y << ", " << expected.z << ")";
}

// Two quaternions are the same rotation when they move every axis to the same place.
testing::AssertionResult SameRotation(Quaternion a, Quaternion b, float tolerance = 1e-4f) {
    // Comparing moved axes and not components matters because q and -q have opposite components
    // but are the same rotation.
    for (Vector3 axis : {kRight, kUp, kForward}) {
        if (Mathf::Distance(Mathf::Rotate(a, axis), Mathf::Rotate(b, axis)) > tolerance) {
            return testing::AssertionFailure() << "the rotations move an axis to different places";
        }
    }
    return testing::AssertionSuccess();
}

TEST(Mathf, RoundSendsHalvesToTheEvenNeighbour) {
    struct Case {
        float value;
        float rounded;
    };
    // The pairs 1.5 and 2.5, both going to 2, tell this rule from rounding halves away from zero,
    // which would give 3 for 2.5. A result of -0 passes for -0.5, since it compares equal to 0.
    const Case cases[] = {{0.5f, 0},   {1.5f, 2},   {2.5f, 2},   {3.5f, 4},  {-0.5f, 0},
                          {-1.5f, -2}, {-2.5f, -2}, {0.49f, 0},  {0.51f, 1}, {-0.51f, -1},
                          {2.0f, 2},   {-7.0f, -7}, {1e9f, 1e9f}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Round(c.value), c.rounded) << c.value;
        // The cast is well defined because each expected value, up to 1e9, fits an int.
        EXPECT_EQ(Mathf::RoundToInt(c.value), static_cast<int>(c.rounded)) << c.value;
    }
}

TEST(Mathf, IntConversionsRoundTheirWayAndSaturateOutsideTheIntRange) {
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::FloorToInt(2.9f), 2);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(2.1f), 3);
    // A plain cast of a float outside the int range is undefined, so these functions stop at the
    // nearest limit. NaN has no nearest limit and gives 0.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), INT_MAX);
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), INT_MIN);
    EXPECT_EQ(Mathf::CeilToInt(Mathf::Infinity), INT_MAX);
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(Mathf, ScalarHelpersGiveTheUsualResults) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Zero of either sign counts as positive, so Sign does not return 0.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-1.0f, 0.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
    // Lerp limits the fraction to 0..1 and would stop at 10; the unclamped form goes on to 15.
    EXPECT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
    EXPECT_TRUE(Near(Mathf::Lerp(Vector3(0.0f), Vector3(2, 4, 6), 2.0f), Vector3(2, 4, 6)));
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
    // An empty range would mean dividing by zero, so the answer is fixed at 0.
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 5.0f), 0.0f);
    // The sum lands on the next float above 1, the smallest difference possible there.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.0f, 3.0f), 1.0f);
    // The result stays within 0..3 for negative input too: -1 wraps to 2, where fmod would give
    // -1.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    // The value climbs to 3 and comes back, so 4 gives 2. A full cycle is 6 long, which makes 7
    // the same as 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(7.0f, 3.0f), 1.0f);
}

TEST(Mathf, AngleHelpersTakeTheShortWayRound) {
    // The plain difference is -340; adding a full turn gives the short way, 20.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    // A half turn is equally long both ways, and the positive one is chosen. The 540 below reduces
    // to the same 180.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 540.0f), 180.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // The step is longer than the 20 degrees left, so the result is the target as given, 10 and
    // not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);
}

TEST(Mathf, MoveTowardsStepsByAtMostMaxDeltaAndLandsExactlyOnTheTarget) {
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 4.0f), -4.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 3.0f), 1.0f);
    EXPECT_EQ(Mathf::MoveTowards(5.0f, -5.0f, 20.0f), -5.0f);

    // The way is 5 long and the step 2, so the point covers two fifths of (3, 4, 0).
    EXPECT_TRUE(Near(Mathf::MoveTowards(Vector3(0.0f), Vector3(3, 4, 0), 2.0f), Vector3(1.2f, 1.6f, 0)));
    EXPECT_EQ(Mathf::MoveTowards(Vector3(0.0f), Vector3(3, 4, 0), 10.0f), Vector3(3, 4, 0));

    const Vector3 target(0.3f, -7.1f, 2.9f);
    Vector3 position(1.0f, 2.0f, 3.0f);
    float distance = Mathf::Distance(position, target);
    int steps = 0;
    // Ends only on exact equality, so the last step has to return the target itself; a rounded sum
    // might never match. The way is about 9.13 long, which takes 14 steps of 0.7.
    while (position != target) {
        position = Mathf::MoveTowards(position, target, 0.7f);
        const float now = Mathf::Distance(position, target);
        ASSERT_LT(now, distance);
        // The min covers the last step, where less than 0.7 is left.
        ASSERT_NEAR(distance - now, std::min(0.7f, distance), 1e-4f);
        distance = now;
        ASSERT_LT(++steps, 100);
    }
}

TEST(Mathf, SmoothDampApproachesWithoutOvershootAndRespectsMaxSpeed) {
    float value = 0.0f;
    float velocity = 0.0f;
    Vector3 point(0.0f);
    Vector3 pointVelocity(0.0f);
    const Vector3 goal(10, 0, 0);
    // 600 steps of a sixtieth of a second make 10 seconds, long against the smoothing time of 0.3.
    // The velocity is passed by reference and has to be carried from one call to the next.
    for (int i = 0; i < 600; ++i) {
        const float before = value;
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        point = Mathf::SmoothDamp(point, goal, pointVelocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        // Never going back and never passing 10 together rule out any swing around the target.
        ASSERT_GE(value, before);
        ASSERT_LE(value, 10.0f);
        ASSERT_LE(point.x, 10.0f);
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    EXPECT_TRUE(Near(point, goal, 1e-3f));

    float slow = 0.0f;
    float slowVelocity = 0.0f;
    for (int i = 0; i < 60; ++i) {
        // One second at a top speed of 2 can cover at most 2 units, although the target is 100
        // away. The lower bound below shows that the value really moves.
        slow = Mathf::SmoothDamp(slow, 100.0f, slowVelocity, 0.3f, 2.0f, 1.0f / 60.0f);
    }
    EXPECT_LE(slow, 2.0f);
    EXPECT_GT(slow, 1.0f);

    float still = 4.0f;
    float stillVelocity = 1.5f;
    // With no time passed, both the value and the velocity have to stay as they were.
    EXPECT_EQ(Mathf::SmoothDamp(still, 10.0f, stillVelocity, 0.3f, Mathf::Infinity, 0.0f), 4.0f);
    EXPECT_EQ(stillVelocity, 1.5f);
}

TEST(Mathf, NormalizedGivesZeroForVectorsShorterThanTheThreshold) {
    // The threshold lies between 1e-6, which gives zero, and 2e-5, which still gives a unit
    // vector. Very short vectors have no dependable direction, and a zero one would divide by
    // zero.
    EXPECT_EQ(Mathf::Normalized(Vector3(1e-6f, 0, 0)), Vector3(0.0f));
    EXPECT_EQ(Mathf::Normalized(Vector3(0.0f)), Vector3(0.0f));
    EXPECT_TRUE(Near(Mathf::Normalized(Vector3(2e-5f, 0, 0)), kRight));
    EXPECT_TRUE(Near(Mathf::Normalized(Vector3(3, 4, 0)), Vector3(0.6f, 0.8f, 0)));
}

TEST(Mathf, ClampMagnitudeShortensOnlyLongerVectorsAndKeepsTheirDirection) {
    // The length is 5, so the vector is scaled by 2/5; below the limit it comes back unchanged.
    EXPECT_TRUE(Near(Mathf::ClampMagnitude(Vector3(3, 4, 0), 2.0f), Vector3(1.2f, 1.6f, 0)));
    EXPECT_EQ(Mathf::ClampMagnitude(Vector3(3, 4, 0), 10.0f), Vector3(3, 4, 0));
    EXPECT_EQ(Mathf::ClampMagnitude(Vector3(0.0f), 1.0f), Vector3(0.0f));
}

TEST(Mathf, VectorHelpersGiveTheUsualResults) {
    EXPECT_FLOAT_EQ(Mathf::Magnitude(Vector3(3, 4, 12)), 13.0f);
    EXPECT_FLOAT_EQ(Mathf::SqrMagnitude(Vector3(3, 4, 12)), 169.0f);
    EXPECT_FLOAT_EQ(Mathf::Angle(kRight, kForward), 90.0f);
    EXPECT_FLOAT_EQ(Mathf::Angle(kRight, -kRight), 180.0f);
    // A zero vector has no direction, so the angle is defined as 0 instead of becoming NaN.
    EXPECT_EQ(Mathf::Angle(Vector3(0.0f), kForward), 0.0f);
    // Turning forward to the right is a positive turn about up, as with Euler's y angle.
    EXPECT_FLOAT_EQ(Mathf::SignedAngle(kForward, kRight, kUp), 90.0f);
    EXPECT_FLOAT_EQ(Mathf::SignedAngle(kRight, kForward, kUp), -90.0f);
    EXPECT_TRUE(Near(Mathf::Cross(kRight, kUp), kForward));
    // The normal is 5 long on purpose: the result is right only if the function allows for its
    // length. A zero normal describes no plane and leaves the vector alone, as the next line
    // checks.
    EXPECT_TRUE(Near(Mathf::ProjectOnPlane(Vector3(1, 2, 3), Vector3(0, 5, 0)), Vector3(1, 0, 3)));
    EXPECT_TRUE(Near(Mathf::ProjectOnPlane(Vector3(1, 2, 3), Vector3(0.0f)), Vector3(1, 2, 3)));
    EXPECT_TRUE(Near(Mathf::Reflect(Vector3(1, -1, 0), kUp), Vector3(1, 1, 0)));
}

// Each case separates the orders: with another order the vector would end elsewhere.
TEST(Mathf, EulerTurnsAboutZThenXThenY) {
    struct Case {
        Vector3 angles;
        Vector3 input;
        Vector3 output;
    };
    // Take (90, 90, 0): x first turns forward down, and the y turn leaves it there. With y first,
    // forward would become right, and the x turn would leave that alone.
    const Case cases[] = {
        {{0, 90, 0}, kForward, kRight},  {{90, 0, 0}, kForward, -kUp},
        {{0, 0, 90}, kRight, kUp},       {{90, 90, 0}, kForward, -kUp},  // X before Y
        {{90, 0, 90}, kRight, kForward},                                 // Z before X
        {{0, 90, 90}, kRight, kUp},                                      // Z before Y
    };
    for (const Case& c : cases) {
        const Quaternion q = Mathf::Euler(c.angles.x, c.angles.y, c.angles.z);
        EXPECT_TRUE(Near(Mathf::Rotate(q, c.input), c.output))
            << c.angles.x << " " << c.angles.y << " " << c.angles.z;
    }
    // In a product of quaternions the rightmost factor acts first, so this spells out z, then x,
    // then y.
    EXPECT_TRUE(SameRotation(
        Mathf::Euler(10, 20, 30),
        Mathf::AngleAxis(20, kUp) * Mathf::AngleAxis(10, kRight) * Mathf::AngleAxis(30, kForward)));
}

TEST(Mathf, ToEulerGivesBackTheAnglesInZeroTo360) {
    // The x angles lie within 90 degrees of 0, counting 350 and 275 as -10 and -85. Beyond that
    // the same rotation has another set of angles, and the originals would not come back.
    const Vector3 cases[] = {{0, 0, 0}, {10, 20, 30}, {350, 45, 200}, {80, 300, 5}, {275, 180, 359}};
    for (const Vector3& angles : cases) {
        const Vector3 back = Mathf::ToEuler(Mathf::Euler(angles.x, angles.y, angles.z));
        EXPECT_TRUE(Near(back, angles, 1e-3f)) << angles.x << " " << angles.y << " " << angles.z;
    }
}

// Straight up or down only the sum of the y and z turns is defined; the rotation must survive.
TEST(Mathf, ToEulerOfAnyRotationRebuildsTheSameRotation) {
    // A fixed seed makes the same rotations come up on each run, so a failing index can be
    // reproduced.
    RandomGenerator random(17);
    for (int i = 0; i < 2000; ++i) {
        // The first four rotations point straight up or down, with x at 90 and -90 in turn and y
        // at 0, 30, 60 and 90. Random rotations would practically never hit these poles.
        const Quaternion q =
            i < 4 ? Mathf::Euler(i % 2 == 0 ? 90.0f : -90.0f, 30.0f * static_cast<float>(i), 25.0f)
                  : random.Rotation();
        const Vector3 angles = Mathf::ToEuler(q);
        for (float angle : {angles.x, angles.y, angles.z}) {
            ASSERT_GE(angle, 0.0f);
            // The upper end is excluded: a tiny negative angle must not come out as 360.
            ASSERT_LT(angle, 360.0f);
        }
        ASSERT_TRUE(SameRotation(Mathf::Euler(angles.x, angles.y, angles.z), q)) << "rotation " << i;
    }
}

TEST(Mathf, LookRotationPointsZAlongForwardWithYTowardsUp) {
    struct Case {
        Vector3 forward;
        Vector3 up;
        Vector3 rotatedUp;
    };
    // The up vector is only a hint. For (1, 1, 0) it is not perpendicular to forward, so its part
    // along forward is removed, which leaves (-1, 1, 0) normalised. The last case shows that the
    // lengths of both inputs do not matter.
    const Case cases[] = {
        {kForward, kUp, kUp},       {kRight, kUp, kUp},
        {-kForward, kUp, kUp},      {Vector3(1, 1, 0), kUp, Mathf::Normalized(Vector3(-1, 1, 0))},
        {kForward, kRight, kRight}, {Vector3(0, 0, 5), Vector3(0, 3, 0), kUp},
    };
    for (const Case& c : cases) {
        const Quaternion q = Mathf::LookRotation(c.forward, c.up);
        EXPECT_TRUE(Near(Mathf::Rotate(q, kForward), Mathf::Normalized(c.forward)));
        EXPECT_TRUE(Near(Mathf::Rotate(q, kUp), c.rotatedUp));
    }
    // A zero forward gives no direction to look in, so the result is exactly the identity.
    EXPECT_EQ(Mathf::LookRotation(Vector3(0.0f)), kIdentityRotation);
    EXPECT_TRUE(SameRotation(Mathf::LookRotation(kForward), kIdentityRotation));
}

TEST(Mathf, LookRotationAlongUpStillPointsForwardThere) {
    // Forward is parallel to the default up here, so the roll about it is undefined. Only the
    // direction of z is checked.
    for (const Vector3 forward : {kUp, -kUp, Vector3(0, 2, 0)}) {
        EXPECT_TRUE(Near(Mathf::Rotate(Mathf::LookRotation(forward), kForward), Mathf::Normalized(forward)));
    }
    EXPECT_TRUE(Near(Mathf::Rotate(Mathf::LookRotation(-kForward, kForward), kForward), -kForward));
}

TEST(Mathf, RotateTowardsTurnsByAtMostMaxDegreesAndArrives) {
    const Quaternion to = Mathf::Euler(0, 90, 0);
    const Quaternion step = Mathf::RotateTowards(kIdentityRotation, to, 30.0f);
    // The turn covers 30 of the 90 degrees, so 60 are left. The wider tolerance allows for the
    // rounding in getting an angle back from a float quaternion.
    EXPECT_NEAR(Mathf::Angle(kIdentityRotation, step), 30.0f, 1e-2f);
    EXPECT_NEAR(Mathf::Angle(step, to), 60.0f, 1e-2f);
    EXPECT_TRUE(SameRotation(Mathf::RotateTowards(kIdentityRotation, to, 200.0f), to));

    Quaternion current = kIdentityRotation;
    int steps = 0;
    // Needs the angle to become exactly 0. Three steps of 30 cover the 90 degrees, and a fourth is
    // allowed for what rounding leaves over.
    while (Mathf::Angle(current, to) > 0.0f) {
        current = Mathf::RotateTowards(current, to, 30.0f);
        ASSERT_LE(++steps, 4);
    }
    EXPECT_TRUE(SameRotation(current, to));
}

TEST(Mathf, QuaternionHelpersGiveTheUsualResults) {
    const Quaternion quarter = Mathf::Euler(0, 90, 0);
    EXPECT_NEAR(Mathf::Angle(kIdentityRotation, quarter), 90.0f, 1e-3f);
    // Negating all components gives the same rotation, so the angle between the two is 0.
    EXPECT_EQ(Mathf::Angle(quarter, -quarter), 0.0f);
    EXPECT_NEAR(Mathf::Angle(kIdentityRotation, Mathf::Slerp(kIdentityRotation, quarter, 0.5f)), 45.0f,
                1e-3f);
    // The negated end is the same rotation, so halfway is still 45 degrees. Blending without
    // flipping the sign would go the long way round.
    EXPECT_NEAR(Mathf::Angle(kIdentityRotation, Mathf::Slerp(kIdentityRotation, -quarter, 0.5f)), 45.0f,
                1e-3f);
    EXPECT_TRUE(SameRotation(Mathf::Slerp(kIdentityRotation, quarter, 2.0f), quarter));
    EXPECT_TRUE(SameRotation(quarter * Mathf::Inverse(quarter), kIdentityRotation));
    // The axis is 5 long, so it has to be normalised first; a zero axis cannot be and gives the
    // identity.
    EXPECT_TRUE(Near(Mathf::Rotate(Mathf::AngleAxis(90, Vector3(0, 5, 0)), kForward), kRight));
    EXPECT_EQ(Mathf::AngleAxis(90, Vector3(0.0f)), kIdentityRotation);
}

}  // namespace

/*
 * Checks animation at two levels: curves as plain functions of time, and clips that an Application
 * moves on. The curve tests build keys and compare the evaluated value with one worked out by
 * hand. The clip tests share a fixture with three clips that end in different ways; they start
 * one, let simulated time pass where it matters, and look at what still plays and at which time.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/core/Application.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/GameObject.h"

using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::Keyframe;
using Engine::WrapMode;

namespace {

TEST(AnimationCurve, FactoriesGiveTheirShapesAndHoldTheEndValuesOutsideTheKeys) {
    struct Case {
        AnimationCurve curve;
        float time;
        float expected;
    };
    // The eased curve at a quarter follows 3t² - 2t³: 0.1875 - 0.03125 = 0.15625. The line from
    // time 2 to 4 shows that time is taken relative to the first key: 3 is halfway, so 5.
    const Case cases[] = {
        {AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f), 0.25f, 0.75f},
        {AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f), -1.0f, 1.0f},
        {AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f), 2.0f, 0.0f},
        {AnimationCurve::Linear(2.0f, 0.0f, 4.0f, 10.0f), 3.0f, 5.0f},
        {AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f), 0.5f, 0.5f},
        {AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f), 0.25f, 0.15625f},
        {AnimationCurve::Constant(0.0f, 1.0f, 1.0f), 0.7f, 1.0f},
        {AnimationCurve(), 0.5f, 0.0f},
        {AnimationCurve({Keyframe{0.0f, 3.0f}}), 9.0f, 3.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << "at " << c.time;
    }
}

TEST(AnimationCurve, TangentsShapeTheHermiteSegment) {
    // Leaving with slope 2 and arriving flat: h10 and h11 weigh the tangents by the span.
    const AnimationCurve curve({Keyframe{0.0f, 0.0f, 0.0f, 2.0f}, Keyframe{2.0f, 1.0f, 0.0f, 0.0f}});
    // Time 1 in a span of 2. The leaving tangent adds 0.125 x 2 x 2 = 0.5 and the end value
    // another 0.5, so 1 is expected; the flat arrival adds nothing.
    const float s = 0.5f;
    const float expected = (s * s * s - 2.0f * s * s + s) * 2.0f * 2.0f + (-2.0f * s * s * s + 3.0f * s * s);
    EXPECT_NEAR(curve.Evaluate(1.0f), expected, 1e-5f);
}

TEST(AnimationCurve, AnInfiniteTangentHoldsTheValueLikeAStep) {
    const float step = std::numeric_limits<float>::infinity();
    const AnimationCurve curve({Keyframe{0.0f, 1.0f, 0.0f, step}, Keyframe{1.0f, 5.0f, step, 0.0f}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, KeysStayInTimeOrderAndATakenTimeIsRefused) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 0);
    // The earlier time goes in front, so its index is 0 and the first key moves to 1.
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(curve.AddKey(1.0f, 3.0f), -1);
    EXPECT_EQ(curve.Length(), 2);
    EXPECT_FLOAT_EQ(curve[1].value, 10.0f);
    curve.RemoveKey(0);
    // Only the key at time 1 is left, and its value holds before it as well.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 10.0f);
    EXPECT_THROW(curve.RemoveKey(5), std::logic_error);
}

class Clips : public testing::Test {
protected:
    Clips() {
        animation.SetPlayAutomatically(false);
        animation.AddClip(AnimationClip("Enter", 0.5f));
        animation.AddClip(AnimationClip("Spin", 1.0f, WrapMode::Loop));
        animation.AddClip(AnimationClip("Hold", 0.5f, WrapMode::ClampForever));
    }

    // Declared before the animation, so that the application exists when the game object is
    // created.
    Engine::Application app;
    Engine::Animation& animation = Engine::GameObject::Create("Chest").AddComponent<Engine::Animation>();
};

TEST_F(Clips, AClipThatPlaysOnceStopsAtItsEnd) {
    EXPECT_TRUE(animation.Play("Enter"));
    app.RunSeconds(0.4);
    EXPECT_TRUE(animation.IsPlaying("Enter"));
    app.RunSeconds(0.2);
    EXPECT_FALSE(animation.IsPlaying());
}

TEST_F(Clips, ALoopPlaysOnAndAClampedClipHoldsItsLastFrame) {
    animation.Play("Spin");
    app.RunSeconds(2.5);
    EXPECT_TRUE(animation.IsPlaying("Spin"));
    // Two whole rounds of one second are gone, which leaves half a second.
    EXPECT_NEAR(animation.ClipTime(), 0.5f, 0.02f);
    animation.Play("Hold");
    app.RunSeconds(1.0);
    EXPECT_TRUE(animation.IsPlaying("Hold"));
    EXPECT_FLOAT_EQ(animation.ClipTime(), 0.5f);
}

TEST_F(Clips, PlayWithoutANameStartsTheFirstClipAndAnUnknownClipIsLogged) {
    Engine::LogCapture log;
    EXPECT_TRUE(animation.Play());
    EXPECT_EQ(animation.CurrentClip(), "Enter");
    EXPECT_FALSE(animation.Play("Vanish"));
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_EQ(animation.CurrentClip(), "Enter");
}

TEST_F(Clips, PlayingAutomaticallyStartsTheFirstClipWhenEnabled) {
    animation.SetPlayAutomatically(true);
    // The component was already enabled when the flag changed, so the object is switched off and
    // on to enable it again.
    animation.GetGameObject().SetActive(false);
    animation.GetGameObject().SetActive(true);
    EXPECT_TRUE(animation.IsPlaying("Enter"));
}

}  // namespace

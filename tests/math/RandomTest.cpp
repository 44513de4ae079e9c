/*
 * Exercises the seeded generator and the static Random facade by drawing from fixed seeds, so each
 * statistical check gives the same result on every run. Some tests compare whole sequences
 * exactly; others take kDraws samples and check bounds, coverage and evenness within a tolerance.
 * Every draw advances the generator's state, so the order of calls matters wherever sequences are
 * compared. The last test ties the facade to RandomGenerator by saving, restoring and reseeding
 * the shared state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/math/RandomGenerator.h"

using namespace Engine;

namespace {

constexpr int kDraws = 20000;

// Takes the generator by reference, so a second call continues the sequence instead of repeating
// it.
std::vector<float> Values(RandomGenerator& generator, int count) {
    std::vector<float> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(generator.Value());
    }
    return values;
}

TEST(RandomGenerator, SameSeedGivesTheSameSequenceAndReseedingRestartsIt) {
    RandomGenerator a(42);
    RandomGenerator b(42);
    RandomGenerator other(43);
    const std::vector<float> first = Values(a, 100);

    EXPECT_EQ(first, Values(b, 100));
    EXPECT_NE(first, Values(other, 100));
    // By now a has moved on by 100 draws; only reseeding brings back the first value.
    a.InitState(42);
    EXPECT_EQ(first, Values(a, 100));
}

// Pinned outputs: a change of algorithm would silently change every seeded game and replay.
TEST(RandomGenerator, SequenceForAFixedSeedNeverChanges) {
    RandomGenerator generator(12345);
    // A braced list evaluates its elements left to right, so the four draws happen in the written
    // order, which the pinned values depend on.
    const std::vector<int> draws = {generator.Range(0, 1000), generator.Range(0, 1000),
                                    generator.Range(0, 1000), generator.Range(-50, 50)};
    EXPECT_THAT(draws, testing::ElementsAre(192, 979, 861, -41));
}

TEST(RandomGenerator, ValueStaysWithinZeroAndOneAndCoversTheInterval) {
    RandomGenerator generator(7);
    // Both trackers start at the opposite end, so the draws pull them apart.
    float low = 1.0f;
    float high = 0.0f;
    double sum = 0.0;
    for (int i = 0; i < kDraws; ++i) {
        const float value = generator.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        low = std::min(low, value);
        high = std::max(high, value);
        sum += value;
    }
    // About 20 of 20000 uniform draws fall below 0.001, so missing that strip means a gap in the
    // output. The mean of that many draws has a standard deviation near 0.002, a fifth of the
    // tolerance below.
    EXPECT_LT(low, 0.001f);
    EXPECT_GT(high, 0.999f);
    EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
}

// Hitting an end by chance takes about ten million draws, so these states are built to make the
// next output all ones (xorshift's last step inverted) and all zeros.
TEST(RandomGenerator, ValueCanReachBothEndsExactly) {
    RandomGenerator generator(1);
    // With a zero first word only the last word matters: 0xFFFFE000 ^ (0xFFFFE000 >> 19) is
    // 0xFFFFE000 ^ 0x1FFF, which is 0xFFFFFFFF. The 1 keeps the second state below from being all
    // zeros, which SetState refuses.
    generator.SetState({{0u, 1u, 0u, 0xFFFFE000u}});
    EXPECT_EQ(generator.Value(), 1.0f);
    generator.SetState({{0u, 1u, 0u, 0u}});
    EXPECT_EQ(generator.Value(), 0.0f);
}

TEST(RandomGenerator, IntRangeNeverReturnsTheExclusiveBoundAndReachesEveryOtherValue) {
    struct Case {
        int a, b, lowest, highest;
    };
    // The first bound is inclusive and the second exclusive even when they are reversed: Range(5,
    // 1) gives 2 to 5, and Range(10, 9) can only give 10.
    const Case cases[] = {{0, 6, 0, 5}, {-3, 3, -3, 2}, {5, 1, 2, 5}, {0, 1, 0, 0}, {10, 9, 10, 10}};
    RandomGenerator generator(99);
    for (const Case& c : cases) {
        std::map<int, int> seen;
        for (int i = 0; i < kDraws; ++i) {
            ++seen[generator.Range(c.a, c.b)];
        }
        EXPECT_EQ(seen.begin()->first, c.lowest) << c.a << ".." << c.b;
        EXPECT_EQ(seen.rbegin()->first, c.highest) << c.a << ".." << c.b;
        // Once both ends match, the number of distinct values proves there is no gap: -3 to 2 must
        // give 6 keys.
        EXPECT_EQ(static_cast<int>(seen.size()), c.highest - c.lowest + 1) << c.a << ".." << c.b;
        // For six values this is about 3333 hits each, give or take 333, over six standard
        // deviations.
        const double expected = static_cast<double>(kDraws) / static_cast<double>(seen.size());
        for (const auto& [value, count] : seen) {
            EXPECT_NEAR(count, expected, expected * 0.1) << value << " in " << c.a << ".." << c.b;
        }
    }
}

TEST(RandomGenerator, IntRangeWithEqualBoundsReturnsThatBound) {
    RandomGenerator generator(3);
    // With an exclusive upper bound this range would be empty; the bound itself is returned
    // instead.
    EXPECT_EQ(generator.Range(4, 4), 4);
    EXPECT_EQ(generator.Range(-9, -9), -9);
}

TEST(RandomGenerator, IntRangeSpanningTheWholeIntRangeStaysInside) {
    RandomGenerator generator(5);
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    bool sawNegative = false;
    bool sawPositive = false;
    for (int i = 0; i < 100; ++i) {
        // The width here is 4294967295, which does not fit in an int, so a signed subtraction of
        // the bounds would overflow.
        const int value = generator.Range(kMin, kMax);
        EXPECT_LT(value, kMax);
        sawNegative = sawNegative || value < 0;
        sawPositive = sawPositive || value > 0;
        EXPECT_GT(generator.Range(kMax, kMin), kMin);
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(RandomGenerator, FloatRangeStaysBetweenItsBoundsInEitherOrder) {
    RandomGenerator generator(11);
    // Both float bounds are inclusive. The last pair spans sixteen orders of magnitude, where
    // rounding could push a result just past an end.
    for (const auto& [a, b] : {std::pair{-2.0f, 3.0f}, std::pair{3.0f, -2.0f}, std::pair{1e-8f, 1e8f}}) {
        const float low = std::min(a, b);
        const float high = std::max(a, b);
        for (int i = 0; i < kDraws; ++i) {
            const float value = generator.Range(a, b);
            ASSERT_GE(value, low);
            ASSERT_LE(value, high);
        }
    }
    EXPECT_EQ(generator.Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomGenerator, PointsInsideAndOnTheUnitShapesHaveTheRightLengths) {
    RandomGenerator generator(21);
    float longestInCircle = 0.0f;
    float longestInSphere = 0.0f;
    for (int i = 0; i < kDraws; ++i) {
        const Vector2 inCircle = generator.InsideUnitCircle();
        const Vector3 inSphere = generator.InsideUnitSphere();
        const Vector3 onSphere = generator.OnUnitSphere();
        const Quaternion rotation = generator.Rotation();
        ASSERT_LE(glm::length(inCircle), 1.0f + 1e-6f);
        ASSERT_LE(Mathf::Magnitude(inSphere), 1.0f + 1e-6f);
        ASSERT_NEAR(Mathf::Magnitude(onSphere), 1.0f, 1e-5f);
        ASSERT_NEAR(glm::length(rotation), 1.0f, 1e-5f);
        longestInCircle = std::max(longestInCircle, glm::length(inCircle));
        longestInSphere = std::max(longestInSphere, Mathf::Magnitude(inSphere));
    }
    // For points uniform over the disc, about 2% lie beyond radius 0.99; for the ball, about 6%
    // lie beyond 0.98. Some 400 and 1200 hits are expected.
    EXPECT_GT(longestInCircle, 0.99f);
    EXPECT_GT(longestInSphere, 0.98f);
}

// Uniform directions: each octant of the sphere gets about an eighth of the points, and a rotated
// forward vector does the same, which a biased rotation (say, one from uniform Euler angles) would not.
TEST(RandomGenerator, DirectionsAndRotationsSpreadEvenlyOverTheSphere) {
    RandomGenerator generator(8);
    // Each positive axis sets one bit, so the index runs from 0 to 7: signs (-, +, -) give 2.
    const auto octant = [](Vector3 v) { return (v.x > 0 ? 1 : 0) + (v.y > 0 ? 2 : 0) + (v.z > 0 ? 4 : 0); };
    std::vector<int> directions(8, 0);
    std::vector<int> rotated(8, 0);
    for (int i = 0; i < kDraws; ++i) {
        ++directions[octant(generator.OnUnitSphere())];
        ++rotated[octant(Mathf::Rotate(generator.Rotation(), Vector3(0.3f, 0.5f, 0.8f)))];
    }
    for (int i = 0; i < 8; ++i) {
        // 2500 points are expected per octant and 250 either way are allowed, about five standard
        // deviations.
        EXPECT_NEAR(directions[i], kDraws / 8, kDraws / 80) << "octant " << i;
        EXPECT_NEAR(rotated[i], kDraws / 8, kDraws / 80) << "octant " << i;
    }
}

TEST(RandomGenerator, AllZeroStateIsRefused) {
    RandomGenerator generator(1);
    // Xorshift only shifts and xors its state, so from all zeros it would produce zeros forever.
    EXPECT_THROW(generator.SetState(RandomGenerator::State{}), std::logic_error);
}

TEST(Random, SavedStateResumesTheSameSequence) {
    Random::InitState(2024);
    const RandomGenerator::State saved = Random::State();
    // Mixes all three kinds of draw, so the restored state must reproduce each of them in the same
    // order.
    const std::vector<float> first = {Random::Value(), Random::Range(0.0f, 10.0f),
                                      static_cast<float>(Random::Range(0, 100))};

    Random::SetState(saved);
    const std::vector<float> again = {Random::Value(), Random::Range(0.0f, 10.0f),
                                      static_cast<float>(Random::Range(0, 100))};
    EXPECT_EQ(first, again);

    Random::InitState(2024);
    EXPECT_EQ(Random::State(), saved);
    RandomGenerator same(2024);
    EXPECT_EQ(Random::Value(), same.Value());
}

}  // namespace

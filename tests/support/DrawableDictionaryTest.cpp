/*
 * Checks a serialisable int-to-float map and the converter between colours and packed integers.
 * The map works without backing storage until its first write, and it passes through a pair of key
 * and value arrays when saved and loaded: OnBeforeSerialize fills them, OnAfterDeserialize pours
 * them back. The colour cases fix the byte order, the rounding and the clamping in both
 * directions.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "game/support/DrawableDictionary.h"

using Voral::Utility::DrawableDictionary;
using Map = DrawableDictionary::DDIntFloat;

namespace {

TEST(DrawableDictionaryTest, AnAbsentMapAnswersEmptyAndIsMadeByTheFirstWrite) {
    Map map;
    float value = 9.0f;
    EXPECT_EQ(map.Count(), 0u);
    EXPECT_FALSE(map.ContainsKey(1));
    EXPECT_FALSE(map.Remove(1));
    EXPECT_FALSE(map.TryGetValue(1, value));
    // A miss overwrites the output with 0, so the 9 put there beforehand does not survive. Get
    // reports the same miss by throwing.
    EXPECT_EQ(value, 0.0f);
    EXPECT_THROW(map.Get(1), std::out_of_range);
    map.Clear();

    map.Add(1, 0.5f);
    // Add refuses a key that is already present, whereas Set replaces its value.
    EXPECT_THROW(map.Add(1, 0.75f), std::invalid_argument);
    map.Set(1, 0.75f);
    EXPECT_EQ(map.Get(1), 0.75f);
    EXPECT_EQ(map.Keys(), std::vector<int>{1});
}

TEST(DrawableDictionaryTest, StoringMirrorsTheMapIntoArraysAndAnEmptyMapIntoNone) {
    Map map;
    map.OnBeforeSerialize();
    EXPECT_FALSE(map.StoredKeys());
    EXPECT_FALSE(map.StoredValues());
    map.Set(3, 0.25f);
    map.OnBeforeSerialize();
    ASSERT_TRUE(map.StoredKeys() && map.StoredValues());
    EXPECT_EQ(*map.StoredKeys(), std::vector<int>{3});
    EXPECT_EQ(*map.StoredValues(), std::vector<float>{0.25f});
}

TEST(DrawableDictionaryTest, LoadingPoursTheArraysInTheLaterOfARepeatedKeyAndTheDefaultForAMissingValue) {
    Map map;
    map.Set(7, 1.0f);
    // Pairs are taken by position: key 1 gets 0.5, key 2 gets 0.25, and the repeated key 1 has no
    // third value, so it ends as 0. Two entries remain.
    map.SetStored(std::vector<int>{1, 2, 1}, std::vector<float>{0.5f, 0.25f});
    map.OnAfterDeserialize();
    EXPECT_EQ(map.Count(), 2u);
    EXPECT_EQ(map.Get(1), 0.0f);
    EXPECT_EQ(map.Get(2), 0.25f);
    // Loading consumes the arrays, which is why the second call below finds none and changes
    // nothing.
    EXPECT_FALSE(map.StoredKeys());

    // No arrays: the map stays as it was.
    map.OnAfterDeserialize();
    EXPECT_EQ(map.Count(), 2u);
}

// The colour is given as red, green, blue, alpha, while the packed form puts alpha in the top
// byte. Full alpha therefore sets the sign bit and the result is negative.
struct ColourCase {
    Engine::Color color;
    std::int32_t packed;
};

class ConverterCases : public testing::TestWithParam<ColourCase> {};

// A channel is scaled by 255 and rounded: 0.5 gives 127.5, hence 128. Red sits 16 bits up and blue
// in the lowest byte.
TEST_P(ConverterCases, PacksAlphaRedGreenBlueInUnsignedArithmetic) {
    const ColourCase& c = GetParam();
    EXPECT_EQ(DrawableDictionary::Converter::ToInt(c.color), c.packed);
}

INSTANTIATE_TEST_SUITE_P(Colours, ConverterCases,
                         testing::Values(ColourCase{{1.0f, 1.0f, 1.0f, 1.0f}, -1},
                                         ColourCase{{0.0f, 0.0f, 0.0f, 1.0f}, -16777216},
                                         ColourCase{{0.5f, 0.0f, 0.0f, 0.0f}, 128 << 16},
                                         ColourCase{{0.0f, 0.0f, 0.5f, 0.0f}, 128},
                                         // Channels out of range are clamped, not wrapped into the next byte.
                                         ColourCase{{2.0f, -1.0f, 0.0f, 0.0f}, 255 << 16}));

TEST(ConverterTest, UnpacksAllBitsSetAsOpaqueWhite) {
    const Engine::Color white = DrawableDictionary::Converter::ToColor(-1);
    EXPECT_EQ(white.r, 1.0f);
    EXPECT_EQ(white.g, 1.0f);
    EXPECT_EQ(white.b, 1.0f);
    EXPECT_EQ(white.a, 1.0f);
    // Only the green byte is set, so green reads 128/255 and alpha is 0.
    const Engine::Color back = DrawableDictionary::Converter::ToColor(128 << 8);
    EXPECT_FLOAT_EQ(back.g, 128.0f / 255.0f);
    EXPECT_EQ(back.a, 0.0f);
}

}  // namespace

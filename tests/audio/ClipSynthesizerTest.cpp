/*
 * Checks the sounds that are made up from a clip's name when there is nothing but a name and a
 * length. Words in the name select a recipe, and the samples then depend on the name, the length
 * and the sample rate alone. The tests look at recipe, sample count, loudness and soft edges, and
 * make sure the game's own random sequence does not move.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/ClipSynthesizer.h"
#include "engine/math/Random.h"

using Engine::ClipSynthesizer;
using Recipe = ClipSynthesizer::Recipe;

namespace {

// Root mean square of the samples. The vector must not be empty, since the sum is divided by its
// size.
double Loudness(const std::vector<float>& samples) {
    double sum = 0.0;
    for (const float sample : samples) {
        sum += static_cast<double>(sample) * sample;
    }
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

struct RecipeCase {
    const char* name;
    Recipe recipe;
};

class ClipRecipes : public testing::TestWithParam<RecipeCase> {};

TEST_P(ClipRecipes, WordsInTheNamePickTheSoundAndItIsAudibleAndWithinRange) {
    EXPECT_EQ(ClipSynthesizer::RecipeFor(GetParam().name), GetParam().recipe);
    const std::vector<float> samples = ClipSynthesizer::Synthesize(GetParam().name, 0.3f, 22050);
    // 0.3 seconds at 22050 samples a second make 6615.
    EXPECT_EQ(samples.size(), 6615u);
    EXPECT_GT(Loudness(samples), 0.01);
    for (const float sample : samples) {
        // Stops at the first sample out of range instead of reporting thousands.
        ASSERT_LE(std::abs(sample), 1.0f);
    }
    EXPECT_LT(std::abs(samples.front()), 0.01f) << "no click at the start";
    EXPECT_LT(std::abs(samples.back()), 0.05f) << "no click at the end";
}

INSTANTIATE_TEST_SUITE_P(
    Names, ClipRecipes,
    testing::Values(RecipeCase{"BigExplosion", Recipe::Explosion}, RecipeCase{"coin_pickup", Recipe::Coin},
                    RecipeCase{"ButtonClick", Recipe::Click}, RecipeCase{"splash", Recipe::Splash},
                    RecipeCase{"Shoot", Recipe::Shot}, RecipeCase{"raft_hit", Recipe::Hit},
                    RecipeCase{"Victory", Recipe::Win}, RecipeCase{"GameOver", Recipe::Lose},
                    RecipeCase{"horn", Recipe::Tone}));

TEST(ClipSynthesizer, TheSameNameAlwaysSoundsTheSameAndTheGamesRandomSequenceIsUntouched) {
    Engine::Random::InitState(5);
    // This is the first value after seeding with 5. The generator is then seeded again, and if any
    // synthesis drew from it, the last check would see a later value.
    const float expected = Engine::Random::Value();
    Engine::Random::InitState(5);
    const std::vector<float> first = ClipSynthesizer::Synthesize("explosion", 0.2f, 8000);
    EXPECT_EQ(ClipSynthesizer::Synthesize("explosion", 0.2f, 8000), first);
    EXPECT_NE(ClipSynthesizer::Synthesize("explosion2", 0.2f, 8000), first);
    EXPECT_FLOAT_EQ(Engine::Random::Value(), expected);
}

TEST(ClipSynthesizer, LengthsAreKeptWithinLimitsAndAClipWithoutOneGetsTheDefault) {
    // At 1000 samples a second the counts read as milliseconds: no length gives the default of 0.4
    // seconds, 0.001 is raised to 0.02 and 60 is cut to 10.
    EXPECT_EQ(ClipSynthesizer::Synthesize("tick", 0.0f, 1000).size(), 400u);
    EXPECT_EQ(ClipSynthesizer::Synthesize("tick", 0.001f, 1000).size(), 20u);
    EXPECT_EQ(ClipSynthesizer::Synthesize("tick", 60.0f, 1000).size(), 10000u);
}

}  // namespace

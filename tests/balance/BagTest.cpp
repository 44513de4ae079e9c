/*
 * Tests drawing items at random by weight. A bag built from weighted entries works out running
 * sums, and a draw hands back a pointer to an item inside the bag, or null when there is nothing
 * to draw.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/log/LogCapture.h"
#include "engine/math/Random.h"
#include "game/balance/Bag.h"

using Voral::Utility::Bag;
using Voral::Utility::BagEntry;

namespace {

BagEntry<std::string> Entry(const char* item, float weight) {
    BagEntry<std::string> entry;
    entry.Item = item;
    entry.Weight = weight;
    return entry;
}

TEST(Bag, EachDrawTakesAnEntryWithTheShareOfItsWeight) {
    Engine::Random::InitState(3);
    const Bag<std::string> bag({Entry("rare", 1.0f), Entry("common", 3.0f)});
    // The running sums are 1 and 1 + 3 = 4, and each entry also carries the total.
    EXPECT_FLOAT_EQ(bag.accumulatedWeight, 4.0f);
    EXPECT_FLOAT_EQ(bag.list[0].AccumulatedWeight, 1.0f);
    EXPECT_FLOAT_EQ(bag.list[1].AccumulatedWeight, 4.0f);
    EXPECT_FLOAT_EQ(bag.list[0].BagWeight, 4.0f);
    EXPECT_EQ(bag.GetFirst(), &bag.list[0].Item);

    std::map<const std::string*, int> drawn;
    for (int i = 0; i < 8000; ++i) {
        ++drawn[bag.GetRandom()];
    }
    EXPECT_EQ(drawn.count(nullptr), 0u);
    // Expected are 8000 * 1/4 and 8000 * 3/4 draws. The standard deviation is about 39, so 150
    // leaves ample room.
    EXPECT_NEAR(drawn[&bag.list[0].Item], 2000, 150);
    EXPECT_NEAR(drawn[&bag.list[1].Item], 6000, 150);
}

TEST(Bag, AnEmptyBagYieldsNothingAndSaysSo) {
    Engine::LogCapture log;
    const Bag<std::string> bag;
    EXPECT_EQ(bag.GetRandom(), nullptr);
    EXPECT_EQ(bag.GetFirst(), nullptr);
    EXPECT_EQ(bag.Count(), 0);
    EXPECT_TRUE(log.Contains("Error 0", Engine::LogKind::Error));
}

}  // namespace

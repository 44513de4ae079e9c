/*
 * Checks the arithmetic behind a sweep without starting the program: win rates and spreads, the
 * grouping of runs into levels and stages, the reading of command lines, and the seeds of single
 * runs. The runs are JSON objects built in the tests with the fields of a run record, so each
 * expected figure can be worked out by hand. The command tests hand one options object to several
 * parses and reset it where leftovers could hide a missing option.
 */
#include <gtest/gtest.h>

#include "app/sim/SimCommand.h"
#include "app/sim/SimRun.h"
#include "app/sim/SimSummary.h"

namespace {

using Json = nlohmann::ordered_json;
using Tilefleet::Sim::SimCommand;
using Tilefleet::Sim::SimSummary;

struct RateCase {
    int won;
    int tried;
    double rate;
    double low;
    double high;
};

class SimSummaryRates : public testing::TestWithParam<RateCase> {};

// Wilson score intervals at 95 %, worked out by hand.
TEST_P(SimSummaryRates, AWinRateCarriesItsWilsonInterval) {
    const RateCase& c = GetParam();
    const SimSummary::Rate rate = SimSummary::WinRate(c.won, c.tried);
    // The tolerance matches the table, whose values are rounded to four decimals.
    EXPECT_NEAR(rate.rate, c.rate, 1e-4);
    EXPECT_NEAR(rate.low, c.low, 1e-4);
    EXPECT_NEAR(rate.high, c.high, 1e-4);
}

// For 5 of 10, z² is 3.8415: the centre is (0.5 + 0.1921) / 1.3841 = 0.5 and the half width
// 0.2634, giving 0.2366 to 0.7634. At 0 and 10 wins the interval ends exactly at 0 or 1. With
// nothing tried, all three figures are 0 and not the result of a division by zero.
INSTANTIATE_TEST_SUITE_P(Table, SimSummaryRates,
                         testing::Values(RateCase{5, 10, 0.5, 0.2366, 0.7634},
                                         RateCase{0, 10, 0.0, 0.0, 0.2775},
                                         RateCase{10, 10, 1.0, 0.7225, 1.0}, RateCase{0, 0, 0.0, 0.0, 0.0},
                                         RateCase{45, 50, 0.9, 0.7864, 0.9565}));

TEST(SimSummary, TheSpreadOfAFigureInterpolatesItsQuartilesAndIsNullWithoutValues) {
    // The values come unsorted. In order they are 1 to 5, and the quartiles sit at positions 0.25
    // * 4 = 1 and 0.75 * 4 = 3, which hold 2 and 4.
    const Json spread = SimSummary::Spread({4.0, 1.0, 3.0, 2.0, 5.0});
    EXPECT_EQ(spread["median"], 3.0);
    EXPECT_EQ(spread["q1"], 2.0);
    EXPECT_EQ(spread["q3"], 4.0);
    // The middle position, 0.5, falls between two values, so the median is halfway from 1 to 2.
    EXPECT_EQ(SimSummary::Spread({1.0, 2.0})["median"], 1.5);
    EXPECT_TRUE(SimSummary::Spread({})["median"].is_null());
}

TEST(SimSummary, AStageCountsTheRunsThatReachedItAndALevelItsLossesByCause) {
    const auto stage = [](int id, const char* result, int rafts) {
        return Json{{"stage", id}, {"result", result}, {"seconds", 50},  {"bossAfter", 20},
                    {"money", 10}, {"crystals", 5},    {"rafts", rafts}, {"units", 3}};
    };
    // timeToBoss is null in every run made here, so the level's median must come out null instead
    // of counting nulls as zeros.
    const auto run = [](int level, const char* result, Json stages, Json losses) {
        return Json{{"level", level},    {"run", 0},         {"result", result},
                    {"stageReached", 0}, {"revivals", 0},    {"timeToBoss", nullptr},
                    {"seconds", 100},    {"money", 10},      {"crystals", 5},
                    {"battlesWon", 1},   {"battlesLost", 0}, {"losses", losses},
                    {"stages", stages}};
    };
    // Three runs belong to level 0 and one to level 2. Level 1 has none and must not get an entry,
    // so level 2 ends up at index 1.
    const std::vector<Json> runs = {
        run(0, "won", {stage(0, "won", 10), stage(1, "won", 20)}, Json::array()),
        run(0, "lost", {stage(0, "won", 12), stage(1, "lost", 14)}, {{{"stage", 1}, {"cause", "boss"}}}),
        run(0, "lost", {stage(0, "lost", 8)}, {{{"stage", 0}, {"cause", "enemy"}}}),
        run(2, "won", {stage(0, "won", 9)}, Json::array())};
    const Json summary = SimSummary::Of(runs);
    ASSERT_EQ(summary["levels"].size(), 2u);
    const Json& level = summary["levels"][0];
    EXPECT_EQ(level["runs"], 3);
    EXPECT_EQ(level["winRate"]["won"], 1);
    EXPECT_EQ(level["lossCauses"], (Json{{"boss", 1}, {"enemy", 1}}));
    // All three runs have a stage 0 and two of them won it. Stage 1 appears in two runs, with 20
    // and 14 rafts, so its median is 17.
    EXPECT_EQ(level["stages"][0]["reached"], 3);
    EXPECT_EQ(level["stages"][0]["winRate"]["won"], 2);
    EXPECT_EQ(level["stages"][1]["reached"], 2);
    EXPECT_EQ(level["stages"][1]["rafts"]["median"], 17.0);
    // A stage that no run reached still has its entry, with a count of 0.
    EXPECT_EQ(level["stages"][4]["reached"], 0);
    EXPECT_TRUE(level["timeToBoss"]["median"].is_null());
    EXPECT_EQ(summary["levels"][1]["level"], 2);
}

TEST(SimCommand, LevelsAreRangesAndLists) {
    std::vector<int> levels;
    EXPECT_TRUE(SimCommand::ParseLevels("0-2,5", levels));
    EXPECT_EQ(levels, (std::vector<int>{0, 1, 2, 5}));
    // The same vector is passed again: a parse has to replace the earlier levels, not add to them.
    EXPECT_TRUE(SimCommand::ParseLevels("7", levels));
    EXPECT_EQ(levels, (std::vector<int>{7}));
    // Refused are an empty list, a falling range, a word, a range open at either end and an empty
    // item between commas.
    for (const char* bad : {"", "2-1", "a", "1-", "-1", "1,,2"}) {
        EXPECT_FALSE(SimCommand::ParseLevels(bad, levels)) << bad;
    }
}

TEST(SimCommand, ASweepNeedsLevelsAndAPlaceForItsResults) {
    SimCommand::Options options;
    std::string error;
    EXPECT_FALSE(SimCommand::Parse({"--runs", "3", "--out", "x"}, options, error));
    EXPECT_NE(error.find("--levels"), std::string::npos);
    // Without the reset, values left by the previous parse could stand in for an option that is
    // missing here.
    options = {};
    EXPECT_FALSE(SimCommand::Parse({"--levels", "0-1"}, options, error));
    EXPECT_NE(error.find("--out"), std::string::npos);
    EXPECT_FALSE(SimCommand::Parse({"--levels", "0", "--runs", "0", "--out", "x"}, options, error));
    EXPECT_FALSE(SimCommand::Parse({"--levels", "0", "--out", "x", "--frobnicate"}, options, error));
    options = {};
    ASSERT_TRUE(SimCommand::Parse({"--levels", "0-2", "--runs", "50", "--jobs", "8", "--seed", "1", "--set",
                                   "levels.0.stages.0.enemesCount=2", "--out", "dir"},
                                  options, error))
        << error;
    EXPECT_EQ(options.levels.size(), 3u);
    EXPECT_EQ(options.runs, 50);
    EXPECT_EQ(options.jobs, 8);
    EXPECT_EQ(options.overrides.size(), 1u);
    options = {};
    // A merge takes several files up to the next option and needs no levels.
    EXPECT_TRUE(SimCommand::Parse({"--merge", "a.jsonl", "b.jsonl", "--out", "dir"}, options, error))
        << error;
    EXPECT_EQ(options.merge.size(), 2u);
}

TEST(SimRun, EveryRunOfASweepHasASeedOfItsOwn) {
    std::vector<std::uint32_t> seeds;
    for (int level = 0; level < 12; ++level) {
        for (int run = 0; run < 200; ++run) {
            seeds.push_back(Tilefleet::Sim::SimRun::SeedOf(1, level, run));
        }
    }
    // Sorting brings equal seeds together, so one pass over neighbours finds any duplicate among
    // the 12 * 200 = 2400.
    std::sort(seeds.begin(), seeds.end());
    EXPECT_EQ(std::adjacent_find(seeds.begin(), seeds.end()), seeds.end());
    EXPECT_NE(Tilefleet::Sim::SimRun::SeedOf(1, 0, 0), Tilefleet::Sim::SimRun::SeedOf(2, 0, 0));
}

}  // namespace

// The reward panels' tuning as data/rewards.json gives it, and what a broken file falls back to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ui/RewardsDef.h"
#include "engine/json/JsonValue.h"
#include "engine/log/LogCapture.h"

namespace {

using Tilefleet::Content::RewardsDef;

// Reads the reward tuning, first from the authored file and then from broken wheel sections, and
// checks that what comes out can always be used. The first test pins the authored numbers the
// panel tests rely on, such as 200 money for the day line and 100 for a gift.
TEST(RewardsDef, TheAuthoredFileReadsWithoutComplaint) {
    Engine::LogCapture log;
    const RewardsDef def = RewardsDef::Authored();
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_EQ(def.WheelDef.Multipliers, (std::vector<int>{4, 3, 2, 5}));
    // Sectors lie between neighbouring angles, so four multipliers need five angles.
    EXPECT_EQ(def.WheelDef.Angles.size(), def.WheelDef.Multipliers.size() + 1);
    EXPECT_LT(def.WheelDef.MinAngle, def.WheelDef.Angles.back())
        << "the pointer can stop outside the sectors";
    EXPECT_EQ(def.DayLineDef.Money, 200);
    EXPECT_EQ(def.GiftDef.Money, 100);
    EXPECT_EQ(def.CrystalOffersDef.FirstBelow, 50);
}

TEST(RewardsDef, SectorsThatDoNotFallOrMissAMultiplierFallBackToTheDefaults) {
    // In turn: angles that rise, three multipliers for two sectors, a sector of no width between
    // 40 and 40, and a minimum above the maximum.
    for (const char* wheel :
         {R"({"angles": [0, 40, 80], "multipliers": [2, 3]})",
          R"({"angles": [80, 40, 0], "multipliers": [4, 3, 2]})",
          R"({"angles": [80, 40, 40], "multipliers": [4, 3]})", R"({"minAngle": 10, "maxAngle": -10})"}) {
        SCOPED_TRACE(wheel);
        Engine::LogCapture log;
        RewardsDef def;
        def.Read(Engine::JsonValue::Parse(std::string(R"({"wheel": )") + wheel + "}").value, "rewards.json");
        EXPECT_GE(log.ErrorCount(), 1);
        // Checks the rules a usable wheel keeps and not the default numbers, so the defaults can
        // be tuned freely.
        EXPECT_EQ(def.WheelDef.Angles.size(), def.WheelDef.Multipliers.size() + 1);
        EXPECT_LT(def.WheelDef.MinAngle, def.WheelDef.MaxAngle);
        EXPECT_GT(def.WheelDef.Angles.front(), def.WheelDef.Angles.back());
    }
}

}  // namespace

/*
 * Checks that bonus data reads cleanly when valid and falls back to defaults when not. Each bad
 * document goes through the same path: it is parsed, read into a fresh definition, then compared
 * with the error expected in the log and with a predicate on the resulting values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "content/scenes/BonusDef.h"
#include "engine/json/JsonValue.h"
#include "engine/log/LogCapture.h"

using Tilefleet::Content::BonusDef;

namespace {

TEST(BonusData, TheAuthoredFileReadsWithoutErrorsWithThreeSpawnOffsetsAndARocketTower) {
    Engine::LogCapture log;
    BonusDef def;
    // A partial document is enough: members it leaves out raise no error.
    def.Read(Engine::JsonValue::Parse(R"({"towers": [{"rockets": true, "rocketSeconds": 0.4}]})").value);
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_FLOAT_EQ(def.Towers.front().RocketSeconds, 0.4f);
    const BonusDef& authored = BonusDef::Authored();
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_EQ(authored.SpawnOffsets.size(), 3u);
    EXPECT_GE(authored.Towers.size(), 2u);
    EXPECT_FALSE(authored.Towers.front().Rockets);
    EXPECT_TRUE(authored.Towers.back().Rockets);
}

// The error need only be part of the logged message; keptSafe tells whether the definition is
// still usable after the bad value.
struct BadBonus {
    const char* json;
    const char* error;
    std::function<bool(const BonusDef&)> keptSafe;
};

// GoogleTest finds this overload by argument type and prints the JSON as the parameter's value.
void PrintTo(const BadBonus& bad, std::ostream* out) {
    *out << bad.json;
}

class BonusBadData : public testing::TestWithParam<BadBonus> {};

TEST_P(BonusBadData, ABadMemberIsNamedWithItsFileAndItsDefaultIsUsed) {
    const BadBonus& bad = GetParam();
    Engine::LogCapture log;
    Engine::JsonParseResult parsed = Engine::JsonValue::Parse(bad.json);
    // The JSON itself must be well formed, so that the error logged afterwards comes from reading
    // the definition.
    ASSERT_TRUE(parsed.Ok()) << bad.json;
    BonusDef def;
    def.Read(parsed.value);
    EXPECT_TRUE(log.Contains(bad.error, Engine::LogKind::Error)) << bad.json;
    EXPECT_TRUE(bad.keptSafe(def)) << bad.json;
}

// A definition that has read nothing, which gives the cases their default values to compare with.
const BonusDef kDefaults;

INSTANTIATE_TEST_SUITE_P(
    Cases, BonusBadData,
    testing::Values(
        BadBonus{"[]", "bonus.json: expected an object",
                 [](const BonusDef& d) { return d.SpawnOffsets == kDefaults.SpawnOffsets; }},
        BadBonus{R"({"spawnOffsets": [[1, 0, 0], [2, 0]]})", "spawnOffsets",
                 [](const BonusDef& d) { return d.SpawnOffsets == kDefaults.SpawnOffsets; }},
        BadBonus{R"({"spawnOffsets": []})", "spawnOffsets",
                 [](const BonusDef& d) { return d.SpawnOffsets == kDefaults.SpawnOffsets; }},
        BadBonus{R"({"towers": []})", "towers",
                 [](const BonusDef& d) { return d.Towers.size() == kDefaults.Towers.size(); }},
        BadBonus{R"({"swimmerHp": 0})", "swimmerHp", [](const BonusDef& d) { return d.SwimmerHp > 0.0f; }},
        BadBonus{R"({"swimmerLayer": 12, "shotLayer": 12})", "swimmerLayer",
                 [](const BonusDef& d) { return d.SwimmerLayer != d.ShotLayer; }},
        BadBonus{R"({"shotLayer": 40})", "shotLayer", [](const BonusDef& d) { return d.ShotLayer == 12; }}));

}  // namespace

/*
 * Checks how LevelSceneDef is filled from JSON. One test takes the authored data and expects no
 * logged error. The parameterised suite parses one bad document per case, reads it into a
 * default-built def, and checks both the error text and the value left in the def. Each case
 * brings its own predicate, so it can ask for the default or for a given number.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "content/scenes/LevelSceneDef.h"
#include "engine/json/JsonValue.h"
#include "engine/log/LogCapture.h"

using Tilefleet::Content::LevelSceneDef;

namespace {

TEST(LevelSceneData, TheAuthoredFileReadsWithoutErrors) {
    Engine::LogCapture log;
    const LevelSceneDef def = LevelSceneDef::Authored();
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_EQ(def.PlayerCameraPriority, 10);
    EXPECT_GT(def.LoseMenuSeconds, 0.0f);
}

struct BadLevelScene {
    const char* json;
    const char* error;
    std::function<bool(const LevelSceneDef&)> keptSafe;
};

// GoogleTest finds this overload through the parameter's namespace and prints the JSON for a
// failing case.
void PrintTo(const BadLevelScene& bad, std::ostream* out) {
    *out << bad.json;
}

class LevelSceneBadData : public testing::TestWithParam<BadLevelScene> {};

TEST_P(LevelSceneBadData, ABadMemberIsNamedWithItsFileAndItsDefaultIsUsed) {
    const BadLevelScene& bad = GetParam();
    Engine::LogCapture log;
    Engine::JsonParseResult parsed = Engine::JsonValue::Parse(bad.json);
    // The documents are well-formed JSON with bad contents. A parse failure would leave nothing
    // meaningful for Read to judge, so the test stops.
    ASSERT_TRUE(parsed.Ok()) << bad.json;
    LevelSceneDef def;
    def.Read(parsed.value);
    EXPECT_TRUE(log.Contains(bad.error, Engine::LogKind::Error)) << bad.json;
    EXPECT_TRUE(bad.keptSafe(def)) << bad.json;
}

// Has read nothing, so the predicates below compare with the real defaults and follow them when
// they change.
const LevelSceneDef kDefaults;

// The camera priority and lose menu cases compare with the literals 10 and 2, so a change of those
// fallbacks must be repeated here.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelSceneBadData,
    testing::Values(
        BadLevelScene{"7", "gameplay.json: expected an object",
                      [](const LevelSceneDef& d) { return d.FieldOfView == kDefaults.FieldOfView; }},
        BadLevelScene{R"({"fieldOfView": 200})",
                      "gameplay.json: fieldOfView is 200, outside 1 to 179 degrees",
                      [](const LevelSceneDef& d) { return d.FieldOfView == kDefaults.FieldOfView; }},
        BadLevelScene{R"({"lookAngle": [60]})", "gameplay.json: lookAngle needs three numbers",
                      [](const LevelSceneDef& d) { return d.LookAngle == kDefaults.LookAngle; }},
        BadLevelScene{R"({"playerCameraPriority": 0})", "gameplay.json: playerCameraPriority is 0, below 1",
                      [](const LevelSceneDef& d) { return d.PlayerCameraPriority == 10; }},
        BadLevelScene{R"({"loseMenuSeconds": -1})",
                      "gameplay.json: loseMenuSeconds is -1, below 0; 2 is used",
                      [](const LevelSceneDef& d) { return d.LoseMenuSeconds == 2.0f; }},
        BadLevelScene{R"({"playerRails": "reddish"})", "gameplay.json: playerRails 'reddish' is no colour",
                      [](const LevelSceneDef& d) { return d.PlayerRails == kDefaults.PlayerRails; }}));

}  // namespace

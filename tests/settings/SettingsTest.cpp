/*
 * Checks that settings are read from JSON text by dotted path and that bad input is answered
 * without throwing. Parsing fills a Settings object or returns false with a message, and the typed
 * getters then fall back to a default when a value is absent or has the wrong type.
 */
#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/settings/Settings.h"

using namespace Engine;

namespace {

Settings Parsed(std::string_view text) {
    Settings settings;
    std::string error;
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and this helper
    // returns one.
    EXPECT_TRUE(Settings::Parse(text, settings, error)) << error;
    return settings;
}

TEST(Settings, ValuesAreFoundByDottedPath) {
    const Settings settings = Parsed(R"({"console": {"secretName": "gate"}, "ads": {"seconds": 30, "on": true,
        "rate": 0.5}, "scenes": ["A", "B"]})");
    EXPECT_EQ(settings.GetString("console.secretName"), "gate");
    EXPECT_EQ(settings.GetInt("ads.seconds"), 30);
    EXPECT_TRUE(settings.GetBool("ads.on"));
    EXPECT_DOUBLE_EQ(settings.GetNumber("ads.rate"), 0.5);
    EXPECT_EQ(settings.GetStringList("scenes"), (std::vector<std::string>{"A", "B"}));
    EXPECT_FALSE(settings.Has("ads.missing"));
    EXPECT_EQ(settings.GetInt("ads.missing", 7), 7);
}

TEST(Settings, AValueOfTheWrongTypeAnswersTheFallbackAndLogsAnError) {
    const Settings settings = Parsed(R"({"ads": {"seconds": "thirty"}, "scenes": ["A", 2]})");
    LogCapture log;
    EXPECT_EQ(settings.GetInt("ads.seconds", 5), 5);
    // One wrong element empties the whole list; the valid "A" is not kept.
    EXPECT_TRUE(settings.GetStringList("scenes").empty());
    EXPECT_EQ(settings.GetString("ads", "x"), "x");
    // One error for each of the three reads above.
    EXPECT_EQ(log.ErrorCount(), 3);
    EXPECT_TRUE(log.Contains("Setting 'ads.seconds' should be a whole number but is string", LogKind::Error));
}

TEST(Settings, TextThatIsNotAJsonObjectIsRefused) {
    Settings settings;
    std::string error;
    // Valid JSON but an array, so the message differs from that for the broken text below.
    EXPECT_FALSE(Settings::Parse("[1, 2]", settings, error));
    EXPECT_EQ(error, "the settings must be a JSON object");
    EXPECT_FALSE(Settings::Parse("{", settings, error));
    EXPECT_EQ(error, "not valid JSON");
}

TEST(Settings, TheShippedFileNamesTheScenesAndTheConsoleName) {
    Settings settings;
    std::string error;
    ASSERT_TRUE(Settings::LoadFile(Settings::DefaultFile(), settings, error)) << error;
    const std::vector<std::string> scenes = settings.GetStringList("scenes");
    // Must stop the test when it fails, since the next line reads index 1.
    ASSERT_GE(scenes.size(), 3u);
    EXPECT_EQ(scenes[1], "Gameplay");
    EXPECT_FALSE(settings.GetString("console.secretName").empty());
}

}  // namespace

/*
 * Checks JsonReader, which fills C++ records from JSON by calling their ReadJson method. Each
 * record lists its members with Read, and the reader picks the conversion from the type of the
 * field, going into nested records and lists by itself. A field keeps the value it had when its
 * member is missing or has the wrong type; only the wrong type is logged, with the path to the
 * member. ReadText parses and reads in one step and answers false when the text does not hold an
 * object.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/JsonReader.h"
#include "engine/log/LogCapture.h"

using Engine::JsonReader;
using Engine::JsonValue;
using Engine::LogCapture;
using Engine::LogKind;
using testing::ElementsAre;

namespace {

struct Instruction {
    int type = 0;
    std::string title;
    // Needs 64 bits: the value read below, 1700000000000, is far beyond the range of int.
    std::int64_t loginTime = 0;

    void ReadJson(JsonReader& reader) {
        reader.Read("type", type);
        reader.Read("title", title);
        reader.Read("login_time", loginTime);
    }
};

// The initial values are the defaults the tests look for, so they differ from what a zeroed record
// would hold.
struct Settings {
    int ivTime = 20;
    bool ivTag = true;
    float feedAdTime = 15.0f;
    double ratio = 0.25;
    std::string status = "none";
    Instruction first;
    std::vector<Instruction> instructions;
    // Starts non-empty so that a list left alone can be told from one that was cleared.
    std::vector<int> levels{1, 2};
    std::vector<std::string> names;
    JsonValue extra;

    void ReadJson(JsonReader& reader) {
        reader.Read("ivTime", ivTime);
        reader.Read("ivTag", ivTag);
        // The JSON name is matched exactly and need not equal the field's name; here the capital
        // letter differs.
        reader.Read("FeedAdTime", feedAdTime);
        reader.Read("ratio", ratio);
        reader.Read("status", status);
        reader.Read("first", first);
        reader.Read("instructions", instructions);
        reader.Read("levels", levels);
        reader.Read("names", names);
        reader.Read("extra", extra);
    }
};

TEST(JsonReader, ReadsEveryKindOfMemberByName) {
    Settings settings;
    // Also covers a whole number read into a double, an instruction without some of its members
    // and a member no field asks for, which is ignored.
    ASSERT_TRUE(JsonReader::ReadText(R"({"ivTime":30,"ivTag":false,"FeedAdTime":7.5,"ratio":1,
        "status":"ok","first":{"type":2,"title":"t"},
        "instructions":[{"type":1,"title":"a","login_time":1700000000000},{"title":"b"}],
        "levels":[5,6,7],"names":["x","y"],"extra":{"any":[1,"two"]},"unknown":123})",
                                     settings));
    EXPECT_EQ(settings.ivTime, 30);
    EXPECT_FALSE(settings.ivTag);
    EXPECT_FLOAT_EQ(settings.feedAdTime, 7.5f);
    EXPECT_DOUBLE_EQ(settings.ratio, 1.0);
    EXPECT_EQ(settings.status, "ok");
    EXPECT_EQ(settings.first.type, 2);
    EXPECT_EQ(settings.first.title, "t");
    ASSERT_EQ(settings.instructions.size(), 2u);
    EXPECT_EQ(settings.instructions[0].loginTime, 1700000000000);
    EXPECT_EQ(settings.instructions[1].title, "b");
    EXPECT_EQ(settings.instructions[1].type, 0);
    EXPECT_THAT(settings.levels, ElementsAre(5, 6, 7));
    EXPECT_THAT(settings.names, ElementsAre("x", "y"));
    EXPECT_EQ(settings.extra["any"][1].AsString(), "two");
}

TEST(JsonReader, MissingMembersKeepTheirDefaultsSilently) {
    LogCapture log;
    Settings settings;
    ASSERT_TRUE(JsonReader::ReadText(R"({"status":"ok"})", settings));
    EXPECT_EQ(settings.ivTime, 20);
    EXPECT_TRUE(settings.ivTag);
    EXPECT_FLOAT_EQ(settings.feedAdTime, 15.0f);
    EXPECT_THAT(settings.levels, ElementsAre(1, 2));
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST(JsonReader, WrongTypesKeepTheDefaultAndAreLoggedWithTheMemberPath) {
    LogCapture log;
    Settings settings;
    const JsonValue doc = JsonValue::Parse(R"({"ivTime":"30","ivTag":1,"FeedAdTime":"x","status":5,
        "first":[1],"levels":{"a":1},"instructions":[{"type":"one"}, 7]})")
                              .value;
    // The second argument is the root of the paths in the log, so a member appears as
    // AdsTime.ivTime.
    JsonReader reader(doc, "AdsTime");
    settings.ReadJson(reader);
    EXPECT_EQ(settings.ivTime, 20);
    EXPECT_TRUE(settings.ivTag);
    EXPECT_FLOAT_EQ(settings.feedAdTime, 15.0f);
    EXPECT_EQ(settings.status, "none");
    EXPECT_EQ(settings.first.type, 0);
    EXPECT_THAT(settings.levels, ElementsAre(1, 2));
    // The first element is an object, so it stays with its bad type member at the default; the 7
    // is no object and is dropped.
    ASSERT_EQ(settings.instructions.size(), 1u);
    EXPECT_EQ(settings.instructions[0].type, 0);
    // Five bad members at the top level apart from instructions would give 5, levels makes 6, and
    // the two faults inside instructions make 8.
    EXPECT_EQ(reader.ErrorCount(), 8);
    for (const char* path : {"'AdsTime.ivTime'", "'AdsTime.ivTag'", "'AdsTime.FeedAdTime'",
                             "'AdsTime.status'", "'AdsTime.first'", "'AdsTime.levels'",
                             "'AdsTime.instructions[0].type'", "'AdsTime.instructions[1]'"}) {
        EXPECT_TRUE(log.Contains(path, LogKind::Error)) << path;
    }
}

TEST(JsonReader, ListElementsOfTheWrongTypeAreDroppedAndTheRestKept) {
    LogCapture log;
    Settings settings;
    // Still true although two elements are lost: the result tells whether the text was an object,
    // not whether every value fitted.
    ASSERT_TRUE(JsonReader::ReadText(R"({"levels":[3,"four",5,6.5]})", settings, "Stage"));
    EXPECT_THAT(settings.levels, ElementsAre(3, 5));
    // The index is the position in the JSON text, not in the resulting list, so 6.5 is reported as
    // 3 although only two elements are kept.
    EXPECT_TRUE(log.Contains("'Stage.levels[1]'", LogKind::Error));
    EXPECT_TRUE(log.Contains("'Stage.levels[3]'", LogKind::Error));
}

TEST(JsonReader, TextThatIsNotAnObjectLeavesTheRecordAtItsDefaults) {
    // In turn an object cut short, an array, a bare string and empty text: two parse errors and
    // two valid documents of the wrong type.
    for (const char* text : {"{\"ivTime\": 5", "[1,2]", "\"text\"", ""}) {
        // Created anew for each text, so each one has to log an error of its own.
        LogCapture log;
        Settings settings;
        EXPECT_FALSE(JsonReader::ReadText(text, settings, "AdsTime")) << text;
        EXPECT_EQ(settings.ivTime, 20);
        EXPECT_TRUE(log.Contains("JSON AdsTime", LogKind::Error)) << text;
    }
}

}  // namespace

/*
 * Checks JsonValue as a parsed document, as a lookup structure and as a builder. Parse gives a
 * value together with an error text, and the value is null when parsing fails. Reading is lenient:
 * absent members and indices read as null, and a getter of the wrong type logs an error and
 * answers the caller's default. Building is strict: Set and Append throw std::logic_error on a
 * value of another type. Text written by ToText must parse again, even for contents JSON cannot
 * express directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/json/JsonValue.h"
#include "engine/log/LogCapture.h"

using Engine::JsonType;
using Engine::JsonValue;
using Engine::LogCapture;
using Engine::LogKind;

namespace {

TEST(JsonValue, ParsedDocumentAnswersTypesMembersAndElements) {
    const auto parsed = JsonValue::Parse(R"({"name":"raft","size":3,"speed":2.5,"on":true,
                                             "tags":["a","b"],"none":null,"deep":{"x":-1}})");
    ASSERT_TRUE(parsed.Ok()) << parsed.error;
    const JsonValue& doc = parsed.value;
    EXPECT_EQ(doc.Type(), JsonType::Object);
    // The member whose value is null counts too.
    EXPECT_EQ(doc.Size(), 7u);
    EXPECT_EQ(doc["name"].AsString(), "raft");
    EXPECT_TRUE(doc["size"].IsInteger());
    EXPECT_EQ(doc["size"].AsInt(), 3);
    EXPECT_FALSE(doc["speed"].IsInteger());
    EXPECT_FLOAT_EQ(doc["speed"].AsFloat(), 2.5f);
    EXPECT_TRUE(doc["on"].AsBool());
    EXPECT_EQ(doc["tags"].Size(), 2u);
    EXPECT_EQ(doc["tags"][1].AsString(), "b");
    EXPECT_TRUE(doc["none"].IsNull());
    // Has tells a member that is present but null from one that is absent; IsNull is true for
    // both.
    EXPECT_TRUE(doc.Has("none"));
    EXPECT_EQ(doc["deep"]["x"].AsInt(), -1);
    // Members keeps the order of the text, so the first and last names come back at 0 and 6.
    EXPECT_EQ(doc.Members()[0].name, "name");
    EXPECT_EQ(doc.Members()[6].name, "deep");
}

TEST(JsonValue, MissingMembersAndIndicesReadAsNullWithoutFault) {
    const JsonValue doc = JsonValue::Parse(R"({"list":[1]})").value;
    EXPECT_TRUE(doc["absent"].IsNull());
    EXPECT_FALSE(doc.Has("absent"));
    EXPECT_TRUE(doc["list"][5].IsNull());
    // Using a name on an array, or an index on an object as in the next line, also reads as null,
    // so a chain of lookups needs no check at each step.
    EXPECT_TRUE(doc["list"]["not an object"].IsNull());
    EXPECT_TRUE(doc[0].IsNull());
    EXPECT_EQ(doc["absent"]["deeper"][3].Size(), 0u);
}

TEST(JsonValue, InvalidTextGivesAnErrorAndANullValue) {
    // Besides cut-off text these include single quotes, trailing text after a complete value and a
    // number with a leading zero, none of which JSON allows.
    for (const char* text : {"", "{", "{\"a\":}", "[1,2", "{'a':1}", "tru", "{\"a\":1} extra", "01"}) {
        const auto parsed = JsonValue::Parse(text);
        EXPECT_FALSE(parsed.Ok()) << text;
        EXPECT_FALSE(parsed.error.empty()) << text;
        // The parsing library's own exception tag must not show in the message; find answers npos
        // when it is absent.
        EXPECT_EQ(parsed.error.find("[json.exception"), std::string::npos) << parsed.error;
        EXPECT_TRUE(parsed.value.IsNull()) << text;
    }
}

TEST(JsonValue, ErrorTextSaysWhereTheTextWentWrong) {
    const auto parsed = JsonValue::Parse("{\n  \"a\": 1,\n  \"b\": ?\n}");
    EXPECT_NE(parsed.error.find("line 3"), std::string::npos) << parsed.error;
}

TEST(JsonValue, DocumentsNestedTooDeeplyAreRefused) {
    // The brackets balance, so only the depth can be the reason for refusal. A limit keeps such
    // text from exhausting the stack, while 100 levels still have to pass.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const auto parsed = JsonValue::Parse(deep);
    EXPECT_FALSE(parsed.Ok());
    EXPECT_NE(parsed.error.find("deeper"), std::string::npos) << parsed.error;

    const std::string fine = std::string(100, '[') + std::string(100, ']');
    EXPECT_TRUE(JsonValue::Parse(fine).Ok());
}

TEST(JsonValue, WrongTypeGetterLogsAndAnswersTheDefault) {
    LogCapture log;
    const JsonValue text("seven");
    EXPECT_EQ(text.AsInt(7), 7);
    EXPECT_TRUE(log.Contains("expected an integer, found a string", LogKind::Error));
    // Numbers are not taken as booleans, nor booleans as strings: each getter insists on its own
    // type.
    EXPECT_FALSE(JsonValue(1).AsBool(false));
    EXPECT_EQ(JsonValue(true).AsString("x"), "x");
    EXPECT_EQ(JsonValue().AsDouble(1.5), 1.5);
    EXPECT_EQ(log.ErrorCount(), 4);
}

TEST(JsonValue, IntegerGettersTakeWholeNumbersInRangeOnly) {
    LogCapture log;
    // What counts is the value, not the spelling: 20.0 and 1e3 are whole numbers and pass without
    // an error.
    EXPECT_EQ(JsonValue::Parse("20.0").value.AsInt(), 20);
    EXPECT_EQ(JsonValue::Parse("1e3").value.AsInt(), 1000);
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_EQ(JsonValue::Parse("2.5").value.AsInt(-1), -1);
    // Above 2147483647, so int refuses it, while the same number fits the 64-bit getter on the
    // next line.
    EXPECT_EQ(JsonValue::Parse("3000000000").value.AsInt(-1), -1);
    EXPECT_EQ(JsonValue::Parse("3000000000").value.AsInt64(), 3000000000);
    EXPECT_EQ(JsonValue::Parse("1e300").value.AsInt64(-1), -1);
    EXPECT_EQ(JsonValue::Parse("18446744073709551615").value.AsInt64(-1), -1);
    // The four refusals are 2.5, 3000000000 as int, 1e300 and 18446744073709551615, which is past
    // the signed 64-bit maximum.
    EXPECT_EQ(log.ErrorCount(), 4);
    EXPECT_DOUBLE_EQ(JsonValue::Parse("18446744073709551615").value.AsDouble(), 18446744073709551615.0);
}

TEST(JsonValue, MemberGetterIsSilentWhenMissingAndNamesTheMemberWhenWrong) {
    LogCapture log;
    const JsonValue doc = JsonValue::Parse(R"({"ivTime":"soon","ivTag":true})").value;
    EXPECT_EQ(doc.GetInt("bannerTime", 20), 20);
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_EQ(doc.GetInt("ivTime", 20), 20);
    EXPECT_TRUE(log.Contains("'ivTime'", LogKind::Error));
    EXPECT_TRUE(doc.GetBool("ivTag"));
    // A value that is not an object has no members, so the default comes back here as well.
    EXPECT_EQ(JsonValue(5).GetString("x", "d"), "d");
}

TEST(JsonValue, LaterOfTwoMembersWithOneNameWins) {
    const JsonValue doc = JsonValue::Parse(R"({"a":1,"a":2})").value;
    EXPECT_EQ(doc.GetInt("a"), 2);
}

TEST(JsonValue, BuiltValueWritesCompactAndIndentedText) {
    JsonValue doc;
    doc.Set("event", "level_end");
    doc.Set("level", 3);
    doc.Set("ratio", 0.5);
    doc.Set("won", false);
    // Set returns a reference to the stored member, so the appends below change the array inside
    // doc and not a copy.
    JsonValue& list = doc.Set("ids", JsonValue::MakeArray());
    list.Append(1);
    list.Append(nullptr);
    // Setting an existing name replaces its value in place: level stays second in the text instead
    // of moving to the end.
    doc.Set("level", 4);
    EXPECT_EQ(doc.ToText(), R"({"event":"level_end","level":4,"ratio":0.5,"won":false,"ids":[1,null]})");
    // Indentation changes only the white space, so the indented text parses back to an equal
    // value.
    EXPECT_EQ(JsonValue::Parse(doc.ToText(2)).value, doc);
    EXPECT_NE(doc.ToText(2).find("\n  \"level\": 4"), std::string::npos);
}

TEST(JsonValue, WrittenTextIsValidForAwkwardContents) {
    JsonValue doc;
    doc.Set("quote\"key", "line\nbreak\ttab \\ \x01");
    doc.Set("chinese", "插屏时间");
    // The byte ff is never valid in UTF-8. The literal is split because a hex escape takes in all
    // hex digits after it, and b is one.
    doc.Set("badUtf8", std::string("a\xff"
                                   "b"));
    // JSON has no notation for NaN or infinity, so both are written as null.
    doc.Set("nan", std::nan(""));
    doc.Set("inf", std::numeric_limits<double>::infinity());
    doc.Set("big", std::uint64_t{18446744073709551615u});
    const auto back = JsonValue::Parse(doc.ToText());
    ASSERT_TRUE(back.Ok()) << back.error << "\n" << doc.ToText();
    EXPECT_EQ(back.value.GetString("quote\"key"), "line\nbreak\ttab \\ \x01");
    EXPECT_EQ(back.value.GetString("chinese"), "插屏时间");
    EXPECT_TRUE(back.value["nan"].IsNull());
    EXPECT_TRUE(back.value["inf"].IsNull());
    EXPECT_TRUE(back.value["big"].IsNumber());
}

// Misuse while building throws instead of logging, unlike the getters, because it comes from the
// calling code and not from the data.
TEST(JsonValue, BuildingOnAValueOfAnotherTypeIsAProgrammerError) {
    JsonValue number(3);
    EXPECT_THROW(number.Append(1), std::logic_error);
    EXPECT_THROW(number.Set("a", 1), std::logic_error);
    JsonValue array = JsonValue::MakeArray();
    EXPECT_THROW(array.Set("a", 1), std::logic_error);
}

}  // namespace

namespace {

// A double past the float's range has no float; converting it was undefined behaviour.
TEST(JsonValue, ANumberPastTheFloatsRangeReadsAsTheLargestFloatOfItsSign) {
    const Engine::JsonValue document = Engine::JsonValue::Parse(R"({"far": 1e300, "near": -1e300})").value;
    EXPECT_EQ(document.GetFloat("far"), std::numeric_limits<float>::max());
    EXPECT_EQ(document.GetFloat("near"), -std::numeric_limits<float>::max());
}

}  // namespace

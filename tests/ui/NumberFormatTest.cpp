/*
 * Checks how numbers turn into text: by format string, through named shortcuts, in general form
 * and inside composite strings with placeholders. Most tests compare one call with the exact text
 * expected, so signs, padding and dropped zeros all count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/log/LogCapture.h"
#include "engine/ui/NumberFormat.h"

using Engine::NumberFormat;

namespace {

struct Case {
    NumberFormat::Value value;
    const char* format;
    const char* expected;
};

TEST(NumberFormat, FormatsRoundHalfAwayFromZeroOnTheDecimalDigits) {
    // Rounding works on the decimal digits rather than the binary value: the double 2.675 lies
    // slightly below that number, yet gives 2.68. A negative that rounds to zero loses its sign,
    // and the percent sign multiplies by 100 first, so 0.125 becomes 12.5 and then 13%. A # drops
    // a trailing zero where a 0 keeps it.
    const Case cases[] = {
        {2.5, "0", "3"},       {3.5, "0", "4"},        {-2.5, "0", "-3"},         {0.4, "0", "0"},
        {-0.4, "0", "0"},      {0.5f, "0", "1"},       {1234567, "0", "1234567"}, {1.25f, "F1", "1.3"},
        {2.675, "F2", "2.68"}, {0.125f, "F2", "0.13"}, {-1.005, "F2", "-1.01"},   {7, "F1", "7.0"},
        {5, "00", "05"},       {123, "00", "123"},     {-5, "00", "-05"},         {9.5f, "00", "10"},
        {12, "+0", "+12"},     {0, "+0", "+0"},        {-3, "+0", "-3"},          {29.6f, "+0", "+30"},
        {0.4f, "0%", "40%"},   {0.125, "0%", "13%"},   {1.0, "0%", "100%"},       {1, "0/5", "1/5"},
        {4.6f, "0/5", "5/5"},  {31.4f, "0m", "31m"},   {3.14159, "0.##", "3.14"}, {3.1, "0.00", "3.10"},
        {2.0, "0.#", "2"},     {7, "D3", "007"},       {2.5, "F", "2.50"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected) << c.format << " -> " << c.expected;
    }
}

TEST(NumberFormat, TheNamedFunctionsMatchTheirFormats) {
    EXPECT_EQ(NumberFormat::Integer(2.5f), "3");
    EXPECT_EQ(NumberFormat::Digits(7, 2), "07");
    EXPECT_EQ(NumberFormat::Signed(42), "+42");
    EXPECT_EQ(NumberFormat::Percent(0.4f), "40%");
    EXPECT_EQ(NumberFormat::Fixed(1.25f, 1), "1.3");
    EXPECT_EQ(NumberFormat::OutOf(1, 5), "1/5");
}

TEST(NumberFormat, FloatsKeepSevenSignificantDigitsAndDoublesFifteen) {
    EXPECT_EQ(NumberFormat::General(0.1f), "0.1");
    EXPECT_EQ(NumberFormat::General(0.1), "0.1");
    EXPECT_EQ(NumberFormat::General(1.0f / 3.0f), "0.3333333");
    EXPECT_EQ(NumberFormat::General(1.0 / 3.0), "0.333333333333333");
    // Seven digits cannot hold this nine-digit number, so it turns to an exponent of at least two
    // digits. Small values do so between 0.0001 and 0.00001.
    EXPECT_EQ(NumberFormat::General(123456789.0f), "1.234568E+08");
    EXPECT_EQ(NumberFormat::General(0.00001), "1E-05");
    EXPECT_EQ(NumberFormat::General(0.0001), "0.0001");
    EXPECT_EQ(NumberFormat::General(-12), "-12");
    EXPECT_EQ(NumberFormat::General(-0.0), "0");
    // 1.4999999f is 1.5 at seven digits, so it rounds up.
    EXPECT_EQ(NumberFormat::Integer(1.4999999f), "2");
}

TEST(NumberFormat, NonFiniteValuesHaveNames) {
    // Infinity and NaN bypass the digits and decimals asked for.
    EXPECT_EQ(NumberFormat::Integer(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(NumberFormat::Fixed(-std::numeric_limits<double>::infinity(), 2), "-Infinity");
    EXPECT_EQ(NumberFormat::General(std::nan("")), "NaN");
}

TEST(NumberFormat, CompositeFormattingPlacesFormattedArguments) {
    EXPECT_EQ(NumberFormat::Composite("{0:00}:{1:00}:{2:00}", 5, 7, 30), "05:07:30");
    EXPECT_EQ(NumberFormat::Composite("{0}/{1}", 3, 10), "3/10");
    EXPECT_EQ(NumberFormat::Composite("Enemy{0}", 2), "Enemy2");
    EXPECT_EQ(NumberFormat::Composite("{1} upgrade {0} to level {2}", "Tower", "Player", 3),
              "Player upgrade Tower to level 3");
    // Doubled braces stand for literal ones, so the outer pairs print braces around the
    // placeholder. In the next line a positive width aligns right and a negative one left.
    EXPECT_EQ(NumberFormat::Composite("{{{0}}}", 1.5f), "{1.5}");
    EXPECT_EQ(NumberFormat::Composite("[{0,4}|{1,-4}]", 7, "ab"), "[   7|ab  ]");
}

TEST(NumberFormat, BadPlaceholdersAndFormatsAreLoggedAndLeftReadable) {
    Engine::LogCapture log;
    EXPECT_EQ(NumberFormat::Composite("{1} and {x}", 5), "{1} and {x}");
    EXPECT_EQ(NumberFormat::Format(1234, "#,##0"), "1234");
    // One error for index 1 with a single argument, one for the non-numeric {x} and one for the
    // unsupported grouping format.
    EXPECT_EQ(log.ErrorCount(), 3);
}

}  // namespace

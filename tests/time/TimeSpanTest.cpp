/*
 * Checks a signed duration counted in ticks of a ten-millionth of a second: how it splits into
 * components, converts from fractional units, rejects what 64-bit ticks cannot hold, and adds,
 * subtracts and compares. Components are whole parts left over after the larger units, while
 * totals give the whole span in one unit.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "engine/time/TimeSpan.h"

using Engine::TimeSpan;

namespace {

TEST(TimeSpan, ComponentsOfPositiveAndNegativeSpans) {
    // 1 day, 1 hour, 1 minute, 1.5 seconds.
    const TimeSpan span = TimeSpan::FromSeconds(90'061.5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 1);
    EXPECT_EQ(span.Minutes(), 1);
    EXPECT_EQ(span.Seconds(), 1);
    EXPECT_EQ(span.Milliseconds(), 500);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 90'061.5);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), 90'061.5 / 60);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 90'061.5 / 3600);
    EXPECT_DOUBLE_EQ(span.TotalDays(), 90'061.5 / 86'400);

    // The components carry the sign of the span and are cut toward zero, so -1.5 seconds gives -1
    // and -500 milliseconds, not -2 and +500.
    const TimeSpan negative = -span;
    EXPECT_EQ(negative.Days(), -1);
    EXPECT_EQ(negative.Hours(), -1);
    EXPECT_EQ(negative.Minutes(), -1);
    EXPECT_EQ(negative.Seconds(), -1);
    EXPECT_EQ(negative.Milliseconds(), -500);
    EXPECT_DOUBLE_EQ(negative.TotalSeconds(), -90'061.5);
    // Whole minutes truncate toward zero.
    EXPECT_EQ(static_cast<int>(TimeSpan::FromSeconds(-119).TotalMinutes()), -1);
}

TEST(TimeSpan, UnitsConvertToTicksRoundedToTheNearest) {
    EXPECT_EQ(TimeSpan::FromSeconds(1).Ticks(), 10'000'000);
    EXPECT_EQ(TimeSpan::FromMinutes(1.5).Ticks(), 900'000'000);
    EXPECT_EQ(TimeSpan::FromHours(-2).Ticks(), -72'000'000'000);
    EXPECT_EQ(TimeSpan::FromDays(1).Ticks(), TimeSpan::kTicksPerDay);
    // This is 0.6 of a tick and rounds to 1. The negative case rounds to -1, so rounding mirrors
    // around zero.
    EXPECT_EQ(TimeSpan::FromSeconds(0.00000006).Ticks(), 1);
    EXPECT_EQ(TimeSpan::FromSeconds(-0.00000006).Ticks(), -1);
}

TEST(TimeSpan, SpansBeyondTheTickRangeThrow) {
    // Ten billion days are 8.64e21 ticks, while a signed 64-bit count ends near 9.22e18.
    EXPECT_THROW(TimeSpan::FromDays(1e10), std::out_of_range);
    EXPECT_THROW(TimeSpan::FromSeconds(-1e12), std::out_of_range);
    // NaN compares false with both limits, so a check that only looks for too large or too small
    // would let it through.
    EXPECT_THROW(TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()), std::out_of_range);
    EXPECT_THROW(TimeSpan::FromHours(std::numeric_limits<double>::infinity()), std::out_of_range);
}

TEST(TimeSpan, ArithmeticAndOrder) {
    const TimeSpan hour = TimeSpan::FromHours(1);
    const TimeSpan minute = TimeSpan::FromMinutes(1);
    EXPECT_EQ(hour + minute, TimeSpan::FromMinutes(61));
    EXPECT_EQ(minute - hour, TimeSpan::FromMinutes(-59));
    // A default span is zero, so an hour added and a minute taken away leaves 59 minutes.
    TimeSpan total;
    total += hour;
    total -= minute;
    EXPECT_EQ(total, TimeSpan::FromMinutes(59));
    EXPECT_LT(-hour, minute);
    EXPECT_GT(hour, minute);
    // Large spans keep their precision in the totals.
    EXPECT_DOUBLE_EQ(TimeSpan(TimeSpan::kTicksPerDay * 3'652'059 + 1).TotalDays(), 3'652'059.0);
}

}  // namespace

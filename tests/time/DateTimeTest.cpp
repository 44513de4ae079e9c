/*
 * Checks a calendar date-time value against fixed numbers and texts: Unix seconds, tick
 * arithmetic, ISO and HTTP text, formatting and time zone conversion. One tick is a ten-millionth
 * of a second, and tick 0 is the start of year 1. Tables of cases are mostly run in a loop that
 * names the failing row, and the parser tests also check what is left in the output argument on
 * failure. The zone test swaps the process-wide TZ variable through a scoped helper, so it must
 * not overlap with other code that reads local time.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/time/DateTime.h"

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

namespace {

// The count is 64-bit because the rows reach from -62,135,596,800 to 253,402,300,799, far outside
// 32 bits.
struct CalendarCase {
    int year, month, day, hour, minute, second;
    std::int64_t unixSeconds;
};

TEST(DateTime, CalendarFieldsAndUnixSecondsAgree) {
    // The rows sit on edges: the first and last representable seconds, the second before the
    // epoch, and 2,147,483,648, one more than a signed 32-bit count holds. The two rows for 2000
    // are 43,200 seconds apart, noon on 29 February to midnight on 1 March, which holds only if
    // 2000 is a leap year.
    const CalendarCase cases[] = {
        {1, 1, 1, 0, 0, 0, -62'135'596'800},      {1900, 3, 1, 0, 0, 0, -2'203'891'200},
        {1969, 12, 31, 23, 59, 59, -1},           {1970, 1, 1, 0, 0, 0, 0},
        {2000, 2, 29, 12, 0, 0, 951'825'600},     {2000, 3, 1, 0, 0, 0, 951'868'800},
        {2024, 2, 29, 23, 59, 59, 1'709'251'199}, {2038, 1, 19, 3, 14, 8, 2'147'483'648},
        {2100, 3, 1, 0, 0, 0, 4'107'542'400},     {9999, 12, 31, 23, 59, 59, 253'402'300'799},
    };
    for (const CalendarCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        const DateTime built(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(built.ToUnixSeconds(), c.unixSeconds);
        // The same row is then read backwards, so an error that cancels out in one direction still
        // shows in the other.
        const DateTime read = DateTime::FromUnixSeconds(c.unixSeconds);
        EXPECT_EQ(read.Kind(), DateTimeKind::Utc);
        EXPECT_EQ(read.Year(), c.year);
        EXPECT_EQ(read.Month(), c.month);
        EXPECT_EQ(read.Day(), c.day);
        EXPECT_EQ(read.Hour(), c.hour);
        EXPECT_EQ(read.Minute(), c.minute);
        EXPECT_EQ(read.Second(), c.second);
    }
    EXPECT_EQ(DateTime().Ticks(), 0);
    // The last second of 9999 starts 9,999,999 ticks before the maximum, so the range ends on the
    // final tick of that second.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59).Ticks() + 9'999'999, DateTime::kMaxTicks);
}

TEST(DateTime, ImpossibleDatesAndTimesThrow) {
    // Each row breaks one rule. 1900 divides by 100 but not by 400, so it has no 29 February; the
    // others step just outside the range of a month, day, year, hour, minute or second.
    const int cases[][6] = {{1900, 2, 29, 0, 0, 0}, {2023, 2, 29, 0, 0, 0}, {2024, 4, 31, 0, 0, 0},
                            {2024, 0, 1, 0, 0, 0},  {2024, 13, 1, 0, 0, 0}, {2024, 1, 0, 0, 0, 0},
                            {0, 12, 31, 0, 0, 0},   {10000, 1, 1, 0, 0, 0}, {2024, 1, 1, 24, 0, 0},
                            {2024, 1, 1, 0, 60, 0}, {2024, 1, 1, 0, 0, 60}, {2024, 1, 1, -1, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_THROW(DateTime(c[0], c[1], c[2], c[3], c[4], c[5]), std::out_of_range)
            << c[0] << "-" << c[1] << "-" << c[2] << " " << c[3] << ":" << c[4] << ":" << c[5];
    }
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
}

TEST(DateTime, ArithmeticCrossesMonthsAndLeapDays) {
    const DateTime evening(2024, 2, 28, 22, 30, 0, DateTimeKind::Local);
    // A Local value equals one built without naming a kind, and the HTTP test below finds a Utc
    // value equal in the same way. Equality therefore leaves the kind out, which is why kinds are
    // checked separately.
    EXPECT_EQ(evening.AddDays(1), DateTime(2024, 2, 29, 22, 30, 0));
    EXPECT_EQ(evening.AddSeconds(2 * 3600), DateTime(2024, 2, 29, 0, 30, 0));
    // Going back 28 days reaches 31 January, and 31 more reach 31 December 2023.
    EXPECT_EQ(evening.AddDays(-59), DateTime(2023, 12, 31, 22, 30, 0));
    // The sum first reaches midnight on the 29th, then the subtraction brings it back to 23:00 on
    // the 28th.
    EXPECT_EQ(evening + TimeSpan::FromMinutes(90) - TimeSpan::FromHours(1), DateTime(2024, 2, 28, 23, 0, 0));
    EXPECT_EQ(evening.AddDays(1).Kind(), DateTimeKind::Local);

    const DateTime midnight = evening.Date();
    EXPECT_EQ(midnight, DateTime(2024, 2, 28));
    EXPECT_EQ(midnight.Kind(), DateTimeKind::Local);

    EXPECT_EQ(DateTime(2025, 1, 1) - DateTime(2024, 1, 1), TimeSpan::FromDays(366));
    EXPECT_EQ((DateTime(2023, 1, 1) - DateTime(2024, 1, 1)).TotalDays(), -365.0);
    // 0.0000001 seconds is one tick, the smallest step that can make two values differ.
    EXPECT_LT(DateTime(2024, 1, 1), DateTime(2024, 1, 1).AddSeconds(0.0000001));
}

TEST(DateTime, LeavingTheYearsOneToNineThousandNineHundredNinetyNineThrows) {
    EXPECT_THROW(DateTime().AddSeconds(-0.0000001), std::out_of_range);
    EXPECT_THROW(DateTime::FromTicks(DateTime::kMaxTicks).AddSeconds(0.0000001), std::out_of_range);
    // A span this large would overflow the 64-bit tick sum, so the addition has to detect it
    // rather than wrap to a plausible date.
    EXPECT_THROW(DateTime(2024, 1, 1) + TimeSpan(INT64_MAX), std::out_of_range);
    EXPECT_THROW(DateTime::FromUnixSeconds(253'402'300'800), std::out_of_range);
    EXPECT_THROW(DateTime::FromTicks(-1), std::out_of_range);
}

TEST(DateTime, UnixSecondsRoundDownBeforeTheEpoch) {
    const DateTime epoch = DateTime::FromUnixSeconds(0);
    // Half a second before the epoch lies in second -1. Truncating toward zero would give 0, the
    // same second as half a second after it.
    EXPECT_EQ(epoch.AddSeconds(-0.5).ToUnixSeconds(), -1);
    EXPECT_EQ(epoch.AddSeconds(0.5).ToUnixSeconds(), 0);
}

TEST(DateTime, IsoTextRoundTripsTicksAndKind) {
    // The fraction is written without trailing zeros and left out when zero, so ".5" must come
    // back as ".5", not as ".5000000".
    const char* texts[] = {"2026-12-23T05:34:00Z",  "2026-12-23T05:34:00",  "2024-02-29T23:59:59.1234567Z",
                           "2024-02-29T23:59:59.5", "0001-01-01T00:00:00Z", "9999-12-31T23:59:59.9999999"};
    for (const std::string text : texts) {
        DateTime parsed;
        ASSERT_TRUE(DateTime::ParseIso(text, parsed)) << text;
        EXPECT_EQ(parsed.ToIsoString(), text);
        EXPECT_EQ(parsed.Kind(), text.ends_with('Z') ? DateTimeKind::Utc : DateTimeKind::Local) << text;
    }
    // One tick past the second needs the text ".0000001"; losing its leading zeros would change
    // the value.
    const DateTime withTicks =
        DateTime::FromTicks(DateTime(2026, 1, 2, 3, 4, 5).Ticks() + 1, DateTimeKind::Local);
    DateTime back;
    ASSERT_TRUE(DateTime::ParseIso(withTicks.ToIsoString(), back));
    EXPECT_EQ(back.Ticks(), withTicks.Ticks());
}

TEST(DateTime, IsoTextMayOmitTheTimeOrGiveAnOffset) {
    struct Case {
        const char* text;
        const char* meaning;
    };
    // An offset is subtracted to reach UTC: 05:34 at +02:00 is 03:34Z, and at -01:30 it is 07:04Z.
    // Without an offset or Z the text stays local. Digits after the seventh are cut, not rounded,
    // since .123456789 would otherwise end in 8.
    const Case cases[] = {
        {"2026-12-23", "2026-12-23T00:00:00"},
        {"2026-12-23 05:34:00", "2026-12-23T05:34:00"},
        {"2026-12-23T05:34:00+02:00", "2026-12-23T03:34:00Z"},
        {"2026-12-23T05:34:00-01:30", "2026-12-23T07:04:00Z"},
        {"2026-01-01T00:30:00+01:00", "2025-12-31T23:30:00Z"},
        {"2026-12-23T05:34:00.123456789Z", "2026-12-23T05:34:00.1234567Z"},
    };
    for (const Case& c : cases) {
        DateTime parsed;
        ASSERT_TRUE(DateTime::ParseIso(c.text, parsed)) << c.text;
        EXPECT_EQ(parsed.ToIsoString(), c.meaning) << c.text;
    }
}

TEST(DateTime, TextThatIsNotAnIsoDateIsRejected) {
    // The last two texts are well-formed, but their offsets move the moment one minute before year
    // 1 or past the end of 9999, so the range must be checked after the offset is applied.
    const char* texts[] = {"",
                           "2026-12-23T",
                           "2026-13-01",
                           "2026-02-30",
                           "2026-12-23T24:00:00",
                           "2026-12-23T05:34",
                           "2026-12-23T05:34:00.",
                           "2026-12-23T05:34:00Zjunk",
                           "2026-12-23T05:34:00+2:00",
                           "2026-12-23Z",
                           "26-12-23",
                           "0000-01-01",
                           "0001-01-01T00:00:00+00:01",
                           "9999-12-31T23:59:59-00:01"};
    // A recognisable value, unlike the default, shows that a failed parse leaves the output
    // argument as it was.
    const DateTime untouched(2000, 1, 1);
    for (const char* text : texts) {
        DateTime out = untouched;
        EXPECT_FALSE(DateTime::ParseIso(text, out)) << text;
        EXPECT_EQ(out, untouched) << text;
    }
}

TEST(DateTime, HttpDateHeadersAreReadAsUtc) {
    DateTime parsed;
    ASSERT_TRUE(DateTime::ParseHttpDate("Tue, 15 Nov 1994 08:12:31 GMT", parsed));
    EXPECT_EQ(parsed, DateTime(1994, 11, 15, 8, 12, 31));
    EXPECT_EQ(parsed.Kind(), DateTimeKind::Utc);
    ASSERT_TRUE(DateTime::ParseHttpDate("Thu, 29 Feb 2024 23:59:59 GMT", parsed));
    EXPECT_EQ(parsed, DateTime(2024, 2, 29, 23, 59, 59));

    // Only the fixed-width form ending in GMT is accepted. The last text is the older dashed form
    // with a two-digit year, which is refused too.
    const char* rejected[] = {"",
                              "Tue, 15 Nov 1994 08:12:31 UTC",
                              "Tue, 15 Nov 1994 08:12:31 GMT trailing",
                              "Tue, 31 Feb 1994 08:12:31 GMT",
                              "Tue, 15 Nov 1994 8:12:31 GMT",
                              "Tue, 15 Abc 1994 08:12:31 GMT",
                              "Xyz, 15 Nov 1994 08:12:31 GMT",
                              "Tue 15 Nov 1994 08:12:31 GMT",
                              "Tue, 15 Nov 1994 08:12:61 GMT",
                              "Tuesday, 15-Nov-94 08:12:31 GMT"};
    for (const char* text : rejected) {
        DateTime out;
        EXPECT_FALSE(DateTime::ParseHttpDate(text, out)) << text;
        EXPECT_EQ(out, DateTime()) << text;
    }
}

TEST(DateTime, FormatWritesTheNamedFields) {
    const DateTime moment(2026, 3, 4, 5, 6, 7);
    EXPECT_EQ(moment.Format("yyyy-MM-dd HH:mm:ss"), "2026-03-04 05:06:07");
    EXPECT_EQ(moment.Format("yyyy:MM:dd"), "2026:03:04");
    // Only the full-length fields are replaced, padded with zeros to their width; a lone "y" or
    // "M" and the brackets are copied as they stand.
    EXPECT_EQ(DateTime(7, 1, 1).Format("[yyyy] y M"), "[0007] y M");
}

// Sets the process's time zone for one test and puts the previous one back.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        if (const char* previous = std::getenv("TZ")) {
            // The text is copied because the pointer from getenv may stop being valid once setenv
            // changes the variable.
            _previous = previous;
        }
        setenv("TZ", zone, 1);
        // The C library keeps its own copy of the zone rules, and tzset makes it read TZ again.
        tzset();
    }
    ~TimeZone() {
        // An unset TZ differs from an empty one, so the variable is removed when there was none
        // before.
        if (_previous) {
            setenv("TZ", _previous->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    // A copy would restore the variable a second time, possibly in the middle of another zone's
    // use.
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    std::optional<std::string> _previous;
};

TEST(DateTime, LocalAndUniversalTimeConvertThroughTheTimeZone) {
    struct Case {
        const char* zone;
        DateTime utc;
        const char* local;
    };
    // POSIX zone texts count hours west of Greenwich as positive, so "XYZ-3" is three hours ahead
    // of UTC and "XYZ+5" five behind. The CET rule starts summer time on the last Sunday of March
    // and ends it on the last Sunday of October, giving +1 in January and +2 in July.
    const Case cases[] = {
        {"XYZ-3", DateTime(2026, 1, 1, 0, 0, 0), "2026-01-01T03:00:00"},
        {"XYZ+5", DateTime(2026, 1, 1, 2, 0, 0), "2025-12-31T21:00:00"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", DateTime(2026, 1, 15, 12, 0, 0), "2026-01-15T13:00:00"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", DateTime(2026, 7, 1, 12, 0, 0), "2026-07-01T14:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.local);
        const TimeZone zone(c.zone);
        // The quarter second shows that the part below a second survives both conversions.
        const DateTime local = c.utc.AddSeconds(0.25).ToLocalTime();
        EXPECT_EQ(local.Kind(), DateTimeKind::Local);
        EXPECT_EQ(local.Format("yyyy-MM-ddTHH:mm:ss"), c.local);
        EXPECT_EQ(local.Millisecond(), 250);
        const DateTime back = local.ToUniversalTime();
        EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
        EXPECT_EQ(back.Ticks(), c.utc.AddSeconds(0.25).Ticks());
        // The local fields differ from the UTC ones, yet the count agrees, so a Local value is
        // taken through the zone before counting.
        EXPECT_EQ(local.ToUnixSeconds(), c.utc.ToUnixSeconds());
    }
    const TimeZone zone("XYZ-3");
    // Subtraction compares the clock readings without regard to kind, so the zone's three hours
    // remain. The tolerance of 0.01 hours, 36 seconds, covers the time between the two reads.
    EXPECT_NEAR((DateTime::Now() - DateTime::UtcNow()).TotalHours(), 3.0, 0.01);
}

}  // namespace

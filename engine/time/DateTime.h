#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/time/TimeSpan.h"

namespace Engine {

enum class DateTimeKind { Local, Utc };

// A moment on the proleptic Gregorian calendar from 0001-01-01 00:00 to 9999-12-31 23:59:59.9999999,
// in 100 ns ticks since its start, read on the local clock or in UTC. Comparisons and differences
// look at the ticks only, as the kinds are not converted; convert first when they differ.
// Anything that would leave the range throws std::out_of_range.
class DateTime {
public:
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    // 0001-01-01 00:00 UTC, the earliest moment there is.
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Utc);

    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Utc);
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // Seconds since 1970-01-01 00:00 UTC (a local moment is converted first), rounded down.
    std::int64_t ToUnixSeconds() const;
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    std::int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // Midnight at the start of the same day, same kind.
    DateTime Date() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(_ticks - other._ticks); }
    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

    // "2026-12-23T05:34:00Z" for UTC, without the "Z" for local time; a fraction of a second is
    // written only when there is one, so ParseIso gives back the same ticks and kind.
    std::string ToIsoString() const;
    // Writes the moment with the fields yyyy, MM, dd, HH, mm and ss; every other character is
    // copied, e.g. Format("yyyy-MM-dd HH:mm:ss").
    std::string Format(std::string_view pattern) const;

    // Reads "YYYY-MM-DD", optionally followed by "THH:MM:SS" (or a space for the "T"), a fraction
    // of a second and "Z" or an offset "+HH:MM"/"-HH:MM". Without a zone the moment is local; with
    // an offset it is converted to UTC. False, leaving `out` alone, when the text is not such a date.
    static bool ParseIso(std::string_view text, DateTime& out);
    // Reads an HTTP "Date" header in its standard form, "Tue, 15 Nov 1994 08:12:31 GMT", as UTC.
    static bool ParseHttpDate(std::string_view text, DateTime& out);

private:
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {}

    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Utc;
};

}  // namespace Engine

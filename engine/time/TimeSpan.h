#pragma once
#include <compare>
#include <cstdint>

namespace Engine {

// A signed length of time in 100 ns ticks. Component accessors (Days, Hours, ...) truncate toward
// zero, so every component of a negative span is zero or negative.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1'000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

    // Rounded to the nearest tick; throws std::out_of_range for NaN or a span beyond the tick range.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr double TotalSeconds() const { return Total(kTicksPerSecond); }
    constexpr double TotalMinutes() const { return Total(kTicksPerMinute); }
    constexpr double TotalHours() const { return Total(kTicksPerHour); }
    constexpr double TotalDays() const { return Total(kTicksPerDay); }
    constexpr int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / kTicksPerMillisecond % 1000); }

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

private:
    // Whole units and the remainder are divided apart so large spans keep their precision.
    constexpr double Total(std::int64_t unit) const {
        return static_cast<double>(_ticks / unit) +
               static_cast<double>(_ticks % unit) / static_cast<double>(unit);
    }

    std::int64_t _ticks = 0;
};

}  // namespace Engine

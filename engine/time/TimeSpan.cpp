#include "engine/time/TimeSpan.h"

#include <cmath>
#include <stdexcept>

namespace Engine {

namespace {

TimeSpan FromUnits(double count, std::int64_t ticksPerUnit) {
    const double ticks = std::round(count * static_cast<double>(ticksPerUnit));
    // 2^63 is exactly representable as a double; anything at or beyond it does not fit int64.
    constexpr double kLimit = 9223372036854775808.0;
    if (!(ticks > -kLimit && ticks < kLimit)) {
        throw std::out_of_range("TimeSpan: the span does not fit in 100 ns ticks");
    }
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, kTicksPerSecond);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, kTicksPerMinute);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, kTicksPerHour);
}

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, kTicksPerDay);
}

}  // namespace Engine

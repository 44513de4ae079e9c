#include "game/panels/TimeManagers.h"

#include <cstdint>

#include "engine/storage/Prefs.h"
#include "engine/time/TimeSpan.h"

namespace {
constexpr double kDaysBeforeFirstClaim = 2.0;

std::string TwoDigits(std::int64_t value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}
}  // namespace

bool TimeManagers::HasFreeSpin() {
    return HasFreeSpin(Engine::DateTime::UtcNow());
}

bool TimeManagers::HasFreeSpin(const Engine::DateTime& now) {
    return (now - LastClaim(now)).Days() > 0;
}

std::string TimeManagers::GetTimeToNextFreeSpin() {
    return GetTimeToNextFreeSpin(Engine::DateTime::UtcNow());
}

// In whole hours, so that a wait of a full day reads 24:00:00 and not 00:00:00.
std::string TimeManagers::GetTimeToNextFreeSpin(const Engine::DateTime& now) {
    const Engine::TimeSpan left = LastClaim(now).AddDays(1.0) - now;
    const std::int64_t hours = left.Ticks() / Engine::TimeSpan::kTicksPerHour;
    return TwoDigits(hours) + ":" + TwoDigits(left.Minutes()) + ":" + TwoDigits(left.Seconds());
}

void TimeManagers::OnUsedFreeSpin() {
    OnUsedFreeSpin(Engine::DateTime::UtcNow());
}

// UTC in ISO text, which reads back the same whatever the device's language and zone.
void TimeManagers::OnUsedFreeSpin(const Engine::DateTime& now) {
    Engine::Prefs::SetString(kFreeSkinKey, now.ToUniversalTime().ToIsoString());
}

// Text that is no moment (another build's, or a hand-edited store) counts as no claim. A claim
// later than now means the clock was set back: it is moved to now, so the wait is a day at most.
Engine::DateTime TimeManagers::LastClaim(const Engine::DateTime& now) {
    Engine::DateTime claim;
    if (!Engine::DateTime::ParseIso(Engine::Prefs::GetString(kFreeSkinKey), claim)) {
        return now.AddDays(-kDaysBeforeFirstClaim);
    }
    claim = claim.ToUniversalTime();
    if (claim > now) {
        OnUsedFreeSpin(now);
        return now;
    }
    return claim;
}

#include "game/panels/TimeManagers.h"

#include <cstdio>
#include <stdexcept>

#include "engine/storage/Prefs.h"

namespace {
constexpr double kDaysBeforeFirstClaim = 2.0;
constexpr const char* kTextForm = "MM/dd/yyyy HH:mm:ss";

Engine::DateTime ParseClaim(const std::string& text) {
    int month = 0;
    int day = 0;
    int year = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d", &month, &day, &year, &hour, &minute, &second) != 6) {
        throw std::invalid_argument("FreeSkin77: not a date");
    }
    return {year, month, day, hour, minute, second};
}

std::string TwoDigits(int value) {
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

std::string TimeManagers::GetTimeToNextFreeSpin(const Engine::DateTime& now) {
    const Engine::TimeSpan left = LastClaim(now).AddDays(1.0) - now;
    return TwoDigits(left.Hours()) + ":" + TwoDigits(left.Minutes()) + ":" + TwoDigits(left.Seconds());
}

void TimeManagers::OnUsedFreeSpin() {
    OnUsedFreeSpin(Engine::DateTime::UtcNow());
}

void TimeManagers::OnUsedFreeSpin(const Engine::DateTime& now) {
    Engine::Prefs::SetString(kFreeSkinKey, now.Format(kTextForm));
}

Engine::DateTime TimeManagers::LastClaim(const Engine::DateTime& now) {
    const std::string text = Engine::Prefs::GetString(kFreeSkinKey);
    if (text.empty()) {
        return now.AddDays(-kDaysBeforeFirstClaim);
    }
    return ParseClaim(text);
}

#pragma once
#include <string>

#include "engine/time/DateTime.h"

// The daily claim's clock: the moment of the last claim is kept under "FreeSkin77" as UTC ISO text.
// A claim is free once a whole day has passed since then; with no claim stored, or text that is no
// moment, the last one counts as two days ago, so a first start may claim at once. A claim stored
// later than now (the clock was set back) is moved to now. Each operation has a form that takes
// "now" (UTC), for callers and tests that keep their own clock.
class TimeManagers {
public:
    static constexpr const char* kFreeSkinKey = "FreeSkin77";

    TimeManagers() = delete;

    static bool HasFreeSpin();
    static bool HasFreeSpin(const Engine::DateTime& now);
    // "hh:mm:ss" until the next free claim, in whole hours: "24:00:00" right after a claim.
    static std::string GetTimeToNextFreeSpin();
    static std::string GetTimeToNextFreeSpin(const Engine::DateTime& now);
    // A claim is made now: the wait starts again.
    static void OnUsedFreeSpin();
    static void OnUsedFreeSpin(const Engine::DateTime& now);

    // The moment of the last claim, as the claims count it; a claim later than `now` is moved to
    // `now` in the store.
    static Engine::DateTime LastClaim(const Engine::DateTime& now);
};

// The daily claim's clock: when a claim is free, how long until the next, and what survives a
// stored moment from another build or a clock set back.
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/Prefs.h"
#include "engine/storage/Storage.h"
#include "engine/time/DateTime.h"
#include "game/panels/TimeManagers.h"
#include "tests/support/TempDir.h"

namespace {

using Engine::DateTime;
using Engine::Prefs;

// Checks the daily claim's clock against a store in a temporary folder, passing the present moment
// into each call so that no test depends on the real time. A claim is recorded first, then the
// clock is asked at chosen hours after it.
class DailyClock : public testing::Test {
protected:
    DailyClock() { EXPECT_TRUE(Engine::Storage::Open(folder.Path())); }
    ~DailyClock() override { Engine::Storage::Close(); }

    static DateTime Hours(double hours) { return kClaim.AddSeconds(hours * 3600.0); }

    static inline const DateTime kClaim{2026, 12, 24, 10, 0, 0};
    Tests::TempDir folder;
};

TEST_F(DailyClock, AFirstStartMayClaimAtOnce) {
    EXPECT_TRUE(TimeManagers::HasFreeSpin(kClaim));
}

TEST_F(DailyClock, AClaimStartsADayOfWaitingCountedDownInHoursMinutesAndSeconds) {
    TimeManagers::OnUsedFreeSpin(kClaim);
    EXPECT_FALSE(TimeManagers::HasFreeSpin(kClaim));
    // Half an hour of the 24 has passed, which leaves 23:30:00.
    EXPECT_EQ(TimeManagers::GetTimeToNextFreeSpin(Hours(0.5)), "23:30:00");
    EXPECT_FALSE(TimeManagers::HasFreeSpin(Hours(23.0)));
    EXPECT_EQ(TimeManagers::GetTimeToNextFreeSpin(Hours(23.0)), "01:00:00");
    // 23.999 hours is 3.6 seconds short of the day, so the wait is not rounded off.
    EXPECT_FALSE(TimeManagers::HasFreeSpin(Hours(23.999)));
    EXPECT_TRUE(TimeManagers::HasFreeSpin(Hours(24.0)));
}

TEST_F(DailyClock, TheClaimIsStoredAsUtcIsoTextAndReadBackTheSame) {
    TimeManagers::OnUsedFreeSpin(kClaim);
    EXPECT_EQ(Prefs::GetString(TimeManagers::kFreeSkinKey), "2026-12-24T10:00:00Z");
    EXPECT_EQ(TimeManagers::LastClaim(Hours(5.0)), kClaim);
}

TEST_F(DailyClock, StoredTextThatIsNoMomentCountsAsNoClaim) {
    // Neither other date formats, nor a month 13, nor a good moment with text after it is read in
    // part.
    for (const char* stored : {"garbage", "12/24/2026 10:00:00 PM", "24.12.2026 22:00:00",
                               "2026-13-40T00:00:00Z", "2026-12-24T10:00:00Zjunk"}) {
        SCOPED_TRACE(stored);
        Prefs::SetString(TimeManagers::kFreeSkinKey, stored);
        EXPECT_TRUE(TimeManagers::HasFreeSpin(kClaim));
        // No claim is answered as one two days before now, which is past the 24 hour wait and so
        // leaves the claim free.
        EXPECT_EQ(TimeManagers::LastClaim(kClaim), kClaim.AddDays(-2.0));
    }
}

TEST_F(DailyClock, AClaimInTheFutureCountsFromNowSoTheWaitIsADayAtMost) {
    // The clock was set back after the claim.
    TimeManagers::OnUsedFreeSpin(Hours(30.0));
    // Asking is what moves the stored claim. Left 30 hours ahead, it would make the wait 54 hours.
    EXPECT_FALSE(TimeManagers::HasFreeSpin(kClaim));
    EXPECT_EQ(TimeManagers::GetTimeToNextFreeSpin(kClaim), "24:00:00");
    EXPECT_EQ(Prefs::GetString(TimeManagers::kFreeSkinKey), kClaim.ToIsoString()) << "the claim moved to now";
    EXPECT_TRUE(TimeManagers::HasFreeSpin(Hours(24.0)));
}

TEST_F(DailyClock, RightAfterAClaimTheCountdownShowsTheWholeDay) {
    TimeManagers::OnUsedFreeSpin(kClaim);
    // The hours do not wrap at a full day, so it reads 24:00:00 and not 00:00:00.
    EXPECT_EQ(TimeManagers::GetTimeToNextFreeSpin(kClaim), "24:00:00");
}

}  // namespace

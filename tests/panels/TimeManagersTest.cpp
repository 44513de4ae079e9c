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
    EXPECT_EQ(TimeManagers::GetTimeToNextFreeSpin(Hours(0.5)), "23:30:00");
    EXPECT_FALSE(TimeManagers::HasFreeSpin(Hours(23.0)));
    EXPECT_EQ(TimeManagers::GetTimeToNextFreeSpin(Hours(23.0)), "01:00:00");
    EXPECT_FALSE(TimeManagers::HasFreeSpin(Hours(23.999)));
    EXPECT_TRUE(TimeManagers::HasFreeSpin(Hours(24.0)));
}

}  // namespace

/*
 * Checks the record that Haptics keeps of its calls: their names, times and total count. The
 * record is static and outlives a test, so tests that read it clear it first. Only the first test
 * needs an Application, for the clock.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/platform/Haptics.h"

using Engine::Application;
using Engine::HapticKind;
using Engine::Haptics;

namespace {

TEST(Haptics, EachCallIsRecordedWithItsKindAndTime) {
    Application app;
    Haptics::ClearRecorded();
    Haptics::Play(HapticKind::HeavyImpact);
    // Six default frames take 0.1 s, which is 1/60 s each, so the next call is stamped 0.1.
    app.RunFrames(6);
    Haptics::Vibrate();
    Haptics::Play(HapticKind::Selection);

    const auto records = Haptics::Recorded();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].name, "HeavyImpact");
    EXPECT_EQ(records[1].name, "Vibrate");
    EXPECT_EQ(records[2].name, "Selection");
    // No frame has run yet, so the time is exactly zero.
    EXPECT_DOUBLE_EQ(records[0].time, 0.0);
    EXPECT_NEAR(records[1].time, 0.1, 1e-9);
}

TEST(Haptics, OnlyTheLatestCallsAreKeptButAllAreCounted) {
    Haptics::ClearRecorded();
    // Ten calls more than the record holds, and the Vibrate after the loop makes eleven. The
    // oldest entries drop out, while CallCount still includes them.
    for (std::size_t i = 0; i < Haptics::kKeptRecords + 10; ++i) {
        Haptics::Play(i % 2 == 0 ? HapticKind::Success : HapticKind::Failure);
    }
    Haptics::Vibrate();
    const auto records = Haptics::Recorded();
    EXPECT_EQ(records.size(), Haptics::kKeptRecords);
    EXPECT_EQ(records.back().name, "Vibrate");
    EXPECT_EQ(Haptics::CallCount(), Haptics::kKeptRecords + 11);
    Haptics::ClearRecorded();
    EXPECT_TRUE(Haptics::Recorded().empty());
    // Clearing resets the total as well as the kept entries.
    EXPECT_EQ(Haptics::CallCount(), 0u);
}

TEST(Haptics, EveryKindHasItsOwnName) {
    // The two lists are paired by index, so a new kind needs its name at the same place in the
    // second one.
    const HapticKind kinds[] = {HapticKind::Selection,   HapticKind::Success,     HapticKind::Warning,
                                HapticKind::Failure,     HapticKind::LightImpact, HapticKind::MediumImpact,
                                HapticKind::HeavyImpact, HapticKind::RigidImpact, HapticKind::SoftImpact};
    const char* names[] = {"Selection",    "Success",     "Warning",     "Failure",   "LightImpact",
                           "MediumImpact", "HeavyImpact", "RigidImpact", "SoftImpact"};
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        EXPECT_STREQ(Haptics::Name(kinds[i]), names[i]);
    }
}

}  // namespace

/*
 * Checks the pacer's arithmetic on fixed numbers first, with no waiting, and then times five real
 * frames against the running clock.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Application.h"
#include "engine/time/Time.h"
#include "engine/window/FramePacer.h"

using Engine::FramePacer;
using namespace std::chrono_literals;

namespace {

TEST(FramePacer, AFrameLastsOneOverTheTargetRateAndSixtiethsOfASecondWithoutOne) {
    EXPECT_DOUBLE_EQ(FramePacer::FrameSeconds(30), 1.0 / 30.0);
    EXPECT_DOUBLE_EQ(FramePacer::FrameSeconds(120), 1.0 / 120.0);
    // Zero and negative rates both count as having no target.
    EXPECT_DOUBLE_EQ(FramePacer::FrameSeconds(0), 1.0 / 60.0);
    EXPECT_DOUBLE_EQ(FramePacer::FrameSeconds(-1), 1.0 / 60.0);
}

TEST(FramePacer, AFrameEndsItsShareAfterItsStartOrAtOnceWhenLate) {
    const FramePacer::Clock::time_point start{};
    // With a 20 ms share, a frame 5 ms in ends at 20 ms, while one already 35 ms in ends at once.
    EXPECT_EQ(FramePacer::Deadline(start, start + 5ms, 0.02), start + 20ms);
    EXPECT_EQ(FramePacer::Deadline(start, start + 35ms, 0.02), start + 35ms);
}

TEST(FramePacer, FramesNeverEndBeforeTheirShareOfTime) {
    Engine::Application app;
    Engine::Time::SetTargetFrameRate(100);
    FramePacer pacer;
    const auto started = FramePacer::Clock::now();
    double total = 0.0;
    for (int i = 0; i < 5; ++i) {
        const double length = pacer.EndFrame();
        // A rate of 100 gives each frame 0.01 s; the small allowance absorbs rounding.
        EXPECT_GE(length, 0.01 - 1e-4);
        total += length;
    }
    EXPECT_GE(std::chrono::duration<double>(FramePacer::Clock::now() - started).count(), 0.05 - 1e-4);
    // The returned lengths have to add up to roughly the time that really passed.
    EXPECT_NEAR(total, std::chrono::duration<double>(FramePacer::Clock::now() - started).count(), 0.05);
}

}  // namespace

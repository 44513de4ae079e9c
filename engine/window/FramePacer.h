#pragma once
#include <chrono>

namespace Engine {

// Keeps a windowed game at Time::TargetFrameRate (60 a second while it is not set): at the end of
// each frame it sleeps away what is left of the frame's share of time. A frame that ran late is not
// made up for by shorter ones after it.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int kDefaultFrameRate = 60;

    FramePacer();

    // Seconds one frame should last at that target (the default rate for a target of 0 or less).
    static double FrameSeconds(int targetFrameRate);
    // When the frame that started at `frameStart` should end, given the time now: a frame's share
    // after its start, or now when that has passed already.
    static Clock::time_point Deadline(Clock::time_point frameStart, Clock::time_point now,
                                      double frameSeconds);

    // Sleeps until the current frame's deadline and starts the next frame; returns the real length
    // of the frame that ended, in seconds.
    double EndFrame();

private:
    Clock::time_point _frameStart;
};

}  // namespace Engine

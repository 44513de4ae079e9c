/*
 * Measures each frame from the end of the previous sleep and sleeps until its share of time has
 * passed.
 */
#include "engine/window/FramePacer.h"

#include <thread>

#include "engine/time/Time.h"

namespace Engine {

FramePacer::FramePacer() : _frameStart(Clock::now()) {}

double FramePacer::FrameSeconds(int targetFrameRate) {
    return 1.0 / (targetFrameRate > 0 ? targetFrameRate : kDefaultFrameRate);
}

FramePacer::Clock::time_point FramePacer::Deadline(Clock::time_point frameStart, Clock::time_point now,
                                                   double frameSeconds) {
    const auto share =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameSeconds));
    // At 50 frames a second the share is 20 ms: after 12 ms of work the deadline is 8 ms away,
    // after 25 ms it is now.
    return std::max(frameStart + share, now);
}

double FramePacer::EndFrame() {
    const Clock::time_point deadline =
        Deadline(_frameStart, Clock::now(), FrameSeconds(Time::TargetFrameRate()));
    std::this_thread::sleep_until(deadline);
    const Clock::time_point now = Clock::now();
    const double length = std::chrono::duration<double>(now - _frameStart).count();
    // Starting from the real wake-up time, not the deadline, keeps a late frame from shortening
    // the next.
    _frameStart = now;
    return length;
}

}  // namespace Engine

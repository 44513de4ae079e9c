#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "app/CommandLine.h"

namespace Tilefleet {

// Runs the game in a window: the same scenes as the headless runner, drawn by the scene renderer and
// the UI layer, with sound and input, paced to the target frame rate, until the window is closed or
// the game quits (or the time or frames asked for have passed). With a screenshot file in the
// options it renders offscreen instead, on the deterministic clock (1/60 s a frame, 2 simulated
// seconds unless told), and writes the last frame as a PNG. With the autopilot asked for, it sails
// the player's ship in either kind of run. With a record file it starts as a replay does (fresh
// progress, the stored level, the game scene), steps on the fixed 1/60 s frame whatever the clock
// says, and writes the recording at the end for 'tilefleet sim --replay'.
class WindowedRunner {
public:
    static constexpr double kDefaultScreenshotSeconds = 2.0;

    explicit WindowedRunner(const CommandLine::Options& options) : _options(options) {}

    // The process exit status (1 when the game cannot be shown or the screenshot not written), or
    // nothing when no window could be opened (the reason is printed and nothing has run).
    std::optional<int> Run();
    // Runs before every frame's window events are handled, with the frame's number from 0: a test's
    // hand pushes the events a player's would be there.
    void SetHand(std::function<void(std::int64_t frame)> hand) { _hand = std::move(hand); }

private:
    const CommandLine::Options& _options;
    std::function<void(std::int64_t)> _hand;
};

}  // namespace Tilefleet

#pragma once
#include "app/CommandLine.h"

namespace Tilefleet {

class RunReport;

// Runs the game without a window on the deterministic clock (1/60 s a frame), as fast as the
// machine allows, for the time or number of frames asked for, or until the levels asked for are won
// (bounded at kSecondsPerLevelBound simulated seconds a level). With the autopilot asked for it
// sails the player's ship. With a JSON report asked for, the report is the only thing written to
// stdout, at the end; without one, a progress line goes to stderr every simulated 10 seconds.
class HeadlessRunner {
public:
    static constexpr double kDefaultSeconds = 60.0;
    static constexpr double kProgressSeconds = 10.0;
    static constexpr double kSecondsPerLevelBound = 30.0 * 60.0;

    explicit HeadlessRunner(const CommandLine::Options& options) : _options(options) {}
    // Returns the process exit status.
    int Run();

private:
    long FrameBudget() const;
    bool LevelsDone(const RunReport& report) const;

    const CommandLine::Options& _options;
};

}  // namespace Tilefleet

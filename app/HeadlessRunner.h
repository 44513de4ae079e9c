#pragma once
#include "app/CommandLine.h"

namespace Tilefleet {

// Runs the game without a window on the deterministic clock (1/60 s a frame), as fast as the
// machine allows, for the time or number of frames asked for.
class HeadlessRunner {
public:
    static constexpr double kDefaultSeconds = 60.0;

    explicit HeadlessRunner(const CommandLine::Options& options) : _options(options) {}
    // Returns the process exit status.
    int Run();

private:
    long FrameBudget() const;

    const CommandLine::Options& _options;
};

}  // namespace Tilefleet

#pragma once
#include <cstdint>
#include <filesystem>
#include <utility>

#include "content/scenes/SandboxDef.h"

namespace Tilefleet {

// Plays a sandbox sea headless under the autopilot for a span of simulated time, with the game's
// store in a fresh data folder. The soak data set puts strong enemies next to the player, so the
// ship is lost again and again and the scene reloads a few seconds later each time (or after
// kLongestSceneSeconds at the latest): whatever a scene load leaks adds up. Every ten simulated minutes it
// prints the scene loads so far, the resident memory and its peak; at the end, the same for the whole run.
class SoakRun {
public:
    struct Options {
        std::filesystem::path sandboxFile;
        double seconds = 3600.0;
        std::uint32_t seed = 1;
    };

    explicit SoakRun(Options options) : _options(std::move(options)) {}

    // 0 after the whole span; 2 when the data set or the game's settings cannot be read.
    int Run();

private:
    static constexpr double kReportSeconds = 600.0;
    // A scene that lasts this long without the ship being lost is reloaded by the run itself.
    static constexpr double kLongestSceneSeconds = 30.0;

    bool ReadSandbox();
    void Report(const char* what, double simulatedSeconds) const;

    Options _options;
    Content::SandboxDef _sandbox;
    int _sceneLoads = 0;
};

}  // namespace Tilefleet

#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "app/Autopilot.h"
#include "app/RunReport.h"
#include "engine/core/Application.h"

namespace Tilefleet::Sim {

// One headless game from a clean slate, for the simulator, recordings and replays: empty stores
// kept in memory, the stored level set, the random generator seeded, and the game scene entered at
// its start screen. With the autopilot it plays itself. A frame is the headless runner's (1/60 s):
// the autopilot steers, then the input hook runs, then the frame's input is polled. The game's
// settings must be installed first.
class LevelPlay {
public:
    struct Setup {
        int level = 0;
        std::uint32_t seed = 1;
        bool autopilot = true;
    };

    explicit LevelPlay(const Setup& setup);
    LevelPlay(const LevelPlay&) = delete;
    LevelPlay& operator=(const LevelPlay&) = delete;

    // Runs in every frame's input poll, after the autopilot and before the input is polled.
    void SetInputHook(std::function<void()> hook) { _hook = std::move(hook); }
    // One frame, then the report's look at it.
    void Step();
    std::int64_t FramesPlayed() const { return _frames; }
    // For a window that draws the play and shows it.
    Engine::Application& App() { return _app; }
    double Seconds() const;
    RunReport& Report() { return *_report; }

private:
    void Poll();

    Engine::Application _app;
    std::optional<Autopilot> _pilot;
    std::optional<RunReport> _report;
    std::function<void()> _hook;
    std::int64_t _frames = 0;
};

}  // namespace Tilefleet::Sim

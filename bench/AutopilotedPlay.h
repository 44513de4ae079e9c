#pragma once
#include <optional>

#include "app/Autopilot.h"
#include "app/RunReport.h"
#include "engine/core/Application.h"

// A scene loaded from a fixed seed, with the autopilot at the helm before every frame's fixed
// steps and the report watching after every frame, as in a headless run (1/60 s a frame). The
// stores stay closed: the progress a run makes lives in memory and goes with it. The build list
// also holds the "Sandbox" sea.
class AutopilotedPlay {
public:
    static constexpr int kFramesPerSecond = 60;

    explicit AutopilotedPlay(const char* scene);

    // One frame of play: the application's frame, then the report's look at it.
    void Frame();
    void Play(int frames);
    // Plays until a level is won or `frames` have run; the frames it took.
    int PlayLevel(int frames);
    Engine::Application& App() { return _app; }
    Tilefleet::Autopilot& Pilot() { return _pilot; }
    Tilefleet::RunReport& Report() { return *_report; }

private:
    Engine::Application _app;
    Tilefleet::Autopilot _pilot;
    std::optional<Tilefleet::RunReport> _report;
};

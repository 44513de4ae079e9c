/*
 * Steps the engine through frames of one fixed length with no waiting between them, and ends at
 * the frame budget, a quit request or the wanted number of won levels, whichever comes first. The
 * report observes the game after every frame; its tallies decide the level stop and fill both the
 * progress lines and the final JSON.
 */
#include "app/HeadlessRunner.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>

#include "app/Autopilot.h"
#include "app/RunReport.h"
#include "engine/core/Application.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/storage/Storage.h"
#include "engine/time/Time.h"

namespace Tilefleet {

// An explicit frame count beats seconds, and seconds beat the bound derived from levels. For
// example, a target of 2 levels alone gives 2 * 1800 = 3600 simulated seconds, which at 1/60 s a
// frame is 216000 frames; with nothing set, 60 seconds give 3600.
long HeadlessRunner::FrameBudget() const {
    if (_options.frames) {
        return *_options.frames;
    }
    const double fallback = _options.levels ? kSecondsPerLevelBound * *_options.levels : kDefaultSeconds;
    const double seconds = _options.seconds.value_or(fallback);
    // Rounded rather than cut off, so that a quotient just below a whole number does not cost a
    // frame.
    return std::lround(seconds / Engine::Application::kHeadlessFrameSeconds);
}

// Without a level target this stays false, and the budget or a quit request ends the run.
bool HeadlessRunner::LevelsDone(const RunReport& report) const {
    return _options.levels && report.LevelsWon() >= *_options.levels;
}

int HeadlessRunner::Run() {
    const auto started = std::chrono::steady_clock::now();
    Engine::Application app;
    // Without a seed the clock's count, cut to 32 bits, is used, so a run that must be repeatable
    // needs an explicit one.
    Engine::Random::InitState(_options.seed.value_or(
        static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count())));
    const std::filesystem::path dataDir =
        _options.dataDir.empty() ? Engine::Storage::DefaultDataDir() : _options.dataDir;
    Engine::Storage::Open(dataDir);

    std::optional<Autopilot> autopilot;
    if (_options.autopilot) {
        // Before the fixed steps of every frame, where the joystick's last direction would be.
        app.SetInputPoll([&autopilot] { autopilot->Steer(); });
        // The lambda above holds the optional by reference, so it could be registered while that
        // was empty; it must be filled before a frame polls it.
        autopilot.emplace();
    }
    // Built before the first scene loads, so that the opening balance is the one from before any
    // play.
    RunReport report;
    const bool json = _options.report == "json";

    Engine::SceneManager& scenes = app.Scenes();
    scenes.SetBuildList(Engine::Settings::Current().GetStringList("scenes"));
    scenes.LoadSceneNow(CommandLine::FirstScene(_options, scenes));

    const long frames = FrameBudget();
    double nextProgress = kProgressSeconds;
    for (long frame = 0; frame < frames && !app.QuitRequested() && !LevelsDone(report); ++frame) {
        app.Frame(Engine::Application::kHeadlessFrameSeconds);
        report.Observe();
        // The tolerance lets a line due at 10 s appear even if the summed frame times fall a hair
        // short. The next due time grows from the last one, not from the current time, so lines do
        // not drift.
        if (!json && Engine::Time::Elapsed() + Engine::Time::kTolerance >= nextProgress) {
            std::fprintf(stderr, "%s\n", report.ProgressLine(Engine::Time::Elapsed()).c_str());
            nextProgress += kProgressSeconds;
        }
    }

    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const RunReport::Run run{Engine::Time::FrameCount(), Engine::Time::Elapsed(), wall,
                             scenes.ActiveScene().Name()};
    if (json) {
        std::printf("%s\n", report.Json(run).c_str());
    }
    std::fprintf(stderr, "headless: %lld frames, %.1f simulated seconds in %.2f s (scene '%s'%s)\n",
                 static_cast<long long>(run.frames), run.simSeconds, wall, run.scene.c_str(),
                 _options.autopilot ? ", autopilot" : "");
    // Closed only after the report is written, because Json still reads the level from Prefs.
    Engine::Storage::Close();
    return 0;
}

}  // namespace Tilefleet

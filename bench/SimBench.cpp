#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/Autopilot.h"
#include "app/RunReport.h"
#include "bench/AllocationCounter.h"
#include "engine/core/Application.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/Settings.h"

// Autopiloted play of the Gameplay scene on the headless runner's clock (1/60 s a frame) from a
// fixed seed. Sim/AutopilotMinute plays 60 simulated seconds per iteration and reports
// realtime_factor, simulated seconds per second of wall time (target: at least 200), with the
// scene's loading left out of the time. Sim/AutopilotSteer counts the autopilot's own heap
// allocations per frame after ten seconds of play.

namespace {

constexpr std::uint32_t kSeed = 1;
constexpr int kFramesPerSecond = 60;
constexpr int kMinute = 60 * kFramesPerSecond;

// The game's settings, for the build list of scenes, read once.
void InstallSettings() {
    static const bool installed = [] {
        Engine::Settings settings;
        std::string error;
        if (!Engine::Settings::LoadFile(Engine::Settings::DefaultFile(), settings, error)) {
            throw std::runtime_error(error);
        }
        Engine::Settings::Install(std::move(settings));
        return true;
    }();
    benchmark::DoNotOptimize(installed);
}

// The Gameplay scene loaded from the seed, with the autopilot at the helm before every frame's
// fixed steps and the report watching after every frame, as in a headless run.
class AutopilotedPlay {
public:
    AutopilotedPlay() {
        InstallSettings();
        Engine::Random::InitState(kSeed);
        _app.SetInputPoll([this] { _pilot.Steer(); });
        Engine::SceneManager& scenes = _app.Scenes();
        scenes.SetBuildList(Engine::Settings::Current().GetStringList("scenes"));
        scenes.LoadSceneNow(scenes.BuildIndexOf("Gameplay"));
        _report.emplace();
    }

    void Play(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            _app.Frame(Engine::Application::kHeadlessFrameSeconds);
            _report->Observe();
        }
    }
    Tilefleet::Autopilot& Pilot() { return _pilot; }
    Tilefleet::RunReport& Report() { return *_report; }

private:
    Engine::Application _app;
    Tilefleet::Autopilot _pilot;
    std::optional<Tilefleet::RunReport> _report;
};

void Sim_AutopilotMinute(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto play = std::make_unique<AutopilotedPlay>();
        state.ResumeTiming();
        play->Play(kMinute);
        state.PauseTiming();
        const Tilefleet::RunReport::Player player = play->Report().PlayerNow();
        state.counters["rafts"] = player.rafts;
        state.counters["units"] = player.units;
        state.counters["battles_won"] = play->Report().BattleTally().won;
        play.reset();
        state.ResumeTiming();
    }
    state.counters["realtime_factor"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kMinute / kFramesPerSecond, benchmark::Counter::kIsRate);
}
BENCHMARK(Sim_AutopilotMinute)->Name("Sim/AutopilotMinute")->Unit(benchmark::kMillisecond)->UseRealTime();

void Sim_AutopilotSteer(benchmark::State& state) {
    AutopilotedPlay play;
    play.Play(10 * kFramesPerSecond);
    AllocationCounter::Measure(state, "allocs_per_frame", [&] { play.Pilot().Steer(); });
}
BENCHMARK(Sim_AutopilotSteer)->Name("Sim/AutopilotSteer");

}  // namespace

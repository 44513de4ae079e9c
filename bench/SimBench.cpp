#include <benchmark/benchmark.h>

#include <memory>

#include "bench/AllocationCounter.h"
#include "bench/AutopilotedPlay.h"

// Autopiloted play on the headless runner's clock (1/60 s a frame) from a fixed seed.
// Sim/AutopilotMinute plays 60 simulated seconds of the sandbox sea per iteration and reports
// realtime_factor, simulated seconds per second of wall time (target: at least 200), with the
// scene's loading left out of the time. Sim/AutopilotSteer counts the autopilot's own heap
// allocations per frame after ten seconds of it. Sim/Level0 plays the game scene from the start
// screen until level 0 is won (the scene after the level is entered), start-up included, and
// reports its realtime_factor, the simulated seconds it took and the stages won.

namespace {

constexpr int kFramesPerSecond = AutopilotedPlay::kFramesPerSecond;
constexpr int kMinute = 60 * kFramesPerSecond;

void Sim_AutopilotMinute(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto play = std::make_unique<AutopilotedPlay>("Sandbox");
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
    AutopilotedPlay play("Sandbox");
    play.Play(10 * kFramesPerSecond);
    AllocationCounter::Measure(state, "allocs_per_frame", [&] { play.Pilot().Steer(); });
}
BENCHMARK(Sim_AutopilotSteer)->Name("Sim/AutopilotSteer");

void Sim_Level0(benchmark::State& state) {
    constexpr int kBound = 30 * kMinute;
    double simulated = 0.0;
    for (auto _ : state) {
        AutopilotedPlay play("Gameplay");
        const int frames = play.PlayLevel(kBound);
        if (frames >= kBound) {
            state.SkipWithError("level 0 was not won within 30 simulated minutes");
            return;
        }
        simulated += static_cast<double>(frames) / kFramesPerSecond;
        state.counters["sim_seconds"] = static_cast<double>(frames) / kFramesPerSecond;
        state.counters["stages_won"] = play.Report().LevelTally().stagesWon;
    }
    state.counters["realtime_factor"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(Sim_Level0)->Name("Sim/Level0")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

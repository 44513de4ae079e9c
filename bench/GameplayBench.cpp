#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "bench/AllocationCounter.h"
#include "bench/AutopilotedPlay.h"

// Whole frames of the game scene "Gameplay" while the autopilot plays it from the start screen, as
// a headless run from seed 1 does: the first stage's sea, rafts and swimmers gathered, battles
// fought and units dying, a loss and its revival. After the first five seconds every frame up to
// the 90th second is measured: allocs_per_frame counts heap allocations of all kinds,
// realtime_factor is simulated seconds per second of wall time, battles those started meanwhile.

namespace {

constexpr int kFramesPerSecond = AutopilotedPlay::kFramesPerSecond;
constexpr int kWarmUpFrames = 5 * kFramesPerSecond;
constexpr int kMeasuredFrames = 85 * kFramesPerSecond;

void Frame_GameplayActive(benchmark::State& state) {
    AutopilotedPlay play("Gameplay");
    play.Play(kWarmUpFrames);
    const int battlesBefore = play.Report().BattleTally().started;
    std::uint64_t allocations = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const std::uint64_t before = AllocationCounter::Count();
        play.Frame();
        allocations += AllocationCounter::Count() - before;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["allocs"] = static_cast<double>(allocations);
    state.counters["realtime_factor"] = frames / kFramesPerSecond / wall;
    state.counters["battles"] = play.Report().BattleTally().started - battlesBefore;
}
BENCHMARK(Frame_GameplayActive)
    ->Name("Frame/GameplayActive")
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/sim/SimRun.h"
#include "app/sim/SimWorkers.h"

// Sim/Sweep: a balance sweep of 50 whole level-0 runs, autopiloted, over 1, 2, 4 and 8 worker
// processes of the real program (the workers' start included). runs_per_second is the sweep's
// rate on the wall clock; scaling is that rate over the one-job rate, so the 1-job case, registered
// first, must run too (0 without it).

namespace {

constexpr int kRuns = 50;
constexpr std::uint32_t kSeed = 1;

double oneJobRate = 0.0;

void Sim_Sweep(benchmark::State& state) {
    const int jobs = static_cast<int>(state.range(0));
    std::vector<Tilefleet::Sim::SimRun::Job> list;
    for (int run = 0; run < kRuns; ++run) {
        list.push_back({0, run, Tilefleet::Sim::SimRun::SeedOf(kSeed, 0, run)});
    }
    const std::string log = (std::filesystem::temp_directory_path() / "tilefleet-sweep-bench.log").string();
    int finished = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        Tilefleet::Sim::SimWorkers workers(jobs, {}, log, TILEFLEET_BINARY);
        std::string error;
        if (!workers.Run(
                list, [&finished](const std::string&) { ++finished; }, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }
    const double rate = seconds > 0.0 ? finished / seconds : 0.0;
    if (jobs == 1) {
        oneJobRate = rate;
    }
    state.counters["runs_per_second"] = rate;
    state.counters["scaling"] = oneJobRate > 0.0 ? rate / oneJobRate : 0.0;
}
BENCHMARK(Sim_Sweep)
    ->Name("Sim/Sweep")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace

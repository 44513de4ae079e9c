/*
 * Runs the registered benchmarks; Initialize must come first, as it takes its own flags out of
 * argv before leftovers are rejected.
 */
#include <benchmark/benchmark.h>

#include "engine/log/Log.h"

int main(int argc, char** argv) {
    // Benchmarks measure the engine, not the terminal.
    Engine::Log::SetEchoToStderr(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

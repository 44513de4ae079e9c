#pragma once
#include <benchmark/benchmark.h>

#include <cstdint>

// Counts heap allocations in the benchmark binary (a malloc of its own, so everything that
// allocates is seen: operator new, aligned new, Bullet's allocator, the C libraries), so a
// benchmark can report how many one steady-state frame or step makes.
class AllocationCounter {
public:
    static std::uint64_t Count();

    // Runs `body` once per benchmark iteration and reports its heap allocations per iteration
    // under `counter` ("allocs_per_frame", "allocs_per_step", ...). Warm up before calling.
    template <class Body>
    static void Measure(benchmark::State& state, const char* counter, Body body) {
        std::uint64_t allocations = 0;
        for (auto _ : state) {
            const std::uint64_t before = Count();
            body();
            allocations += Count() - before;
        }
        state.counters[counter] =
            benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    }
};

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/math/RandomGenerator.h"

namespace {

using Engine::Event;

class Target : public Engine::Object {
public:
    void OnValue(int value) { total += value; }
    int total = 0;
};

template <class Body>
void MeasureCalls(benchmark::State& state, Body body) {
    body();  // the first raise settles whatever is pending
    AllocationCounter::Measure(state, "allocs_per_call", body);
}

// One raise of an event with N listeners, half of them methods of engine objects (each checked for
// being alive) and half plain lambdas.
void Event_Raise(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<Target>> targets;
    Event<int> event;
    int sum = 0;
    for (int i = 0; i < count; ++i) {
        if (i % 2 == 0) {
            targets.push_back(std::make_unique<Target>());
            event.Add(targets.back().get(), &Target::OnValue);
        } else {
            event.Add([&sum](int value) { sum += value; });
        }
    }
    MeasureCalls(state, [&] { event.Raise(1); });
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(Event_Raise)->Name("Event/Raise")->Arg(1)->Arg(8)->Arg(64);

// A raise whose listener raises the same event again, as chained game events do.
void Event_NestedRaise(benchmark::State& state) {
    Event<int> event;
    int sum = 0;
    event.Add([&](int depth) {
        if (depth > 0) {
            event.Raise(depth - 1);
        }
    });
    event.Add([&sum](int value) { sum += value; });
    MeasureCalls(state, [&] { event.Raise(4); });
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(Event_NestedRaise)->Name("Event/NestedRaise5Deep");

void Random_Value(benchmark::State& state) {
    Engine::RandomGenerator generator(1);
    float sum = 0.0f;
    MeasureCalls(state, [&] { sum += generator.Value(); });
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(Random_Value)->Name("Random/Value");

void Random_IntRange(benchmark::State& state) {
    Engine::RandomGenerator generator(1);
    int sum = 0;
    MeasureCalls(state, [&] { sum += generator.Range(0, 37); });
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(Random_IntRange)->Name("Random/IntRange");

}  // namespace

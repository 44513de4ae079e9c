#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/core/Application.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Wait.h"
#include "engine/scene/GameObject.h"

namespace {

using Engine::Application;
using Engine::GameObject;

class Ticker : public Engine::Component {
public:
    void Update() override { ++ticks; }
    int ticks = 0;
};

class Sleeper : public Engine::Component {
public:
    Engine::Routine SleepLong() {
        for (;;) {
            co_await Engine::WaitForSeconds{1.0e6f};
        }
    }
};

// Runs frames for a while so that every list and buffer has reached its working size.
void WarmUp(Application& app) {
    app.RunFrames(10);
}

void MeasureFrames(benchmark::State& state, Application& app) {
    WarmUp(app);
    AllocationCounter::Measure(state, "allocs_per_frame",
                               [&] { app.Frame(Application::kHeadlessFrameSeconds); });
}

// One frame of 10,000 components that have Update, 100 to an object.
void Frame_Update10000Components(benchmark::State& state) {
    Application app;
    for (int object = 0; object < 100; ++object) {
        GameObject& holder = GameObject::Create("holder");
        for (int i = 0; i < 100; ++i) {
            holder.AddComponent<Ticker>();
        }
    }
    MeasureFrames(state, app);
}
BENCHMARK(Frame_Update10000Components)->Name("Frame/Update10000Components")->Unit(benchmark::kMicrosecond);

// One frame while 10,000 routines wait for a time that does not come.
void Routine_Waiting10000(benchmark::State& state) {
    Application app;
    for (int object = 0; object < 100; ++object) {
        GameObject& holder = GameObject::Create("holder");
        Sleeper& sleeper = holder.AddComponent<Sleeper>();
        for (int i = 0; i < 100; ++i) {
            sleeper.StartRoutine(sleeper.SleepLong());
        }
    }
    MeasureFrames(state, app);
}
BENCHMARK(Routine_Waiting10000)->Name("Routine/Waiting10000")->Unit(benchmark::kMicrosecond);

}  // namespace

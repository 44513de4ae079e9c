#include <benchmark/benchmark.h>

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Text.h"
#include "game/publisher/NetTime.h"

namespace {

// Frames of a scene whose network clock points at a time server where nothing listens: the clock
// asks in the background, so a frame costs what the scene costs, not a request's timeout. The
// clock asks again every frame here, the worst a re-query setting could make it.
void TimeUnreachable(benchmark::State& state) {
    Engine::Settings settings;
    std::string error;
    if (!Engine::Settings::Parse(
            R"({"publisher": {"netTime": {"url": "http://127.0.0.1:9/time", "timeoutMs": 3000,
                "requerySeconds": 0.001}}})",
            settings, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Engine::Settings::Install(std::move(settings));
    Engine::Application app;
    Engine::GameObject& object = Engine::GameObject::Create("NetTime");
    object.AddComponent<Orix::NetTime>().textTime = &object.AddComponent<Engine::Text>();
    for (auto _ : state) {
        app.Frame(Engine::Application::kHeadlessFrameSeconds);
    }
    Engine::Settings::Install(Engine::Settings());
}
BENCHMARK(TimeUnreachable)->Name("Net/TimeUnreachable")->Unit(benchmark::kMicrosecond);

}  // namespace

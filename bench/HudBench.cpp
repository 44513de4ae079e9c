#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/GameSettings.h"
#include "content/ui/BuildingScreenBuilder.h"
#include "engine/core/Application.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "game/support/IGPopUps.h"
#include "game/support/PresetType.h"
#include "game/world/ShipDisplayer.h"

// Frame/HudAndPlates: one frame of the game scene's interface at its busiest: the start screen's
// HUD, ten ships with their name plates, twenty pick-up notes in flight and the building screen
// with a grid of 50 cards open; allocs_per_frame are our code's heap allocations in one such frame
// (target 0).

namespace {

void Frame_HudAndPlates(benchmark::State& state) {
    InstallGameSettings();
    Engine::Random::InitState(1);
    Engine::Prefs::DeleteAll();
    Engine::Application app;
    Engine::SceneManager& scenes = app.Scenes();
    scenes.SetBuildList({"Startup", "Gameplay"});
    scenes.LoadSceneNow(1);
    for (int i = 0; i < 9; ++i) {
        const float along = static_cast<float>(i - 4) * 4.0f;
        Engine::GameObject::Instantiate("Vessels/Enemy", Engine::Vector3(along, 0.0f, 8.0f));
    }
    const Tilefleet::Content::BuildingScreenBuilder::Layout cards =
        Tilefleet::Content::BuildingScreenBuilder::Build(50);
    cards.Open();
    app.Frame(Engine::Application::kHeadlessFrameSeconds);
    std::vector<Engine::GameObject*> anchors;
    for (int i = 0; i < 20; ++i) {
        anchors.push_back(&Engine::GameObject::Create("Anchor" + std::to_string(i)));
    }
    const auto showNotes = [&] {
        for (Engine::GameObject* anchor : anchors) {
            InGamePopUps::IGPopUps::Show(anchor->GetTransform(), InGamePopUps::PresetType::Money, "+1");
        }
    };
    showNotes();
    for (int warm = 0; warm < 10; ++warm) {
        app.Frame(Engine::Application::kHeadlessFrameSeconds);
    }
    // The notes fly for a second: they are sent again every half second, outside what is counted.
    constexpr int kFramesPerRound = 30;
    std::uint64_t allocations = 0;
    int frame = 0;
    for (auto _ : state) {
        if (++frame % kFramesPerRound == 0) {
            state.PauseTiming();
            showNotes();
            state.ResumeTiming();
        }
        const std::uint64_t before = AllocationCounter::Count();
        app.Frame(Engine::Application::kHeadlessFrameSeconds);
        allocations += AllocationCounter::Count() - before;
    }
    state.counters["plates"] =
        static_cast<double>(Engine::GameObject::FindObjectsOfType<Voral::Utility::ShipDisplayer>().size());
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(Frame_HudAndPlates)->Name("Frame/HudAndPlates")->Unit(benchmark::kMicrosecond);

}  // namespace

// A stage's sea laid out, as the sea grows.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "content/balance/LevelsData.h"
#include "content/scenes/StageSea.h"
#include "engine/core/Application.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "game/balance/Generator.h"
#include "game/core/GameLayers.h"

namespace {

using Engine::GameObject;

// A stage whose content grows with its sea as the authored ones do: rafts and drowners by the
// area, ships and pick-ups by the side, and a countdown that outlasts the benchmark.
Voral::Balance::StageSetting StageOf(int gameArea) {
    Voral::Balance::StageSetting stage;
    stage.GameArea = gameArea;
    stage.Debris = Voral::Utility::Bag<std::string>(
        {{3.0f, 0.0f, 0.0f, "Rafts/LooseRaft"}, {1.0f, 0.0f, 0.0f, "Rafts/Raft"}});
    stage.Drowers = Voral::Utility::Bag<std::string>({{1.0f, 0.0f, 0.0f, "Units/Swimmer"}});
    stage.DebrisCount = gameArea * gameArea / 20;
    stage.DrowersCount = gameArea * gameArea / 20;
    stage.Chests = gameArea / 4;
    stage.Mines = gameArea / 5;
    stage.EnemesCount = gameArea / 10;
    stage.EnemySize = 8;
    stage.EnemyInfluence = 3;
    stage.BossSize = 6;
    stage.TimeBeforeBoss = 600;
    return stage;
}

// One StartStage of a fresh sea of GameArea x GameArea nodes, the last stage's objects cleared
// between iterations (outside the timing); heap allocations per node as a counter.
void Level_StartStage(benchmark::State& state) {
    Engine::Application app;
    Voral::Core::GameLayers::ApplyCollisionMatrix();
    Engine::Random::InitState(11);
    const int area = static_cast<int>(state.range(0));
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    Tilefleet::Content::LevelsData data;
    const Voral::Balance::StageSetting stage = StageOf(area);
    data.Levels.push_back({stage, stage, stage, stage, stage});
    Voral::Balance::Generator& generator = *Tilefleet::Content::StageSea::Build(canvas, data).generator;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = AllocationCounter::Count();
        generator.StartStage(0, 0);
        allocations += AllocationCounter::Count() - before;
        state.PauseTiming();
        generator.StopAllRoutines();
        generator.Clean();
        app.Frame(Engine::Time::FixedDeltaTime());
        state.ResumeTiming();
    }
    state.counters["allocs_per_node"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(area * area),
                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(Level_StartStage)
    ->Name("Level/StartStage")
    ->Arg(10)
    ->Arg(20)
    ->Arg(40)
    ->Arg(80)
    ->Unit(benchmark::kMillisecond);

}  // namespace

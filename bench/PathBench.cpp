#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameLayers.h"
#include "game/core/Raft.h"
#include "game/core/SavableSystem.h"
#include "game/core/Ship.h"
#include "game/core/ShipSystemRegistry.h"
#include "game/pathfinding/Pathfinding.h"

// Path/Search/{10,30,60}: one A* search from corner to corner of a square deck of that many tiles
// a side, with a row of tiles missing across the middle but for one gap at the far end, so that the
// path runs round it; the time per search and the heap allocations per search.

namespace {

void Path_Search(benchmark::State& state) {
    Engine::Application app;
    Voral::Core::GameLayers::ApplyCollisionMatrix();
    const int side = static_cast<int>(state.range(0));
    Engine::GameObject& root = Engine::GameObject::Create("ship");
    for (int x = 0; x < side; ++x) {
        for (int y = 0; y < side; ++y) {
            if (y == side / 2 && x != side - 1) {
                continue;
            }
            const Engine::Vector3 at(2.0f * static_cast<float>(x), 0.0f, 2.0f * static_cast<float>(y));
            Engine::GameObject::Instantiate("Rafts/Raft", at, Engine::kIdentityRotation,
                                            &root.GetTransform());
        }
    }
    using Voral::Core::SavableSystem;
    using Voral::Core::ShipSystemRegistry;
    auto& ship = root.AddComponent<Voral::Core::Ship>(
        std::vector{SavableSystem(ShipSystemRegistry::TypeOf<Voral::Pathfinding::Pathfinding>())});
    app.Frame(Engine::Application::kHeadlessFrameSeconds);
    auto& search = ship.GetSystem<Voral::Pathfinding::Pathfinding>();
    const Engine::Vector3 from(0.0f);
    const Engine::Vector3 to(2.0f * static_cast<float>(side - 1), 0.0f, 2.0f * static_cast<float>(side - 1));
    std::vector<Engine::Vector3> waypoints;
    waypoints.reserve(64);
    if (!search.FindPath(from, to, waypoints)) {
        state.SkipWithError("no path across the deck");
        return;
    }
    AllocationCounter::Measure(state, "allocs_per_search",
                               [&] { benchmark::DoNotOptimize(search.FindPath(from, to, waypoints)); });
}
BENCHMARK(Path_Search)->Name("Path/Search")->Arg(10)->Arg(30)->Arg(60)->Unit(benchmark::kMicrosecond);

}  // namespace

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/CrewedShip.h"
#include "engine/core/Application.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/CountStats.h"
#include "game/core/Ship.h"

// The player's vessel and an enemy, 50 tiles and 100 more infantry each, rammed into each other so
// that their rafts touch and a battle starts. Once the fighting phase runs (commanders assigning
// targets, health draining, units shooting and being pushed about), allocs_per_step counts heap
// allocations over one frame holding one fixed step. A fixed number of steps keeps both ships
// alive for the whole measurement.

namespace {

using Engine::Application;
using Engine::Vector3;
using Voral::Battle::BattleSystem;

constexpr int kTiles = 50;
constexpr int kUnits = 100;

void Battle_FixedStep(benchmark::State& state) {
    Application app;
    Engine::Random::InitState(1);
    CrewedShip::OpenSea();
    BattleSystem::ShipsBattleSystem.clear();
    CrewedShip player(app, "Player", Vector3(0.0f), kTiles, kUnits);
    // The enemy's square starts right behind the player's far edge: their rafts touch at once.
    CrewedShip enemy(app, "Enemy", Vector3(0.0f, 0.0f, 14.0f), kTiles, kUnits);
    auto& playerBattle = player.Get().GetSystem<BattleSystem>();
    // Thick armour: the health drains as in any battle, but too slowly for a unit to die while
    // measuring, so the figure is the battle's steady work and not the deaths (each of which starts
    // the dying unit's fall overboard).
    for (const CrewedShip* ship : {&player, &enemy}) {
        ship->Get().GetSystem<Voral::Battle::CountStats>().SetHealtyMod(1000.0f);
    }
    app.RunFrames(2 * 60, Engine::Time::FixedDeltaTime());
    if (playerBattle.BattleList.empty()) {
        state.SkipWithError("the ships did not start a battle");
        return;
    }
    AllocationCounter::Measure(state, "allocs_per_step", [&] { app.Frame(Engine::Time::FixedDeltaTime()); });
    if (playerBattle.BattleList.empty() || !playerBattle.IsAlive()) {
        state.SkipWithError("the battle ended during the measurement");
    }
}
BENCHMARK(Battle_FixedStep)->Name("Battle/FixedStep")->Iterations(500)->Unit(benchmark::kMicrosecond);

}  // namespace

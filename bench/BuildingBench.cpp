// The buildings of a ship at work, step by step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/CrewedShip.h"
#include "content/balance/BuildingsData.h"
#include "engine/core/Application.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/balance/UnlockableEntities.h"
#include "game/core/MovementSystem.h"
#include "game/core/Ship.h"

namespace {

using Engine::Application;
using Engine::GameObject;
using Engine::Vector3;

constexpr int kTiles = 50;
constexpr int kUnits = 60;
constexpr int kSwimmers = 200;
// Turning at this rate the ship circles about 13 units across, far from the swimmers around it.
constexpr float kTurnPerSecond = 0.5f;
constexpr float kSwimmersFrom = 50.0f;
constexpr float kSwimmersTo = 80.0f;
// Long enough for every barracks to have made its units.
constexpr int kWarmUpFrames = 45 * 60;

// Every second of the first 40 tiles after the first carries a building, the eight kinds in turn.
std::vector<std::string> Tiles() {
    const char* buildings[] = {"Rafts/Medicine", "Rafts/Weaponary",      "Rafts/Vent",  "Rafts/Magnet",
                               "Rafts/Barracks", "Rafts/TurretBuilding", "Rafts/Tower", "Rafts/Aircraft"};
    std::vector<std::string> tiles;
    for (int i = 0; i < kTiles - 1; ++i) {
        tiles.emplace_back(i % 2 == 0 && i < 40 ? buildings[(i / 2) % 8] : "Rafts/LooseRaft");
    }
    return tiles;
}

// One frame holding one fixed step of a ship of 50 tiles with 20 buildings, turning in a circle,
// among 200 swimmers out of its magnets' reach: the buildings' steps, searches and respawn checks
// among the ship's own work and the physics.
void Spec_FixedStep(benchmark::State& state) {
    Application app;
    CrewedShip::OpenSea();
    Engine::Random::InitState(5);
    GameObject::Create("UnlockableEntities")
        .AddComponent<Voral::Balance::UnlockableEntities>(
            Tilefleet::Content::BuildingsData::Authored().Progression);
    CrewedShip ship(app, "Player", Vector3(0.0f), kTiles, kUnits, Tiles());
    for (int i = 0; i < kSwimmers; ++i) {
        const float angle = 2.0f * 3.14159265f * static_cast<float>(i) / kSwimmers;
        const float radius = kSwimmersFrom + (kSwimmersTo - kSwimmersFrom) * static_cast<float>(i % 7) / 6.0f;
        GameObject::Instantiate("Units/Swimmer", {radius * std::cos(angle), 0.0f, radius * std::sin(angle)});
    }
    auto& movement = ship.Get().GetSystem<Voral::Core::MovementSystem>();
    float heading = 0.0f;
    const auto step = [&] {
        heading += kTurnPerSecond * Engine::Time::FixedDeltaTime();
        movement.SetDirection({std::cos(heading), 0.0f, std::sin(heading)});
        app.Frame(Engine::Time::FixedDeltaTime());
    };
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        step();
    }
    AllocationCounter::Measure(state, "allocs_per_step", step);
}
BENCHMARK(Spec_FixedStep)->Name("Spec/FixedStep")->Unit(benchmark::kMicrosecond);

}  // namespace

// Bonus/FixedStep/{18,90}: one fixed step (and its frame) of the turret defence with 18 or 90
// swimmers alive and the rocket tower firing, rockets in flight and bursting among them; the
// swimmers do not die, so the count holds. allocs_per_step are the heap allocations of one such
// step, rockets and explosions made and destroyed included.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/GameSettings.h"
#include "content/scenes/TurretBonusScene.h"
#include "engine/core/Application.h"
#include "engine/input/InputInjector.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/bonus/BonusEnemy.h"
#include "game/bonus/BonusEnemySpawner.h"
#include "game/bonus/BonusLevelSystem.h"
#include "game/bonus/Rocket.h"

namespace {

constexpr int kRocketTower = 3;
constexpr int kPerRow = 10;
constexpr float kSpacing = 2.0f;
constexpr float kRows = 1.5f;
constexpr float kEndless = 1e9f;
constexpr double kWarmSeconds = 6.0;

// Level 0 brings 18 swimmers, level 4 and above 90.
int LevelFor(int swimmers) {
    return swimmers / BonusEnemySpawner::kSwimmersPerLevel - 1;
}

void Bonus_FixedStep(benchmark::State& state) {
    const int swimmers = static_cast<int>(state.range(0));
    InstallGameSettings();
    Engine::Random::InitState(1);
    Engine::Prefs::DeleteAll();
    Engine::Prefs::SetInt("BonusUpgrade", kRocketTower);
    Engine::Prefs::SetInt("Level", LevelFor(swimmers));
    Engine::Application app;
    Engine::SceneManager& scenes = app.Scenes();
    scenes.SetBuildList({"Startup", "Gameplay", "TurretBonus"});
    scenes.LoadSceneNow(2);
    app.Frame(Engine::Time::FixedDeltaTime());
    auto& spawner = *Engine::GameObject::FindObjectOfType<BonusEnemySpawner>();
    // The whole run in one wave.
    spawner.positions.clear();
    for (int i = 0; i < swimmers; ++i) {
        spawner.positions.emplace_back(kSpacing * static_cast<float>(i % kPerRow - kPerRow / 2), 0.0f,
                                       kRows * static_cast<float>(i / kPerRow));
    }
    Engine::GameObject::Find(Tilefleet::Content::TurretBonusScene::kStartButton)
        ->GetComponent<Engine::Button>()
        ->Press();
    app.Frame(Engine::Time::FixedDeltaTime());
    for (const Engine::Ref<BonusEnemy>& swimmer : spawner.liveEnemy) {
        swimmer->hp = kEndless;
    }
    spawner.turrethp = kEndless;
    Engine::InputInjector::SetJoystick({0.3f, 0.0f});
    app.RunSeconds(kWarmSeconds, Engine::Time::FixedDeltaTime());

    AllocationCounter::Measure(state, "allocs_per_step", [&] { app.Frame(Engine::Time::FixedDeltaTime()); });
    state.counters["swimmers"] = static_cast<double>(spawner.liveEnemy.size());
    state.counters["rockets"] = static_cast<double>(Engine::GameObject::FindObjectsOfType<Rocket>().size());
    Engine::InputInjector::ReleaseJoystick();
}
BENCHMARK(Bonus_FixedStep)->Name("Bonus/FixedStep")->Arg(18)->Arg(90)->Unit(benchmark::kMicrosecond);

}  // namespace

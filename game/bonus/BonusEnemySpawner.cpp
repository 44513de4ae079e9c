/*
 * Sends out waves while the level system reports a run, and holds the numbers that others work on:
 * swimmers lower turrethp and raise dead, and BonusLevelSystem compares both with their starting
 * values. Each new swimmer gets a pointer back to this spawner and enters liveEnemy, which it
 * leaves through Forget when it dies.
 */
#include "game/bonus/BonusEnemySpawner.h"

#include <algorithm>
#include <cstdint>

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "game/bonus/BonusEnemy.h"
#include "game/bonus/BonusLevelSystem.h"

// Level 0 gives 18 and level 4 gives 90; level 10 would give 198 and is held at 90.
int BonusEnemySpawner::SwimmersFor(int level) {
    // In 64 bits: a stored level near either end of the int range must not overflow the product.
    const std::int64_t swimmers = std::int64_t{kSwimmersPerLevel} * level + kSwimmersPerLevel;
    return static_cast<int>(std::clamp<std::int64_t>(swimmers, kFewestSwimmers, kMostSwimmers));
}

float BonusEnemySpawner::TowerLifeFor(int upgrade) {
    return kLifePerUpgrade * static_cast<float>(upgrade) + kLifePerUpgrade;
}

void BonusEnemySpawner::Awake() {
    // BonusLevelSystem::Start copies count and turrethp as its full marks, so both have to be set
    // by then.
    count = SwimmersFor(Engine::Prefs::GetInt(kLevelKey));
    t = kWaveSeconds;
    next = kWaveSeconds;
    turrethp = TowerLifeFor(Engine::Prefs::GetInt(kUpgradeKey));
}

void BonusEnemySpawner::Update() {
    if (t < next) {
        t += Engine::Time::DeltaTime();
        return;
    }
    if (system && system->start && count > 0) {
        t = 0.0f;
        SpawnWave();
    }
}

void BonusEnemySpawner::SpawnWave() {
    // One sideways shift is drawn for the whole wave, which keeps its formation.
    const float r = Engine::Random::Range(-kSpawnSpread, kSpawnSpread);
    for (const Engine::Vector3& p : positions) {
        Engine::GameObject& made =
            Engine::GameObject::Instantiate(enemy, p + Engine::Vector3(r, kSpawnDepth, kSpawnDistance));
        auto* swimmer = made.GetComponent<BonusEnemy>();
        if (swimmer != nullptr) {
            swimmer->spawner = this;
            liveEnemy.emplace_back(swimmer);
        }
        --count;
    }
}

void BonusEnemySpawner::Forget(const BonusEnemy& swimmer) {
    std::erase_if(liveEnemy, [&](const Engine::Ref<BonusEnemy>& entry) { return entry.Get() == &swimmer; });
}

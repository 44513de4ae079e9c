#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

class BonusEnemy;
class BonusLevelSystem;

// The turret defence's waves: one swimmer for each spawn offset, a wave every `next` seconds while a
// run is in progress and swimmers are still to come. The first wave comes as soon as the run starts.
// A wave is always complete, so `count` can end below zero. Also keeps the tower's life, which the
// swimmers at the tower drain.
class BonusEnemySpawner : public Engine::Component {
public:
    static constexpr const char* kUpgradeKey = "BonusUpgrade";
    static constexpr const char* kLevelKey = "Level";
    static constexpr int kSwimmersPerLevel = 18;
    static constexpr int kMostSwimmers = 90;
    static constexpr int kFewestSwimmers = 9;
    static constexpr float kWaveSeconds = 4.0f;
    static constexpr float kLifePerUpgrade = 10.0f;
    // Where the waves come from, relative to a spawn offset: out at sea, at the swimmers' depth.
    static constexpr float kSpawnDepth = -0.82f;
    static constexpr float kSpawnDistance = 18.0f;
    static constexpr float kSpawnSpread = 1.5f;

    // The swimmer's template.
    std::string enemy;
    std::vector<Engine::Ref<BonusEnemy>> liveEnemy;
    int count = 0;
    int dead = 0;
    float t = 0.0f;
    float next = 0.0f;
    float turrethp = 0.0f;
    Engine::Ref<BonusLevelSystem> system;
    std::vector<Engine::Vector3> positions;

    // Swimmers of a run: 18 a level from 18, at most 90 (and never fewer than 9).
    static int SwimmersFor(int level);
    // The tower's life at an upgrade level.
    static float TowerLifeFor(int upgrade);

    void Awake() override;
    void Update() override;

    // A swimmer that died leaves the list of the living.
    void Forget(const BonusEnemy& swimmer);

private:
    void SpawnWave();
};

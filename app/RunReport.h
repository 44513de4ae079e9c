#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/PlayerShip.h"
#include "engine/core/Ref.h"
#include "engine/events/ListenerId.h"

namespace Voral::Battle {
class BattleSystem;
}

namespace Tilefleet {

// What a run did, for smoke tests, benchmarks and balancing: the player's ship as it is now, and
// tallies kept while the run goes: battles started, won (the opponent left the battle list dead
// or gone) and lost (the player's ship dead), the level flow's stages won and lost, revivals,
// level bosses sunk (those of fifth stages) and levels won (each level won enters the scene after
// it), turret defences won and their kills, and the soft currency
// earned since the report was made (the stores must be open then).
class RunReport {
public:
    struct Battles {
        int started = 0;
        int won = 0;
        int lost = 0;
    };
    // The level flow as the run saw it; `level` is the stored level and `stage` the id (0 to 4) of
    // the level scene's current stage, -1 without one.
    struct Levels {
        int level = 0;
        int stage = -1;
        int stagesWon = 0;
        int stagesLost = 0;
        int revivals = 0;
        int bossesBeaten = 0;
        int levelsWon = 0;
    };
    // The turret defences the run won, and the swimmers killed in them.
    struct Bonus {
        int runsWon = 0;
        int kills = 0;
    };
    // The player's ship, all zero while there is none.
    struct Player {
        int rafts = 0;
        int units = 0;
        float healty = 0.0f;
        float damage = 0.0f;
    };
    // How the run went on the clock.
    struct Run {
        long long frames = 0;
        double simSeconds = 0.0;
        double wallSeconds = 0.0;
        std::string scene;
    };

    RunReport();
    ~RunReport();
    RunReport(const RunReport&) = delete;
    RunReport& operator=(const RunReport&) = delete;

    // Once a frame, after it: notes the battles that started and ended since the last call.
    void Observe();

    const Battles& BattleTally() const { return _battles; }
    Levels LevelTally() const;
    int LevelsWon() const { return _levels.levelsWon; }
    const Bonus& BonusTally() const { return _bonus; }
    Player PlayerNow();
    std::int64_t MoneyEarned() const;

    // One JSON object on one line, keys in this order: frames, simSeconds, wallSeconds, scene,
    // player {rafts, units, healty, damage}, battles {started, won, lost}, money, level, stage,
    // stagesWon, stagesLost, revivals, bossesBeaten, levelsWon, bonusRunsWon, bonusKills.
    std::string Json(const Run& run);
    // One line for stderr: simulated time, rafts, units, health, damage, battles, money.
    std::string ProgressLine(double simSeconds);

private:
    void Follow(const Voral::Battle::BattleSystem& battles);
    void FollowLevel();
    void FollowBonus();
    void CountBoss();

    PlayerShip _player;
    Engine::ObjectId _followedShip;
    Voral::Battle::BattleSystem* _battleSystem = nullptr;
    // The battle list as the last call saw it.
    std::vector<Engine::Ref<Voral::Battle::BattleSystem>> _seen;
    Battles _battles;
    Levels _levels;
    Engine::ObjectId _followedManager;
    int _phase = 0;
    int _sceneIndex = -1;
    Engine::ListenerId _bossListener;
    int _moneyAtStart = 0;
    Bonus _bonus;
    Engine::ObjectId _countedBonus;
};

}  // namespace Tilefleet

#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/core/Object.h"

namespace Tilefleet::Sim {

class LevelPlay;

// One autopiloted level from its start screen to its end: won (the scene after the level is
// entered), lost (a stage lost and not revived) or out of time (kBoundSeconds simulated). What it
// reports, one JSON object: level, run, seed, result, stageReached (0 to 4), revivals, timeToBoss
// (simulated seconds from the first stage's start to the last stage's boss, null when not
// reached), seconds, money and crystals earned (payouts only: what the autopilot spends on deals
// is not taken off), battlesWon, battlesLost, losses (stage and cause of
// each: "boss", "enemy" for the last opponent fought, "other" without one), and stages: for each
// stage entered its result, its seconds, when its boss came, the money and crystals it earned and
// the rafts and units of the ship at its end. A stage runs from its start to the next one's, so
// the result menu's payouts count for it.
class SimRun {
public:
    static constexpr double kBoundSeconds = 30.0 * 60.0;

    struct Job {
        int level = 0;
        int run = 0;
        std::uint32_t seed = 1;
    };

    // The seed of run `run` of `level` in a sweep seeded `sweepSeed`; different for every run.
    static std::uint32_t SeedOf(std::uint32_t sweepSeed, int level, int run);
    static nlohmann::ordered_json Play(const Job& job);

private:
    // What a balance was paid, from its changes.
    struct Earnings {
        int last = 0;
        int earned = 0;
        void See(int balance);
    };
    struct Stage {
        int id = 0;
        double start = 0.0;
        std::optional<double> boss;
        const char* result = "running";
        // What the run had earned when the stage began.
        int moneyBefore = 0;
        int crystalsBefore = 0;
        int rafts = 0;
        int units = 0;
        nlohmann::ordered_json figures;
    };
    enum class Opponent { None, Enemy, Boss };

    explicit SimRun(const Job& job);
    void Watch(LevelPlay& play);
    void WatchOpponent();
    void EnterStage(int id, double now);
    void CloseStage(double now);
    nlohmann::ordered_json Result(LevelPlay& play);

    Job _job;
    std::vector<Stage> _stages;
    nlohmann::ordered_json _losses = nlohmann::ordered_json::array();
    const char* _result = "timeout";
    bool _over = false;
    int _revivals = 0;
    int _phase = -1;
    Engine::ObjectId _manager;
    Opponent _lastOpponent = Opponent::None;
    std::optional<double> _timeToBoss;
    Earnings _money;
    Earnings _crystals;
};

}  // namespace Tilefleet::Sim

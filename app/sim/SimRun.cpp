/*
 * Plays one autopiloted level and sums it up as one JSON object. Play adds listeners for money,
 * build resources and the boss's call, then steps the game and calls Watch after each step until
 * the run is won, lost or out of time. Watch compares the game's phase with the last one it saw
 * and from the changes opens stages, notes losses and revivals, and ends the run. A stage's money
 * and time are differences against values noted at its start, fixed by CloseStage and gathered by
 * Result.
 */
#include "app/sim/SimRun.h"

#include <algorithm>
#include <cmath>

#include "app/sim/LevelPlay.h"
#include "engine/events/ListenerId.h"
#include "game/balance/BossGenerator.h"
#include "game/balance/BuildResources.h"
#include "game/balance/Generator.h"
#include "game/balance/LevelManager.h"
#include "game/balance/Money.h"
#include "game/battle/BattleSystem.h"
#include "game/core/Ship.h"

namespace Tilefleet::Sim {

namespace {

using Voral::Balance::LevelManager;
using Phase = LevelManager::Phase;
using Voral::Currency::BuildResources;
using Voral::Currency::Money;

double Rounded(double value) {
    return std::round(value * 1000.0) / 1000.0;
}

// splitmix64's finaliser: neighbouring runs get unrelated seeds.
std::uint64_t Mix(std::uint64_t x) {
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// Null as soon as one link is missing: the generator, its boss generator or the boss itself.
const Voral::Core::Ship* BossNow(const LevelManager& manager) {
    const Voral::Balance::Generator* generator = manager.generator.Get();
    const Voral::Balance::BossGenerator* bosses =
        generator != nullptr ? generator->bossGenerator.Get() : nullptr;
    return bosses != nullptr ? bosses->Boss().Get() : nullptr;
}

}  // namespace

// The key holds the sweep's seed from bit 32, the level from bit 20 and the run below, so the
// parts do not overlap for runs under 1048576 and levels under 4096: seed 1, level 2, run 5 gives
// 4297064453. A result of 0, as for seed 0, level 0, run 0, is turned into 1.
std::uint32_t SimRun::SeedOf(std::uint32_t sweepSeed, int level, int run) {
    const std::uint64_t key = (std::uint64_t{sweepSeed} << 32) ^ (std::uint64_t(std::uint32_t(level)) << 20) ^
                              std::uint64_t(std::uint32_t(run));
    const auto seed = static_cast<std::uint32_t>(Mix(key));
    return seed != 0 ? seed : 1;
}

SimRun::SimRun(const Job& job) : _job(job) {}

// Counts rises only, so spending does not lower what was earned: from 100, balances of 150, 30 and
// 45 add 50, 0 and 15.
void SimRun::Earnings::See(int balance) {
    earned += std::max(0, balance - last);
    last = balance;
}

nlohmann::ordered_json SimRun::Play(const Job& job) {
    LevelPlay play({job.level, job.seed, true});
    SimRun run(job);
    // The balances found once the play is set up are the base, so they do not count as earned.
    run._money.last = Money::SoftCurrency();
    run._crystals.last = BuildResources::BuildRes();
    const Engine::ListenerId money =
        Money::OnMoneyChange.Add([&run] { run._money.See(Money::SoftCurrency()); });
    const Engine::ListenerId crystals =
        BuildResources::OnBuildResourcesChange.Add([&run] { run._crystals.See(BuildResources::BuildRes()); });
    // Only the first call in a stage counts. With the first stage begun at 2 s and the last at 200
    // s, a call at 230 s gives 30 for the stage and 228 as the time to the boss.
    const Engine::ListenerId boss = Voral::Balance::BossGenerator::OnBossCalled.Add([&run, &play] {
        if (!run._stages.empty() && !run._stages.back().boss) {
            Stage& stage = run._stages.back();
            stage.boss = play.Seconds() - stage.start;
            if (stage.id == LevelManager::kLastStage) {
                run._timeToBoss = play.Seconds() - run._stages.front().start;
            }
        }
    });
    while (!run._over && play.Seconds() < kBoundSeconds) {
        play.Step();
        run.Watch(play);
    }
    // The listeners hold references to run and play, which end with this method, so they must be
    // removed before it returns.
    Voral::Balance::BossGenerator::OnBossCalled.Remove(boss);
    Money::OnMoneyChange.Remove(money);
    BuildResources::OnBuildResourcesChange.Remove(crystals);
    return run.Result(play);
}

void SimRun::Watch(LevelPlay& play) {
    if (play.Report().LevelsWon() > 0) {
        CloseStage(play.Seconds());
        _result = "won";
        _over = true;
        return;
    }
    const LevelManager* manager = LevelManager::Instance.Get();
    // With no manager, _phase and _manager keep their last values, so a loss is still known when
    // the next manager appears.
    if (manager == nullptr) {
        return;
    }
    const int phase = static_cast<int>(manager->CurrentPhase());
    const bool sameManager = manager->Id() == _manager;
    if (!sameManager && _phase == static_cast<int>(Phase::Lost)) {
        _result = "lost";  // the scene was loaded again after the loss
        _over = true;
        return;
    }
    _manager = manager->Id();
    // Done before the phase changes are handled, so that a loss in this step is put down to the
    // latest opponent.
    WatchOpponent();
    const Voral::Balance::Generator* generator = manager->generator.Get();
    const int stage = generator != nullptr ? generator->CurrentStageId : -1;
    // A stage begins when the game runs and the id is new or the start screen was just left, which
    // gives a second try at the same stage an entry of its own. A return from Lost is a revival
    // and stays in the same stage.
    if (phase == static_cast<int>(Phase::Running) &&
        (_stages.empty() || _stages.back().id != stage || _phase == static_cast<int>(Phase::StartScreen))) {
        if (_phase != static_cast<int>(Phase::Lost)) {
            EnterStage(stage, play.Seconds());
        }
    }
    if (_phase == static_cast<int>(Phase::Running) && phase != _phase && !_stages.empty()) {
        Stage& current = _stages.back();
        const RunReport::Player player = play.Report().PlayerNow();
        current.rafts = player.rafts;
        current.units = player.units;
        current.result = phase == static_cast<int>(Phase::Won) ? "won" : "lost";
        if (phase == static_cast<int>(Phase::Lost)) {
            const char* cause = _lastOpponent == Opponent::Boss    ? "boss"
                                : _lastOpponent == Opponent::Enemy ? "enemy"
                                                                   : "other";
            _losses.push_back({{"stage", current.id}, {"cause", cause}});
        }
    }
    if (_phase == static_cast<int>(Phase::Lost) && phase == static_cast<int>(Phase::Running)) {
        ++_revivals;
        _stages.back().result = "running";
    } else if (_phase == static_cast<int>(Phase::Lost) && phase != static_cast<int>(Phase::Lost)) {
        _result = "lost";
        _over = true;
    }
    // Stored last, as the tests above need the phase seen before.
    _phase = phase;
}

// The kind of the last ship the player fought in this stage.
void SimRun::WatchOpponent() {
    const LevelManager* manager = LevelManager::Instance.Get();
    const Voral::Core::Ship* player = manager != nullptr ? manager->player.Get() : nullptr;
    if (player == nullptr || !player->HasSystem<Voral::Battle::BattleSystem>()) {
        return;
    }
    const Voral::Core::Ship* boss = BossNow(*manager);
    // With no battle going on the former value stays, so a loss still has its cause when the list
    // is already empty. Of several opponents the last in the list counts.
    for (const auto& entry : player->GetSystem<Voral::Battle::BattleSystem>().BattleList) {
        const Voral::Battle::BattleSystem* opponent = entry.Get();
        if (opponent == nullptr) {
            continue;
        }
        const bool isBoss = boss != nullptr && opponent->BattleShip.Get() == boss;
        _lastOpponent = isBoss ? Opponent::Boss : Opponent::Enemy;
    }
}

void SimRun::EnterStage(int id, double now) {
    // The stage before is closed only now, so time and money between the two stages count towards
    // it.
    CloseStage(now);
    Stage stage;
    stage.id = id;
    stage.start = now;
    stage.moneyBefore = _money.earned;
    stage.crystalsBefore = _crystals.earned;
    _stages.push_back(stage);
    _lastOpponent = Opponent::None;
}

void SimRun::CloseStage(double now) {
    // Figures that are not null mark a closed stage, so Result can call this again after a win
    // without changing them.
    if (_stages.empty() || !_stages.back().figures.is_null()) {
        return;
    }
    Stage& stage = _stages.back();
    stage.figures = {{"stage", stage.id},
                     {"result", stage.result},
                     {"seconds", Rounded(now - stage.start)},
                     {"bossAfter", stage.boss ? nlohmann::ordered_json(Rounded(*stage.boss)) : nullptr},
                     {"money", _money.earned - stage.moneyBefore},
                     {"crystals", _crystals.earned - stage.crystalsBefore},
                     {"rafts", stage.rafts},
                     {"units", stage.units}};
}

nlohmann::ordered_json SimRun::Result(LevelPlay& play) {
    CloseStage(play.Seconds());
    nlohmann::ordered_json stages = nlohmann::ordered_json::array();
    int reached = 0;
    for (const Stage& stage : _stages) {
        stages.push_back(stage.figures);
        reached = std::max(reached, stage.id);
    }
    const RunReport::Battles& battles = play.Report().BattleTally();
    nlohmann::ordered_json result;
    // ReadRuns and the sort in SimCommand.cpp need level and run; ordered_json writes the members
    // in the order they are set here.
    result["level"] = _job.level;
    result["run"] = _job.run;
    result["seed"] = _job.seed;
    result["result"] = _result;
    result["stageReached"] = reached;
    result["revivals"] = _revivals;
    result["timeToBoss"] = _timeToBoss ? nlohmann::ordered_json(Rounded(*_timeToBoss)) : nullptr;
    result["seconds"] = Rounded(play.Seconds());
    result["money"] = _money.earned;
    result["crystals"] = _crystals.earned;
    result["battlesWon"] = battles.won;
    result["battlesLost"] = battles.lost;
    result["losses"] = _losses;
    result["stages"] = stages;
    return result;
}

}  // namespace Tilefleet::Sim

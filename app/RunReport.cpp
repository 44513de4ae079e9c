/*
 * Keeps the score of a run by comparing the game's state from one frame to the next. Observe sets
 * the player's battles, the scene, the level phase and the bonus run against what it saw last and
 * counts the changes, while beaten bosses arrive through an event. Json and ProgressLine combine
 * these tallies with the ship and money as they are at that moment. Observe has to run after every
 * frame, because a change that comes and goes between two calls is not counted.
 */
#include "app/RunReport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "game/balance/BossGenerator.h"
#include "game/balance/Generator.h"
#include "game/balance/LevelManager.h"
#include "game/balance/Money.h"
#include "game/battle/BattleSystem.h"
#include "game/bonus/BonusLevelSystem.h"
#include "game/core/IBattleStats.h"
#include "game/core/Ship.h"
#include "game/units/UnitSystem.h"

namespace Tilefleet {

namespace {

using Voral::Battle::BattleSystem;

bool Holds(const Voral::Battle::BattleRefs& list, const Engine::Ref<BattleSystem>& entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

// Figures to a thousandth, so that a float's last bits do not show as 39.99999904632568.
double Rounded(double value) {
    // For instance 39.99999904632568 becomes 39999.999 after scaling, rounds to 40000 and comes
    // back as 40.
    return std::round(value * 1000.0) / 1000.0;
}

}  // namespace

// The balance read here is the zero point for MoneyEarned, so the report has to be built before
// play begins. The listener captures this, so the report must stay at its address while it is
// registered.
RunReport::RunReport() : _moneyAtStart(Voral::Currency::Money::SoftCurrency()) {
    _seen.reserve(BattleSystem::kBattleCapacity);
    _bossListener = Voral::Balance::BossGenerator::OnBossDefeated.Add([this] { CountBoss(); });
}

RunReport::~RunReport() {
    // Without this, a boss beaten after the report is gone would call into a destroyed object.
    Voral::Balance::BossGenerator::OnBossDefeated.Remove(_bossListener);
}

void RunReport::Observe() {
    Voral::Core::Ship* ship = _player.Get();
    const Engine::ObjectId id = ship != nullptr ? ship->Id() : Engine::ObjectId{};
    // With no ship the id is the default one, so both losing a ship and finding another pass
    // through here. If two battles were open when the scene was reloaded, lost grows by two and
    // the new ship starts with an empty list.
    if (id != _followedShip) {
        // A ship that is gone took its running battles down with it.
        _battles.lost += static_cast<int>(_seen.size());
        _seen.clear();
        _followedShip = id;
        // The plain pointer is looked up again only when the ship's id changes. It is cleared in
        // the same call that finds the ship gone, before it could be used below.
        _battleSystem =
            ship != nullptr && ship->HasSystem<BattleSystem>() ? &ship->GetSystem<BattleSystem>() : nullptr;
    }
    if (_battleSystem != nullptr) {
        Follow(*_battleSystem);
    }
    FollowLevel();
    FollowBonus();
}

// A turret defence counts once, when its run is won.
void RunReport::FollowBonus() {
    const BonusLevelSystem* bonus = BonusLevelSystem::Instance.Get();
    if (bonus == nullptr || bonus->Id() == _countedBonus ||
        bonus->CurrentResult() != BonusLevelSystem::Result::Won) {
        return;
    }
    // The result stays Won for as long as the scene shows it; remembering the id keeps later
    // frames from counting the same run again.
    _countedBonus = bonus->Id();
    ++_bonus.runsWon;
    _bonus.kills += bonus->Kills();
}

// A stage run is won or lost when the level manager's phase leaves Running, and revived when it
// goes from Lost back to Running; a level is won when the scene after it is entered.
void RunReport::FollowLevel() {
    using Phase = Voral::Balance::LevelManager::Phase;
    if (Engine::Application::Exists()) {
        const int index = Engine::SceneManager::Current().ActiveScene().BuildIndex();
        // Only the change of scene counts, so staying in the win scene for many frames still adds
        // a single level.
        if (index != _sceneIndex && index == Voral::Balance::LevelManager::kWinScene) {
            ++_levels.levelsWon;
        }
        _sceneIndex = index;
    }
    const Voral::Balance::LevelManager* manager = Voral::Balance::LevelManager::Instance.Get();
    if (manager == nullptr) {
        return;
    }
    const auto phase = static_cast<int>(manager->CurrentPhase());
    // A new manager's phase is taken as the starting point and nothing is tallied. Otherwise the
    // old manager's last phase and the new one's first would be read as a step, for example from
    // Lost to Running as a revival.
    if (manager->Id() != _followedManager) {
        _followedManager = manager->Id();
        _phase = phase;
        return;
    }
    // Only direct steps between two observed phases count: Running to Won adds a won stage, Lost
    // to Running a revival, and remaining in Won adds nothing.
    if (_phase == static_cast<int>(Phase::Running)) {
        _levels.stagesWon += phase == static_cast<int>(Phase::Won) ? 1 : 0;
        _levels.stagesLost += phase == static_cast<int>(Phase::Lost) ? 1 : 0;
    } else if (_phase == static_cast<int>(Phase::Lost) && phase == static_cast<int>(Phase::Running)) {
        ++_levels.revivals;
    }
    _phase = phase;
}

// The level's boss is the one of its fifth stage; the bosses of the stages before only open the way.
void RunReport::CountBoss() {
    // Runs from the boss event, at the moment of the defeat, so the stage read is the one the boss
    // fell in. Without a manager or generator the stage is unknown and the boss is not counted.
    const Voral::Balance::LevelManager* manager = Voral::Balance::LevelManager::Instance.Get();
    const Voral::Balance::Generator* generator = manager != nullptr ? manager->generator.Get() : nullptr;
    if (generator != nullptr && generator->CurrentStageId == Voral::Balance::LevelManager::kLastStage) {
        ++_levels.bossesBeaten;
    }
}

// Works on a copy: the counters come from the observed tallies, while level and stage are read
// fresh. A stage of -1 means there is no generator to ask.
RunReport::Levels RunReport::LevelTally() const {
    Levels levels = _levels;
    levels.level = Engine::Prefs::GetInt(Voral::Balance::LevelManager::kLevelKey);
    const Voral::Balance::LevelManager* manager = Voral::Balance::LevelManager::Instance.Get();
    const Voral::Balance::Generator* generator = manager != nullptr ? manager->generator.Get() : nullptr;
    levels.stage = generator != nullptr ? generator->CurrentStageId : -1;
    return levels;
}

// Compares the battle list with the one of the previous call in both directions: an entry only in
// the new list has started, an entry only in the old one has ended. If one opponent leaves as
// another joins, both are noticed in one call.
void RunReport::Follow(const BattleSystem& battles) {
    for (const Engine::Ref<BattleSystem>& entry : battles.BattleList) {
        _battles.started += Holds(_seen, entry) ? 0 : 1;
    }
    const bool playerAlive = battles.IsAlive();
    for (const Engine::Ref<BattleSystem>& entry : _seen) {
        if (Holds(battles.BattleList, entry)) {
            continue;
        }
        const BattleSystem* opponent = entry.Get();
        // The player's death is tested first, so a battle that kills both sides is a loss. An
        // opponent that no longer exists counts as beaten. If both live, the battle just broke off
        // and is neither, so started can exceed won plus lost.
        if (!playerAlive) {
            ++_battles.lost;
        } else if (opponent == nullptr || !opponent->IsAlive()) {
            ++_battles.won;
        }
    }
    // Replaced only after both loops, which need the former list.
    _seen.assign(battles.BattleList.begin(), battles.BattleList.end());
}

// Without a ship the default figures are returned. Each system is checked before it is fetched, so
// a ship lacking one keeps the defaults for those figures.
RunReport::Player RunReport::PlayerNow() {
    Player now;
    const Voral::Core::Ship* ship = _player.Get();
    if (ship == nullptr) {
        return now;
    }
    now.rafts = static_cast<int>(ship->Rafts.size());
    if (ship->HasSystem<Voral::Units::UnitSystem>()) {
        now.units = static_cast<int>(ship->GetSystem<Voral::Units::UnitSystem>().Units.size());
    }
    if (ship->HasSystem<Voral::Core::IBattleStats>()) {
        const auto& stats = ship->GetSystem<Voral::Core::IBattleStats>();
        now.healty = stats.Healty();
        now.damage = stats.Damage();
    }
    return now;
}

// One operand is widened before the subtraction: from -2000000000 to 2000000000 the gain is
// 4000000000, which a 32-bit int cannot hold.
std::int64_t RunReport::MoneyEarned() const {
    // Both balances are ints; their difference may not be (a balance stored negative by a bad save).
    return std::int64_t{Voral::Currency::Money::SoftCurrency()} - _moneyAtStart;
}

std::string RunReport::Json(const Run& run) {
    const Player player = PlayerNow();
    // The ordered type keeps the keys in the order they are set below, where the plain one would
    // sort them. The dump has no indent, so the report is a single line.
    nlohmann::ordered_json report;
    report["frames"] = run.frames;
    report["simSeconds"] = Rounded(run.simSeconds);
    report["wallSeconds"] = Rounded(run.wallSeconds);
    report["scene"] = run.scene;
    report["player"] = {{"rafts", player.rafts},
                        {"units", player.units},
                        {"healty", Rounded(player.healty)},
                        {"damage", Rounded(player.damage)}};
    report["battles"] = {{"started", _battles.started}, {"won", _battles.won}, {"lost", _battles.lost}};
    report["money"] = MoneyEarned();
    const Levels levels = LevelTally();
    report["level"] = levels.level;
    report["stage"] = levels.stage;
    report["stagesWon"] = levels.stagesWon;
    report["stagesLost"] = levels.stagesLost;
    report["revivals"] = levels.revivals;
    report["bossesBeaten"] = levels.bossesBeaten;
    report["levelsWon"] = levels.levelsWon;
    report["bonusRunsWon"] = _bonus.runsWon;
    report["bonusKills"] = _bonus.kills;
    return report.dump();
}

std::string RunReport::ProgressLine(double simSeconds) {
    const Player player = PlayerNow();
    char line[256];
    // The size limit makes an overlong line end early instead of running past the buffer. The
    // money always carries its sign, as in +120 or -30.
    std::snprintf(line, sizeof line,
                  "progress: %6.1f s simulated, rafts %d, units %d, healty %.1f, damage %.1f, battles %d "
                  "started %d won %d lost, money %+lld",
                  simSeconds, player.rafts, player.units, static_cast<double>(player.healty),
                  static_cast<double>(player.damage), _battles.started, _battles.won, _battles.lost,
                  static_cast<long long>(MoneyEarned()));
    return line;
}

}  // namespace Tilefleet

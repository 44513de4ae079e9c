/*
 * Runs the level from the start screen through its five stages, with wins, losses and revivals, in
 * the real game scene. The fixture loads that scene, swaps in a small level and steps frames, and
 * the tests drive LevelManager by its state calls and the Next press. Outcomes are read from the
 * phase, the result menu, the stored counters and the active scene. A result only sets the phase
 * and the menu; the next stage or scene comes with OnNextStage(), and a revival restarts the
 * current stage.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

#include "content/scenes/LevelScene.h"
#include "content/scenes/LevelSceneDef.h"
#include "engine/publisher/SimulatedPublisherSdk.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/balance/BossGenerator.h"
#include "game/balance/GSViewer.h"
#include "game/balance/Generator.h"
#include "game/balance/LevelManager.h"
#include "game/battle/CountStats.h"
#include "game/core/GameLayers.h"
#include "game/core/MovementSystem.h"
#include "game/core/Ship.h"
#include "game/skins/GlobalSkinBuySystem.h"
#include "game/ui/ScoreMenu.h"
#include "game/units/Unit.h"
#include "game/units/UnitSystem.h"
#include "tests/publisher/PublisherFixture.h"

namespace {

using Phase = Voral::Balance::LevelManager::Phase;
using Voral::Balance::LevelManager;
using Voral::Core::GameState;

// The game scene as the build list makes it, with a level made to measure in place of the authored
// ones: a small sea with a few rafts and swimmers and a countdown that does not run out while a test
// looks. The simulated SDK's videos last one second and are watched.
class LevelFlow : public Tests::PublisherFixture {
protected:
    LevelFlow() {
        SetPublisherSetting("simulatedSdk.rewardSeconds", 1.0);
        // The install takes its options from the current settings, so the video length has to be
        // set before this.
        Engine::SimulatedPublisherSdk::Install(
            Engine::SimulatedPublisherSdk::OptionsFrom(Engine::Settings::Current()));
        Voral::Core::GameLayers::ApplyCollisionMatrix();
        app.Scenes().SetBuildList({"Startup", "Gameplay", "TurretBonus"});
        // The scene a lost level returns to is the level scene itself, so its index loads it here.
        // The manager's Instance is read right after this and must exist by then.
        app.Scenes().LoadSceneNow(LevelManager::kLoseScene);
        LevelManager& manager = *LevelManager::Instance;
        layout.manager = &manager;
        layout.viewer = manager.GetComponent<Voral::Balance::GSViewer>();
        layout.generator = manager.generator;
        layout.menu = manager.menu;
        layout.player = manager.player;
        Voral::Balance::StageSetting stage;
        stage.GameArea = 8;
        stage.DebrisCount = 2;
        stage.DrowersCount = 2;
        stage.Debris = Voral::Utility::Bag<std::string>({{1.0f, 0.0f, 0.0f, "Rafts/LooseRaft"}});
        stage.Drowers = Voral::Utility::Bag<std::string>({{1.0f, 0.0f, 0.0f, "Units/Swimmer"}});
        stage.BossSize = 2;
        stage.TimeBeforeBoss = 600;
        // One level of five equal stages, put in before any game starts. Tests that need a
        // different first stage edit Levels before StartGame().
        layout.generator->Levels = {{stage, stage, stage, stage, stage}};
        Frames(2);
    }
    // Time scale is global, so a value left by a test would slow or stop the ones that follow.
    ~LevelFlow() override { Engine::Time::SetTimeScale(1.0f); }

    LevelManager& Manager() { return *layout.manager; }
    Voral::UI::ScoreMenu& Menu() { return *layout.menu; }
    Voral::Battle::CountStats& Stats() { return layout.player->GetSystem<Voral::Battle::CountStats>(); }
    int StageId() { return layout.generator->CurrentStageId; }
    static int StageStarts() { return Engine::Prefs::GetInt("StageStartCountAllTime"); }

    // A won stage and the Next press, as the result menu's button makes it.
    void WinAndGoOn() {
        LevelManager::CallWinState();
        Frames(1);
        Manager().OnNextStage();
        Frames(1);
    }
    void Wound() { Stats().SetHealty(Stats().Healty() * 0.5f); }
    // What a heal gives the ship: its living units' health scores.
    float FullHealth() {
        // Two units with a score of 10 each and a modifier of 1.5 give 30. It is worked out anew
        // at each call, so it follows changes in the crew.
        float raw = 0.0f;
        for (const auto& unit : layout.player->GetSystem<Voral::Units::UnitSystem>().Units) {
            raw += unit->HealtyScore;
        }
        return raw * Stats().HealtyMod();
    }

    Tilefleet::Content::LevelScene::Layout layout;
};

TEST_F(LevelFlow, TheSkinsPreBattleCheckStartsTheBattleOfTheFirstLevel) {
    auto* check = Engine::GameObject::FindObjectOfType<Voral::Skins::GlobalSkinBuySystem>();
    ASSERT_NE(check, nullptr);
    // With a stored level of 0 the check is expected to start the game by itself; the test makes
    // no StartGame() call.
    Engine::Prefs::SetInt(LevelManager::kLevelKey, 0);

    check->PreBattleCheck();

    EXPECT_EQ(Manager().CurrentPhase(), Phase::Running);
}

TEST_F(LevelFlow, TheSceneWaitsOnTheStartScreenWithTheShipsHeldUntilStart) {
    EXPECT_EQ(Manager().CurrentPhase(), Phase::StartScreen);
    EXPECT_TRUE(Voral::Core::MovementSystem::GlobalLock);
    EXPECT_EQ(layout.viewer->ActiveState(), GameState::MainMenu);

    Manager().StartGame();

    EXPECT_EQ(Manager().CurrentPhase(), Phase::Running);
    EXPECT_FALSE(Voral::Core::MovementSystem::GlobalLock);
    EXPECT_EQ(layout.viewer->ActiveState(), GameState::InGame);
    EXPECT_EQ(Engine::Prefs::GetInt("LevelStartCountAllTime"), 1);
    // The size comes from the running stage's GameArea, which the fixture set to 8.
    EXPECT_EQ(LevelManager::Size, 8.0f);
}

TEST_F(LevelFlow, TheShipIsHealedAtTheStartsOfStagesOneToFourButNotAtTheFirst) {
    Wound();
    const float wounded = Stats().Healty();
    Manager().StartGame();
    Frames(1);
    EXPECT_FLOAT_EQ(Stats().Healty(), wounded) << "stage 0";
    for (int stage = 1; stage <= 4; ++stage) {
        // Health is halved again before every win, so a stage that skipped the heal could not pass
        // on what the previous one restored.
        Wound();
        WinAndGoOn();
        ASSERT_EQ(StageId(), stage);
        EXPECT_FLOAT_EQ(Stats().Healty(), FullHealth()) << "stage " << stage;
        EXPECT_EQ(Manager().CurrentPhase(), Phase::Running);
    }
}

TEST_F(LevelFlow, ASecondDefeatInOneStageRunCannotBeRevivedButANextStageAllowsOneAgain) {
    Manager().StartGame();
    WinAndGoOn();
    // Taken after the move to stage 1, so that the later comparisons count only restarts caused by
    // the revival.
    const int starts = StageStarts();

    LevelManager::CallLoseState();
    Frames(1);
    ASSERT_EQ(Manager().CurrentPhase(), Phase::Lost);
    EXPECT_TRUE(Menu().Lose);
    EXPECT_TRUE(Menu().RewardRevive->Interactable());
    Manager().RevivePlayer();
    Frames(1);
    EXPECT_EQ(Manager().CurrentPhase(), Phase::Running);
    EXPECT_EQ(StageId(), 1) << "the same stage again";
    EXPECT_EQ(StageStarts(), starts + 1) << "a fresh sea";
    // StagePassed is left over from the win before this stage. A revival that announced a stage
    // start would have replaced it.
    EXPECT_EQ(layout.viewer->ActiveState(), GameState::StagePassed) << "no stage start on revival";

    // Only a lost stage is revived: a stray call while a stage runs changes nothing.
    Manager().RevivePlayer();
    EXPECT_EQ(StageStarts(), starts + 1);

    LevelManager::CallLoseState();
    Frames(1);
    EXPECT_FALSE(Menu().RewardRevive->Interactable());
    EXPECT_FALSE(Menu().RewardRevive->Press());
    // Longer than the one-second video, so a reward wrongly started by the press would have
    // arrived by now.
    Seconds(1.5);
    EXPECT_EQ(Manager().CurrentPhase(), Phase::Lost);
    // After a loss the same Next call leaves the level instead of moving to another stage.
    Manager().OnNextStage();
    Frames(1);
    EXPECT_EQ(app.Scenes().ActiveScene().BuildIndex(), LevelManager::kLoseScene);
}

TEST_F(LevelFlow, TheFirstResultOfAStageRunStands) {
    Manager().StartGame();
    LevelManager::CallLoseState();
    // No frame passes between the two calls, so the first result has to be recorded at once and
    // not on the next update.
    LevelManager::CallWinState();
    EXPECT_EQ(Manager().CurrentPhase(), Phase::Lost);
    EXPECT_TRUE(Menu().Lose);
    EXPECT_FALSE(Menu().Win);
}

TEST_F(LevelFlow, WinningTheFifthStageRaisesLevelOnceAndGoesToTheSceneAfterTheLevel) {
    // Stage ids run from 0 to 4 while the menu shows 1 to 5, so four wins reach id 4 and the fifth
    // shows 5. The stored level stays 4 on that win and becomes 5 with the Next press.
    Engine::Prefs::SetInt("Level", 4);
    Manager().StartGame();
    for (int stage = 0; stage < 4; ++stage) {
        WinAndGoOn();
    }
    ASSERT_EQ(StageId(), 4);
    LevelManager::CallWinState();
    Frames(1);
    EXPECT_EQ(Menu().stage, 5);
    EXPECT_EQ(Engine::Prefs::GetInt("Level"), 4) << "not before Next";
    Manager().OnNextStage();
    Frames(1);

    EXPECT_EQ(Engine::Prefs::GetInt("Level"), 5);
    EXPECT_EQ(app.Scenes().ActiveScene().BuildIndex(), LevelManager::kWinScene);
}

TEST_F(LevelFlow, StoredCountersAtTheLargestIntStayThereThroughAWholeLevel) {
    // One more than this does not fit an int, and signed overflow is undefined, so each counter
    // has to stop at the limit. Five wins take the run through a level start, the stage starts and
    // the level's end.
    constexpr int kLargest = std::numeric_limits<int>::max();
    const char* const counters[] = {"Level", "LevelStartCountAllTime", "StageStartCountAllTime",
                                    Voral::UI::ScoreMenu::kLevelsVauleKey};
    for (const char* key : counters) {
        Engine::Prefs::SetInt(key, kLargest);
    }
    Manager().StartGame();
    for (int stage = 0; stage < 5; ++stage) {
        WinAndGoOn();
    }
    for (const char* key : counters) {
        EXPECT_EQ(Engine::Prefs::GetInt(key), kLargest) << key;
    }
}

TEST_F(LevelFlow, RepeatedNextPressesWhileTheTowerGateHoldsRaiseLevelOnceAndTheGateOpensLater) {
    Engine::Prefs::SetInt("Level", 2);
    Manager().ReadyToOpenTower();
    Manager().StartGame();
    for (int stage = 0; stage < 4; ++stage) {
        WinAndGoOn();
    }
    LevelManager::CallWinState();
    Frames(1);
    // The first press raises the stored level from 2 to 3 and the closed gate keeps the scene.
    // Counting every press would give 5.
    for (int press = 0; press < 3; ++press) {
        Manager().OnNextStage();
        Frames(1);
    }
    EXPECT_EQ(Engine::Prefs::GetInt("Level"), 3);
    EXPECT_EQ(app.Scenes().ActiveScene().Name(), "Gameplay") << "the gate holds at level 3 without a tower";

    // Once a tower index is stored the same press goes through, and the level must stay at 3
    // because its win was already counted.
    Engine::Prefs::SetInt("TowerIndex", 1);
    Manager().OnNextStage();
    Frames(1);
    EXPECT_EQ(Engine::Prefs::GetInt("Level"), 3);
    EXPECT_EQ(app.Scenes().ActiveScene().BuildIndex(), LevelManager::kWinScene);
}

TEST_F(LevelFlow, AnUnbeatenBossDoesNotOutliveTheRestartOfARevival) {
    Voral::Balance::StageSetting& first = layout.generator->Levels[0].Stage1;
    // A reference into the generator's own data, so the change applies to the start below and
    // again to the restart after the revival.
    first.TimeBeforeBoss = 0;
    Manager().StartGame();
    Frames(2);
    // Kept as a Ref because it is tested again after the restart, when the ship should be gone and
    // a plain pointer could not tell.
    const Engine::Ref<Voral::Core::Ship> boss = layout.manager->generator->bossGenerator->Boss();
    ASSERT_TRUE(boss) << "no countdown: the boss comes with the stage";

    LevelManager::CallLoseState();
    Manager().RevivePlayer();
    Frames(2);

    // The old boss must be gone and a new one present, since the restarted stage has no countdown
    // either.
    EXPECT_FALSE(boss);
    ASSERT_TRUE(layout.manager->generator->bossGenerator->Boss());
}

TEST_F(LevelFlow, TheRevivalOfferNeedsAGameStarted) {
    EXPECT_THROW(
        {
            try {
                Manager().CallDealRevivePlayer();
            } catch (const std::runtime_error& error) {
                // The message is checked inside and the exception thrown on, so that the
                // surrounding macro still sees it. A call that did not throw would skip this check
                // but fail there.
                EXPECT_STREQ(error.what(), "Revive not init in menu, start game to revive");
                throw;
            }
        },
        std::runtime_error);
}

TEST_F(LevelFlow, ABoughtRevivalLiftsTheSunkShipAndGivesBackAsManyFreshSwimmersAsItLost) {
    Manager().StartGame();
    Frames(1);
    const int starts = StageStarts();
    Voral::Core::Ship& player = *layout.player;
    // The crew is counted before the defeat, as the number the revival has to restore.
    const std::size_t crew = player.GetSystem<Voral::Units::UnitSystem>().Units.size();
    ASSERT_GT(crew, 0u);
    // Beaten, as a lost battle leaves it.
    Stats().SetHealty(0.0f);
    player.Disable();
    // The test does not call CallLoseState(). The sinking itself must lead to the loss once the
    // menu's delay has run, and half a second is added as margin.
    Seconds(Tilefleet::Content::LevelSceneDef{}.LoseMenuSeconds + 0.5);
    ASSERT_EQ(Manager().CurrentPhase(), Phase::Lost) << "the sunk ship brings the loss menu";
    ASSERT_FALSE(player.isEnable);

    Manager().CallDealRevivePlayer();
    // The second request comes while the first video is still playing and must not pay for another
    // restart.
    Manager().CallDealRevivePlayer();
    Seconds(1.5);
    ASSERT_EQ(Manager().CurrentPhase(), Phase::Running) << "the video paid the revival";
    EXPECT_EQ(StageId(), 0);
    EXPECT_EQ(StageStarts(), starts + 1) << "one video, one restart of the same stage";
    // The ship and its crew get three more seconds to come back before they are checked.
    Seconds(3.0);

    EXPECT_TRUE(player.isEnable);
    EXPECT_GE(player.GetSystem<Voral::Units::UnitSystem>().Units.size(), crew);
    EXPECT_TRUE(player.GetSystem<Voral::Units::UnitSystem>().DeadUnits.empty());
    EXPECT_TRUE(Stats().IsAlive());
}

}  // namespace

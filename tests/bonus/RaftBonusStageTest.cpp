/*
 * Plays the raft bonus stage from loading to leaving, through its buttons and the boss-defeated
 * event. The purse starts at 500, the start button releases the ships, and coins added after that
 * count as earnings. The win locks the ships again and opens a panel, from which a video or a
 * refusal leads back to the gameplay scene. Load has to run before the other helpers, which need
 * the scene's objects.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/NewBonusScene.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/balance/BossGenerator.h"
#include "game/balance/Generator.h"
#include "game/balance/Money.h"
#include "game/bonus/BonusLevel.h"
#include "game/bonus/BonusLevelScoreMenu.h"
#include "game/core/MovementSystem.h"
#include "tests/bonus/BonusKit.h"

namespace {

using Tilefleet::Content::NewBonusScene;
using Voral::Balance::BonusLevel;
using Voral::Core::MovementSystem;
using Voral::Currency::Money;

// "New_Bonus" as the game loads it by name, started, with `kEarned` coins taken on the stage
// (what its chests and ships would pay) before its boss goes down.
class RaftBonusStage : public Tests::BonusScenes {
protected:
    static constexpr int kEarned = 40;

    void Load() {
        Engine::Prefs::SetInt("Level", 1);
        Money::SetSoftCurrency(500);
        app.Scenes().LoadScene("New_Bonus");
        Frames(3);
        level = BonusLevel::Instance;
        ASSERT_TRUE(level);
        menu = level->GetComponent<Voral::UI::BonusLevelScoreMenu>();
        ASSERT_TRUE(menu);
    }
    void StartAndWin() {
        Press(NewBonusScene::kStartButton);
        Frames(1);
        // The coins must be in the purse before the boss's death is raised, because the panel
        // shows the earnings as they stand then.
        Money::AddSoftCurrency(kEarned);
        Voral::Balance::BossGenerator::OnBossDefeated.Raise();
        Frames(1);
    }
    void Press(const char* name) {
        Engine::GameObject* object = Engine::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        auto* button = object->GetComponent<Engine::Button>();
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->Press()) << name;
    }

    Engine::Ref<BonusLevel> level;
    Engine::Ref<Voral::UI::BonusLevelScoreMenu> menu;
};

TEST_F(RaftBonusStage, TheShipsWaitUntilStartLaysOutTheFirstStageOfTheStoredLevel) {
    Load();
    const int starts = Engine::Prefs::GetInt("LevelStartCountAllTime");
    EXPECT_TRUE(MovementSystem::GlobalLock);
    Press(NewBonusScene::kStartButton);
    Frames(1);

    EXPECT_FALSE(MovementSystem::GlobalLock);
    EXPECT_EQ(level->level, 1);
    EXPECT_EQ(level->generator->CurrentLevelId, 1);
    EXPECT_EQ(level->generator->CurrentStageId, 0);
    EXPECT_EQ(Engine::Prefs::GetInt("LevelStartCountAllTime"), starts + 1);
}

TEST_F(RaftBonusStage, TheBossesDeathShowsTheEarningsAndTheVideoEndsWithThreeTimesThem) {
    Load();
    StartAndWin();
    EXPECT_TRUE(MovementSystem::GlobalLock) << "the ships stop with the win";
    ASSERT_TRUE(menu->_menu->ActiveSelf());
    EXPECT_EQ(menu->_bonusMoney->GetText(), std::to_string(kEarned));

    Press(NewBonusScene::kTripleButton);
    // Whatever the panel counts afterwards, the video pays what was shown when it was asked for.
    menu->_earnMoneyCount = 999;
    // Outlasts the one-second video. The purse already holds 540, so the video has to add 80 to
    // reach 620.
    Seconds(1.5);
    EXPECT_EQ(Money::SoftCurrency(), 500 + 3 * kEarned);
    EXPECT_EQ(ActiveScene(), "Gameplay");
}

TEST_F(RaftBonusStage, PressingTheTripleButtonAgainWhileTheVideoPlaysPaysItOnce) {
    // A long video: the second press comes after the bridge's lockout, while it still plays.
    SetPublisherSetting("simulatedSdk.rewardSeconds", 5.0);
    // The fixture has already installed an SDK with one-second videos, so the new length needs a
    // fresh install.
    Engine::SimulatedPublisherSdk::Install(
        Engine::SimulatedPublisherSdk::OptionsFrom(Engine::Settings::Current()));
    Load();
    StartAndWin();
    Press(NewBonusScene::kTripleButton);
    Seconds(2.5);
    // Calls the handler directly, 2.5 seconds into the 5-second video, whatever state the button
    // is in.
    menu->OnUseBonus();
    // After 8.5 seconds in all, even a second video begun by that call would have ended, and
    // another 80 coins would show.
    Seconds(6.0);
    EXPECT_EQ(Money::SoftCurrency(), 500 + 3 * kEarned);
}

TEST_F(RaftBonusStage, DecliningTheVideoLeavesAtOnceWithTheEarningsAsTheyAre) {
    Load();
    StartAndWin();
    Press(NewBonusScene::kDeclineButton);
    Frames(1);
    EXPECT_EQ(ActiveScene(), "Gameplay");
    EXPECT_EQ(Money::SoftCurrency(), 500 + kEarned);
}

TEST_F(RaftBonusStage, ASecondReportOfTheBossesDeathShowsTheResultOnce) {
    Load();
    StartAndWin();
    // The purse is now 80 above its start, so a panel that worked out its sum again would no
    // longer read 40.
    Money::AddSoftCurrency(kEarned);
    Voral::Balance::BossGenerator::OnBossDefeated.Raise();
    Frames(1);
    EXPECT_EQ(menu->_bonusMoney->GetText(), std::to_string(kEarned));
}

TEST_F(RaftBonusStage, AWinReportedWithoutABonusLevelChangesNothing) {
    // The lock is static and outlives a test, so it gets a known value here; a win on a loaded
    // stage would turn it to true.
    MovementSystem::GlobalLock = false;
    ASSERT_FALSE(BonusLevel::Instance);
    BonusLevel::CallWinState();
    EXPECT_FALSE(MovementSystem::GlobalLock);
}

}  // namespace

// The game's debug console commands in the game scene, and the secret name that reveals them.
#include <gtest/gtest.h>

#include <string>

#include "engine/console/Console.h"
#include "engine/gui/GuiLayer.h"
#include "engine/input/InputInjector.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Storage.h"
#include "engine/ui/InputField.h"
#include "game/balance/BossGenerator.h"
#include "game/balance/Generator.h"
#include "game/balance/LevelManager.h"
#include "game/balance/PPSave.h"
#include "game/core/IUpgradable.h"
#include "game/core/Ship.h"
#include "game/ui/StartScreen.h"
#include "game/units/UnitSystem.h"
#include "tests/publisher/PublisherFixture.h"
#include "tests/support/TempDir.h"

namespace {

using Phase = Voral::Balance::LevelManager::Phase;
using Voral::Balance::LevelManager;

// The game scene with the game's own settings, a stage running.
class ConsoleCommands : public Tests::PublisherFixture {
protected:
    // Storage is opened on the temporary folder before the scene loads, so what the game stores
    // during a test lands there. Each step reports failure with EXPECT, so a bad settings file
    // prints its error and the constructor carries on.
    ConsoleCommands() {
        EXPECT_TRUE(Engine::Storage::Open(folder.Path()));
        Engine::Settings settings;
        std::string error;
        EXPECT_TRUE(Engine::Settings::LoadFile(Engine::Settings::DefaultFile(), settings, error)) << error;
        Engine::Settings::Install(std::move(settings));
        // The secret comes from the installed settings, so the tests follow the settings file and
        // hold no copy of the name.
        secret = Engine::Settings::Current().GetString("console.secretName");
        // The build list must be set before the load, because LoadSceneNow picks its scene by
        // index from that list.
        app.Scenes().SetBuildList({"Startup", "Gameplay", "TurretBonus"});
        app.Scenes().LoadSceneNow(LevelManager::kLoseScene);
        Frames(2);
        // Manager() dereferences LevelManager::Instance, so it can be used only once the scene is
        // loaded. The frames on either side let the scene settle before the stage starts and the
        // stage settle before the test body.
        Manager().StartGame();
        Frames(2);
    }
    // Console visibility is static state that would outlast the fixture, so it is switched off
    // here. Storage is closed in the destructor body because members are destroyed after it, which
    // means the folder still exists at that moment.
    ~ConsoleCommands() override {
        Engine::GuiLayer::SetConsoleVisible(false);
        Engine::Storage::Close();
    }

    static LevelManager& Manager() { return *LevelManager::Instance; }
    // The system is looked up afresh on each call, so a test that compares values must copy the
    // earlier one into a local first.
    static Voral::Core::IUpgradable& Stats() {
        return Manager().player->GetSystem<Voral::Core::IUpgradable>();
    }
    // Only the success flag is returned. Tests that care about what a command prints read it
    // through a LogCapture.
    static bool Run(const std::string& line) { return Engine::Console::Shared().Execute(line).ok; }
    // The player types a name into the start screen's field.
    static void EnterName(const std::string& name) {
        // The name goes through the real input field, activated, filled and then submitted, so the
        // start screen's own handling of a submitted name is what runs.
        Engine::InputField& field = *Manager().startScreen->NameInput;
        field.ActivateInputField();
        field.SetText(name);
        field.Submit();
    }

    Tests::TempDir folder;
    std::string secret;
};

TEST_F(ConsoleCommands, TheSecretNameRevealsTheConsoleWithoutBeingStoredLoggedOrShown) {
    // An empty secret would be found at position 0 of every log entry and make the loop below
    // meaningless, so the test stops here in that case.
    ASSERT_FALSE(secret.empty());
    Manager().startScreen->GetGameObject().SetActive(true);
    // The stored name is read before the secret is typed. Afterwards both the store and the
    // visible field must still hold this value, which shows that the secret was neither saved nor
    // left on screen.
    const std::string before = Engine::Prefs::GetString(Voral::UI::StartScreen::kNameKey);
    Engine::LogCapture log;
    EnterName(secret);
    EXPECT_TRUE(Engine::GuiLayer::ConsoleVisible());
    EXPECT_EQ(Engine::Prefs::GetString(Voral::UI::StartScreen::kNameKey), before);
    EXPECT_EQ(Manager().startScreen->NameInput->GetText(), before);
    for (const Engine::LogEntry& entry : log.Entries()) {
        EXPECT_EQ(entry.text.find(secret), std::string::npos) << entry.text;
    }

    // An ordinary name does the opposite on both counts: it hides the console again and is stored.
    EnterName("Captain");
    EXPECT_FALSE(Engine::GuiLayer::ConsoleVisible());
    EXPECT_EQ(Engine::Prefs::GetString(Voral::UI::StartScreen::kNameKey), "Captain");
}

TEST_F(ConsoleCommands, F1WinsTheStageOnlyWhileTheConsoleIsRevealed) {
    // The same key is tapped twice, first with the console hidden and then revealed. The first tap
    // must leave the stage running, so the win can be put down to the reveal alone.
    Engine::InputInjector::TapKey(Engine::KeyCode::F1);
    Frames(2);
    EXPECT_EQ(Manager().CurrentPhase(), Phase::Running);
    EnterName(secret);
    Engine::InputInjector::TapKey(Engine::KeyCode::F1);
    Frames(2);
    EXPECT_EQ(Manager().CurrentPhase(), Phase::Won);
}

TEST_F(ConsoleCommands, ThePlayerCommandsChangeTheShipsStatisticsAndReportItsMovement) {
    const float healty = Stats().Healty();
    EXPECT_TRUE(Run("player.add.healty -50"));
    // The add commands are relative and accept negative numbers: with 200 before, -50 leaves 150.
    // The set commands further down replace the value, so their checks need no earlier reading.
    EXPECT_FLOAT_EQ(Stats().Healty(), healty - 50.0f);
    // Read after the loss, which may have cost the ship a unit and its damage.
    const float damage = Stats().Damage();
    EXPECT_TRUE(Run("player.add.damage 2.5"));
    EXPECT_FLOAT_EQ(Stats().Damage(), damage + 2.5f);
    EXPECT_TRUE(Run("player.set.healty.mod 3"));
    EXPECT_FLOAT_EQ(Stats().HealtyMod(), 3.0f);
    EXPECT_TRUE(Run("player.set.damage.mod 0.5"));
    EXPECT_FLOAT_EQ(Stats().DamageMod(), 0.5f);
    // The capture starts after the commands above, so the count covers the output of the status
    // command alone.
    Engine::LogCapture log;
    EXPECT_TRUE(Run("player.get.move.status"));
    EXPECT_EQ(log.Count("True"), 1);
}

TEST_F(ConsoleCommands, TheLevelCommandsWinLoseAndReviveTheStage) {
    EXPECT_TRUE(Run("call.lose"));
    // Winning and losing are checked after one frame, while the revival below is checked at once,
    // so revive.player has to change the phase within the command itself.
    Frames(1);
    EXPECT_EQ(Manager().CurrentPhase(), Phase::Lost);
    EXPECT_TRUE(Run("revive.player"));
    EXPECT_EQ(Manager().CurrentPhase(), Phase::Running);
    EXPECT_TRUE(Run("call.win"));
    Frames(1);
    EXPECT_EQ(Manager().CurrentPhase(), Phase::Won);
}

TEST_F(ConsoleCommands, WinningTheLevelEndsFourStagesBeforeMovingOnFromTheLast) {
    int stageEnds = 0;
    // The counter is captured by reference and no frame runs before the checks, so all four stage
    // ends must be raised while call.levelwin is executing.
    Manager().OnStageEnd.Add(&Manager(), [&stageEnds] { ++stageEnds; });
    const int level = Engine::Prefs::GetInt(LevelManager::kLevelKey);
    EXPECT_TRUE(Run("call.levelwin"));
    EXPECT_EQ(stageEnds, 4);
    // The stage index stays on the last stage while the stored level goes up by one, so the level
    // counter moves before any next stage is set up.
    EXPECT_EQ(Manager().generator->CurrentStageId, LevelManager::kLastStage);
    EXPECT_EQ(Engine::Prefs::GetInt(LevelManager::kLevelKey), level + 1);
}

TEST_F(ConsoleCommands, TheGeneratorCommandsCallTheBossAndSendHelp) {
    int bossCalls = 0;
    Voral::Balance::BossGenerator::OnBossCalled.Add(&Manager(), [&bossCalls] { ++bossCalls; });
    EXPECT_TRUE(Run("call.boss"));
    EXPECT_EQ(bossCalls, 1);

    auto& crew = Manager().player->GetSystem<Voral::Units::UnitSystem>();
    // The size is taken first because the starting crew is not fixed here: a crew of 3, for
    // example, must become 7 once two frames have passed.
    const std::size_t units = crew.Units.size();
    EXPECT_TRUE(Run("call.units"));
    Frames(2);
    EXPECT_EQ(crew.Units.size(), units + 4);

    // Help shows up as new children of the generator. Only growth is checked, so the test does not
    // depend on how many are sent.
    const int children = Manager().generator->GetTransform().ChildCount();
    EXPECT_TRUE(Run("call.help"));
    EXPECT_GT(Manager().generator->GetTransform().ChildCount(), children);
}

TEST_F(ConsoleCommands, TheCommandsWithoutASceneLogTheAdsPageAndSetTheStores) {
    // Start comes before the capture, so anything it logs is left out of the count below.
    Engine::Console::Shared().Start();
    Engine::LogCapture log;
    EXPECT_TRUE(Run("show.merd"));
    EXPECT_EQ(log.Count("Show MediationDebugger"), 1);
    // The argument sets the NoAds flag itself: yes stores 1 and no stores 0. Going back to 0 shows
    // that the second command overwrites the first.
    EXPECT_TRUE(Run("set.ads yes"));
    EXPECT_EQ(Engine::Prefs::GetInt("NoAds"), 1);
    EXPECT_TRUE(Run("set.ads no"));
    EXPECT_EQ(Engine::Prefs::GetInt("NoAds"), 0);
    // Here only the acceptance of the command is checked, not what it stores.
    EXPECT_TRUE(Run("set.savedebug yes"));
}

}  // namespace

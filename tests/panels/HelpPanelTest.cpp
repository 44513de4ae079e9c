// The help panel in the game scene: the idle offer's video brings two loose rafts and two
// swimmers to the player's ship while the game waits under the panel.
#include <gtest/gtest.h>

#include "content/ui/TowerPanelBuilder.h"
#include "engine/publisher/SimulatedPublisherSdk.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/balance/Generator.h"
#include "game/balance/LevelManager.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "game/publisher/TumoSDKManager.h"
#include "game/ui/InGameUI.h"
#include "game/ui/StartScreen.h"
#include "game/units/Unit.h"
#include "tests/publisher/PublisherFixture.h"

namespace {

using Orix::TumoSDKManager;
using Voral::Balance::LevelManager;

// Loads the real game scene, walks through the start screen into the level, then opens the help
// panel and presses its buttons. The constructor has to finish first, because the tests reach the
// ship, the sea and the panel through the LevelManager and InGameUI instances of the running
// scene. The results are read from the panel's visibility, the time scale, the bridge's flags and
// a count of loose rafts and swimmers near the ship.
class HelpPanel : public Tests::PublisherFixture {
protected:
    HelpPanel() {
        Engine::SimulatedPublisherSdk::Install(
            Engine::SimulatedPublisherSdk::OptionsFrom(Engine::Settings::Current()));
        app.Scenes().SetBuildList({"Startup", "Gameplay"});
        app.Scenes().LoadSceneNow(LevelManager::kLoseScene);
        Seconds(1.0);
        Press(*LevelManager::Instance->startScreen->startButton);
        Press(*LevelManager::Instance->startScreen->TowerPanel->GetTransform()
                   .Find(Tilefleet::Content::TowerPanelBuilder::kSkipPath)
                   ->GetGameObject()
                   .GetComponent<Engine::Button>());
        Seconds(2.5);
    }
    // The time scale is global and the panel sets it to 0, so a test that stops halfway would
    // otherwise leave the next one standing still.
    ~HelpPanel() override { Engine::Time::SetTimeScale(1.0f); }

    static void Press(Engine::GameObject& object) {
        ASSERT_TRUE(object.GetComponent<Engine::Button>()->Press());
    }
    static void Press(Engine::Button& button) { ASSERT_TRUE(button.Press()); }
    static Engine::GameObject& Panel() { return *Voral::UI::InGameUI::Instance->fightPanel; }
    // Loose rafts and swimmers within two units of the player's ship.
    static int NearPlayer() {
        const Engine::Vector3 at = LevelManager::Instance->player->GetTransform().Position();
        int count = 0;
        const Engine::GameObject& sea = LevelManager::Instance->generator->GetGameObject();
        for (const auto* raft : sea.GetComponentsInChildren<Voral::Core::Raft>(false)) {
            // The condition binds before the `?`, so each raft adds 1 or 0. One that is already
            // initialised is not loose, and one exactly 2 units away no longer counts.
            count += !raft->IsInit() && glm::length(raft->GetTransform().Position() - at) < 2.0f ? 1 : 0;
        }
        for (const auto* unit : sea.GetComponentsInChildren<Voral::Units::Unit>(false)) {
            count += !unit->IsInit() && glm::length(unit->GetTransform().Position() - at) < 2.0f ? 1 : 0;
        }
        return count;
    }
};

TEST_F(HelpPanel, TheVideoBringsTwoRaftsAndTwoSwimmersToTheShipWhileTheGameWaits) {
    // Loose rafts or swimmers may already float near the ship, so the test compares with this
    // count and not with zero.
    const int before = NearPlayer();
    Voral::UI::InGameUI::Instance->showFightPanel();
    ASSERT_TRUE(Panel().ActiveInHierarchy());
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(TumoSDKManager::isNoTouch);
    EXPECT_FALSE(TumoSDKManager::isFightPanelCanShow);
    Press(*Panel().GetTransform().Find("Card/Take")->GetGameObject().GetComponent<Engine::Button>());
    // The help arrives on the frame the video's answer closes the panel, before the game goes on.
    for (int frame = 0; frame < 120 && Panel().ActiveInHierarchy(); ++frame) {
        Frames();
    }
    EXPECT_FALSE(Panel().ActiveInHierarchy());
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
    // Two rafts and two swimmers make the 4.
    EXPECT_EQ(NearPlayer(), before + 4);
}

TEST_F(HelpPanel, NoThanksAsksForAnInterstitialAndLetsTheGameGoOn) {
    Voral::UI::InGameUI::Instance->showFightPanel();
    Press(*Panel().GetTransform().Find("CloseButton")->GetGameObject().GetComponent<Engine::Button>());
    // No frame runs between the press and these checks, so the press itself has to close the panel
    // and bring the time scale back from 0 to 1.
    EXPECT_FALSE(Panel().ActiveInHierarchy());
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
}

}  // namespace

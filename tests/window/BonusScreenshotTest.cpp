// The turret defence drawn offscreen as the window shows it: the tower with its bars in play, and
// the result panel with its two payouts.
#include <gtest/gtest.h>

#include "app/BonusPilot.h"
#include "content/scenes/TurretBonusScene.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/bonus/BonusEnemySpawner.h"
#include "game/bonus/BonusLevelSystem.h"
#include "tests/publisher/PublisherFixture.h"
#include "tests/window/OffscreenScene.h"

using Engine::Color;
using Tests::Share;
using Tilefleet::Content::TurretBonusScene;

namespace {

bool IsBarRed(Color c) {
    return c.r > 0.7f && c.g < 0.35f && c.b < 0.35f;
}
bool IsBarGreen(Color c) {
    return c.g > 0.6f && c.r < 0.4f && c.b < 0.45f;
}
bool IsPanelBlue(Color c) {
    return c.b > 0.28f && c.r < 0.2f && c.g < 0.28f;
}
bool IsOrange(Color c) {
    return c.r > 0.8f && c.g > 0.4f && c.g < 0.7f && c.b < 0.25f;
}

class BonusScreenshot : public Tests::PublisherFixture, protected Tests::OffscreenGame {
protected:
    // The turret defence from the build list, its run started under the autopilot's aim.
    void StartRun() {
        app.SetInputPoll([this] { pilot.Act(); });
        app.Scenes().SetBuildList({"Startup", "Gameplay", "TurretBonus"});
        app.Scenes().LoadSceneNow(2);
        Seconds(2.0);
        system = Engine::GameObject::FindObjectOfType<BonusLevelSystem>();
        ASSERT_TRUE(system);
        ASSERT_TRUE(system->start) << "the autopilot presses Start";
    }
    ~BonusScreenshot() override { app.SetInputPoll(nullptr); }

    static Engine::Rectangle RectOf(const Engine::GameObject& object) {
        return object.GetComponent<Engine::RectTransform>()->ScreenRect();
    }

    Tilefleet::BonusPilot pilot;
    Engine::Ref<BonusLevelSystem> system;
};

TEST_F(BonusScreenshot, InPlayTheTowerStandsBelowItsBarsWithSwimmersComingAndTheLifeBarFull) {
    StartRun();
    Seconds(8.0);
    ASSERT_EQ(system->CurrentResult(), BonusLevelSystem::Result::None);
    const Engine::Bitmap frame = Draw();
    Tests::KeepPicture(frame, "bonus_turret_in_play");

    // Swimmers are still to come and the tower has all its life.
    const Engine::Rectangle swimmers = RectOf(system->enemyline->GetTransform().Parent()->GetGameObject());
    const Engine::Rectangle life = RectOf(system->lifeline->GetTransform().Parent()->GetGameObject());
    Engine::Rectangle lifeLeft = life;
    lifeLeft.width = life.width * 0.9f;
    EXPECT_GT(Share(frame, Rows(lifeLeft), IsBarGreen), 0.8);
    Engine::Rectangle swimmersLeft = swimmers;
    swimmersLeft.width = swimmers.width * 0.3f;
    EXPECT_GT(Share(frame, Rows(swimmersLeft), IsBarRed), 0.8);
    // The red tower in the middle of the lower half.
    EXPECT_GT(Share(frame, {200, 560, 340, 900}, Tests::IsRed), 0.05);
    EXPECT_FALSE(system->Win->ActiveInHierarchy());
}

TEST_F(BonusScreenshot, AWonRunShowsItsResultPanelWithThePlainAndTheDoubledPayout) {
    StartRun();
    for (int i = 0; i < 60 * 90 && !(system->Win && system->Win->ActiveSelf()); ++i) {
        Frames(1);
    }
    // The autopilot would take the plain payout a second later.
    app.SetInputPoll(nullptr);
    ASSERT_EQ(system->CurrentResult(), BonusLevelSystem::Result::Won);
    Frames(2);
    const Engine::Bitmap frame = Draw();
    Tests::KeepPicture(frame, "bonus_turret_result");

    EXPECT_GT(Share(frame, Rows(RectOf(*system->Win)), IsPanelBlue), 0.3);
    const auto* bonus = Engine::GameObject::Find(TurretBonusScene::kBonusMoneyButton);
    ASSERT_NE(bonus, nullptr);
    EXPECT_GT(Share(frame, Rows(RectOf(*bonus)), IsOrange), 0.4);
    EXPECT_EQ(system->cointext->GetText(), "+18");
    EXPECT_EQ(system->coin2xtext->GetText(), "+30");
}

}  // namespace

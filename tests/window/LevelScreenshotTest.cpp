// The game scene in play, drawn offscreen as the window shows it and judged by regions and colours.
#include <gtest/gtest.h>

#include "content/ui/TowerPanelBuilder.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/balance/Generator.h"
#include "game/balance/LevelManager.h"
#include "game/ui/StartScreen.h"
#include "tests/publisher/PublisherFixture.h"
#include "tests/window/OffscreenScene.h"

using Engine::Color;
using Tests::PixelRegion;
using Tests::Share;
using Voral::Balance::LevelManager;

namespace {

bool IsCountdownRed(Color c) {
    return c.r > 0.7f && c.g < 0.35f && c.b < 0.35f;
}

class LevelScreenshot : public Tests::PublisherFixture, protected Tests::OffscreenGame {
protected:
    // The game scene from the build list, Start pressed after a second on the start screen.
    void StartLevel() {
        app.Scenes().SetBuildList({"Startup", "Gameplay"});
        app.Scenes().LoadSceneNow(LevelManager::kLoseScene);
        Seconds(1.0);
        Engine::GameObject* start = LevelManager::Instance->startScreen->startButton.Get();
        ASSERT_NE(start, nullptr);
        ASSERT_TRUE(start->GetComponent<Engine::Button>()->Press());
        // The tower panel that comes with play waits for an answer: the player declines.
        const Engine::GameObject& panel = *LevelManager::Instance->startScreen->TowerPanel;
        ASSERT_TRUE(panel.ActiveInHierarchy());
        Engine::Transform* skip = panel.GetTransform().Find(Tilefleet::Content::TowerPanelBuilder::kSkipPath);
        ASSERT_NE(skip, nullptr);
        ASSERT_TRUE(skip->GetGameObject().GetComponent<Engine::Button>()->Press());
    }
};

TEST_F(LevelScreenshot, AStageInPlayShowsItsNumberAndTheCountdownToTheBossRunningDown) {
    StartLevel();
    const Voral::Balance::Generator& generator = *LevelManager::Instance->generator;
    const float countdown = static_cast<float>(generator.CurrentStage().TimeBeforeBoss);
    ASSERT_GT(countdown, 8.0f) << "the first stage gives the player time before its boss";
    Seconds(countdown / 2.0);
    const Engine::Bitmap frame = Draw();

    EXPECT_EQ(generator.StageText->GetText(), "1/5");
    // The bar's panel: its left half still red, its right half run out.
    const Engine::Rectangle bar = generator.bossTimer->GetTransform()
                                      .Parent()
                                      ->GetGameObject()
                                      .GetComponent<Engine::RectTransform>()
                                      ->ScreenRect();
    Engine::Rectangle left = bar;
    left.width = bar.width * 0.4f;
    Engine::Rectangle right = bar;
    right.x = bar.x + bar.width * 0.6f;
    right.width = bar.width * 0.4f;
    EXPECT_GT(Share(frame, Rows(left), IsCountdownRed), 0.6);
    EXPECT_LT(Share(frame, Rows(right), IsCountdownRed), 0.05);
    // The start screen is gone: the sea shows in the middle of the screen.
    EXPECT_FALSE(LevelManager::Instance->startScreen->GetGameObject().ActiveInHierarchy());
}

}  // namespace

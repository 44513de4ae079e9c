// The game scene's HUD and a fight as the window shows them, drawn offscreen.
#include <gtest/gtest.h>

#include <string>

#include "app/Autopilot.h"
#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/camera/Camera.h"
#include "engine/platform/Platform.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/balance/LevelManager.h"
#include "game/battle/BattleSystem.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "game/ui/InGameUI.h"
#include "tests/publisher/PublisherFixture.h"
#include "tests/window/OffscreenScene.h"

namespace {

using Engine::Color;
using Tests::Share;
using Voral::Balance::LevelManager;

struct Language {
    const char* name;
    const char* soundCaption;
};

void PrintTo(const Language& language, std::ostream* out) {
    *out << language.name;
}

// The game scene from the build list in the language the command line chose.
class HudScreenshot : public Tests::PublisherFixture,
                      public testing::WithParamInterface<Language>,
                      protected Tests::OffscreenGame {
protected:
    HudScreenshot() {
        Tilefleet::CommandLine::Options options;
        std::string error;
        EXPECT_TRUE(Tilefleet::CommandLine::Parse({"--language", GetParam().name}, options, error)) << error;
        Tilefleet::Game::ApplyLanguage(options);
        app.Scenes().SetBuildList({"Startup", "Gameplay"});
        app.Scenes().LoadSceneNow(LevelManager::kLoseScene);
        Seconds(1.0);
    }
    ~HudScreenshot() override { Engine::Platform::ResetDeviceLanguage(); }

    static std::string ShownText(const Engine::GameObject& root, const std::string& wanted) {
        for (const Engine::Text* text : root.GetComponentsInChildren<Engine::Text>(false)) {
            if (text->GetText() == wanted) {
                return wanted;
            }
        }
        return "(not shown)";
    }
};

TEST_P(HudScreenshot, TheSettingsPanelOpensOverTheStartScreenInTheChosenLanguage) {
    Engine::GameObject* button = Engine::GameObject::Find("SettingsButton");
    ASSERT_TRUE(button != nullptr && button->ActiveInHierarchy());
    ASSERT_TRUE(button->GetComponent<Engine::Button>()->Press());
    Seconds(0.5);
    const Engine::GameObject& panel = *Voral::UI::InGameUI::Instance->SettingsMenu;
    ASSERT_TRUE(panel.ActiveInHierarchy());
    const Engine::Bitmap frame = Draw();
    Tests::KeepPicture(frame, std::string("hud_settings_") + GetParam().name);

    EXPECT_EQ(ShownText(panel, GetParam().soundCaption), GetParam().soundCaption);
    // The panel stands drawn over the middle of the screen, with light text on it.
    const Tests::PixelRegion card = Rows(panel.GetComponentInChildren<Engine::RectTransform>()->ScreenRect());
    EXPECT_GT(Share(frame, card, [](Color c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; }), 0.01);
}

INSTANTIATE_TEST_SUITE_P(Languages, HudScreenshot,
                         testing::Values(Language{"English", "Sound"},
                                         Language{"ChineseSimplified", "声音"}));

}  // namespace

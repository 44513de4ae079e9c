// The menus as the player sees them, in Chinese, drawn offscreen over an empty screen and judged
// by regions and colours.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "content/ui/LanguageFiles.h"
#include "content/ui/ScoreMenuBuilder.h"
#include "content/ui/StartScreenBuilder.h"
#include "engine/gl/PngFile.h"
#include "engine/gui/GuiLayer.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/balance/Money.h"
#include "game/ui/ScoreMenu.h"
#include "game/ui/StartScreen.h"
#include "tests/window/OffscreenScene.h"

using Engine::Color;
using Tests::PixelRegion;
using Tests::Share;

namespace {

// The caption of a button the builders made.
std::string CaptionOf(const Engine::Ref<Engine::Button>& button) {
    // Takes the first text found under the button. A button without one gives a readable mismatch
    // in the test's output instead of a null access.
    const Engine::Text* caption = button->GetGameObject().GetComponentInChildren<Engine::Text>();
    return caption != nullptr ? caption->GetText() : "no caption";
}

bool IsWhite(Color c) {
    return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f;
}

// Holds the score menu and the start screen on one canvas. BuildMenus must come first, because the
// layouts `result` and `start` are empty until then; ShowResult then switches from the start
// screen to the score menu, and Frame takes the picture.
class MenuScreenshot : public Tests::OffscreenScene, public testing::Test {
protected:
    MenuScreenshot() {
        camera.SetEnabled(false);
        // The language is chosen before BuildMenus adds the localization manager; the tests
        // compare captions with the Chinese strings.
        Engine::Platform::SetDeviceLanguage("ChineseSimplified");
    }
    // The device language is static state that outlives the fixture, so it is put back for the
    // tests that follow.
    ~MenuScreenshot() override { Engine::Platform::ResetDeviceLanguage(); }

    void BuildMenus() {
        // The score menu is built first because the start screen is handed a pointer to it.
        result = Tilefleet::Content::ScoreMenuBuilder::Build(canvasObject);
        start =
            Tilefleet::Content::StartScreenBuilder::Build(canvasObject, result.menu.Get(), nullptr, nullptr);
        Tilefleet::Content::LanguageFiles::AddManager(Engine::GameObject::Create("Localization"));
    }
    // Hides the start screen so that it cannot cover the result, and sets the outcome and stage
    // before activating the menu, so code that runs on activation already finds them. Win and Lose
    // are kept opposite. The picture taken afterwards shows the menu after three seconds of
    // application time, not its first frame.
    void ShowResult(bool won, int stage) {
        start.screen->GetGameObject().SetActive(false);
        result.menu->Win = won;
        result.menu->Lose = !won;
        result.menu->stage = stage;
        result.menu->GetGameObject().SetActive(true);
        result.menu->SetStats(3, 4, 7);
        app.RunSeconds(3.0);
    }
    Engine::Bitmap Frame(const char* name) {
        Engine::Bitmap frame = Draw([this] { gui.Render(); });
        Tests::KeepPicture(frame, name);
        return frame;
    }
    // A rectangle of the reference canvas (lower-left corner, size) as bitmap rows, at half size.
    static PixelRegion OnCanvas(float x, float y, float width, float height) {
        // The start button's (240, 620, 600, 200) becomes columns 122 to 418 and rows 552 to 648:
        // halved, flipped, and cut by 2 pixels on each side.
        return {static_cast<int>(x / 2) + 2, kHeight - static_cast<int>((y + height) / 2) + 2,
                static_cast<int>((x + width) / 2) - 2, kHeight - static_cast<int>(y / 2) - 2};
    }

    Engine::GameObject& canvasObject = Engine::GameObject::Create("Canvas");
    Engine::Canvas& canvas = canvasObject.AddComponent<Engine::Canvas>();
    Engine::GuiLayer gui{window};
    Tilefleet::Content::ScoreMenuLayout result;
    Tilefleet::Content::StartScreenLayout start;
};

TEST_F(MenuScreenshot, TheStartScreenShowsTheLevelInChineseAndABigGreenStartButton) {
    BuildMenus();
    app.RunFrames(2);
    const Engine::Bitmap frame = Frame("start");
    EXPECT_EQ(CaptionOf(start.start), "开始游戏");
    auto green = [](Color c) { return c.g > 0.55f && c.r < 0.3f && c.b < 0.4f; };
    // Half is enough, since the white caption and the button's edges take their part of the
    // region.
    EXPECT_GT(Share(frame, OnCanvas(240.0f, 620.0f, 600.0f, 200.0f), green), 0.5);
    // The caption "开始游戏" in white over the button, and "关卡1" above the name.
    EXPECT_GT(Share(frame, OnCanvas(240.0f, 620.0f, 600.0f, 200.0f), IsWhite), 0.03);
    EXPECT_GT(Share(frame, OnCanvas(340.0f, 1390.0f, 400.0f, 130.0f), IsWhite), 0.02);
    // White pixels alone would not tell which characters were drawn, so the glyph store is asked
    // for one from the level line.
    EXPECT_TRUE(gui.Fonts().Glyphs().Contains(U'关'));
}

TEST_F(MenuScreenshot, TheWinMenuShowsTheTitleAndThreeDealsSideBySide) {
    // The balance is set before the menus are built, so they start out with it.
    Voral::Currency::Money::SetSoftCurrency(15);
    BuildMenus();
    ShowResult(true, 2);
    const Engine::Bitmap frame = Frame("win");
    EXPECT_EQ(result.title->GetText(), "关卡完成");
    // The gold header under the title, with the title's white strokes on it.
    EXPECT_GT(Share(frame, OnCanvas(80.0f, 1500.0f, 920.0f, 160.0f), Tests::IsYellow), 0.5);
    EXPECT_GT(Share(frame, OnCanvas(80.0f, 1500.0f, 920.0f, 160.0f), IsWhite), 0.02);
    // Blue, green and red deal cards from left to right, each with its label.
    const Color cards[] = {{0.25f, 0.5f, 0.85f}, {0.2f, 0.62f, 0.36f}, {0.78f, 0.32f, 0.22f}};
    // Cards are 260 wide with gaps of 30, hence the step of 290: they begin at x 120, 410 and 700.
    // The index also picks the expected colour, so two swapped cards would fail.
    for (int i = 0; i < 3; ++i) {
        const PixelRegion card = OnCanvas(120.0f + static_cast<float>(i) * 290.0f, 590.0f, 260.0f, 340.0f);
        EXPECT_GT(Share(frame, card, [&](Color c) { return Tests::Near(c, cards[i], 0.08f); }), 0.5)
            << "card " << i;
        // A card's region is 126 x 166 pixels, so this asks for at least 168 white ones, enough to
        // show that a label is there without tying the test to its wording.
        EXPECT_GT(Share(frame, card, IsWhite), 0.008) << "card " << i;
    }
}

TEST_F(MenuScreenshot, TheLossMenuShowsTheDefeatAndTheReviveButton) {
    BuildMenus();
    ShowResult(false, 1);
    const Engine::Bitmap frame = Frame("lose");
    EXPECT_EQ(result.title->GetText(), "失败");
    EXPECT_EQ(CaptionOf(result.revive), "复活");
    auto red = [](Color c) { return c.r > 0.7f && c.g < 0.25f && c.b < 0.25f; };
    // The same header rectangle that must be yellow after a win must be red here, so the outcome
    // passed to ShowResult has to reach the header's colour.
    EXPECT_GT(Share(frame, OnCanvas(80.0f, 1500.0f, 920.0f, 160.0f), red), 0.5);
    auto videoBlue = [](Color c) { return Tests::Near(c, {0.2f, 0.55f, 0.95f}, 0.08f); };
    EXPECT_GT(Share(frame, OnCanvas(200.0f, 720.0f, 680.0f, 180.0f), videoBlue), 0.5);
    EXPECT_GT(Share(frame, OnCanvas(200.0f, 720.0f, 680.0f, 180.0f), IsWhite), 0.008);
}

}  // namespace

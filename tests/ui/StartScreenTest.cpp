// The start screen and its small widgets, as the content builds them.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/ShopScreenDelta.h"
#include "tests/ui/MenuKit.h"

using Engine::Prefs;

namespace {

class StartScreenTest : public Tests::MenuWorld {
protected:
    StartScreenTest() { Build(); }

    Voral::UI::StartScreen& Screen() { return *start.screen; }
};

TEST_F(StartScreenTest, AFirstStartNamesThePlayerWithFourDigitsNoneOfThemNine) {
    const std::string name = Prefs::GetString("Name");
    EXPECT_TRUE(std::regex_match(name, std::regex("Player[0-8]{4}"))) << name;
    EXPECT_EQ(start.name->GetText(), name);
    // One name could miss a nine by luck. Fifty names make 200 digits, so a generator that allowed
    // nines evenly would almost surely be caught.
    for (int run = 0; run < 50; ++run) {
        Prefs::DeleteKey("Name");
        // The name is chosen when the screen is shown, so it has to be hidden first for the next
        // activation to count.
        Screen().GetGameObject().SetActive(false);
        Screen().GetGameObject().SetActive(true);
        EXPECT_TRUE(std::regex_match(Prefs::GetString("Name"), std::regex("Player[0-8]{4}")));
    }
}

TEST_F(StartScreenTest, ClearingTheNameFieldStoresPlayer) {
    ASSERT_TRUE(start.name->ActivateInputField());
    // Spaces only, not an empty text: a blank name counts as cleared too. The field was activated
    // before, because submitting ends an edit that must have begun.
    start.name->SetText("   ");
    start.name->Submit();
    EXPECT_EQ(Prefs::GetString("Name"), "Player");
    EXPECT_EQ(Screen().Name->GetText(), "Player");
}

TEST_F(StartScreenTest, StartingOpensTheTowerPanelOnlyWhileWatching) {
    for (const bool watching : {true, false}) {
        // Starting hides the screen, and the first pass opens the tower panel. These lines undo
        // that, so the second pass shows the effect of isWatch alone; the other checks hold for
        // both values.
        start.towerPanel->SetActive(false);
        Screen().GetGameObject().SetActive(true);
        start.start->GetGameObject().SetActive(true);
        Screen().isWatch = watching;
        ASSERT_TRUE(start.start->Press());
        EXPECT_EQ(start.towerPanel->ActiveSelf(), watching);
        EXPECT_FALSE(Screen().GetGameObject().ActiveSelf());
        EXPECT_TRUE(start.onlyInGameUI->ActiveSelf());
        EXPECT_TRUE(start.fightButton->ActiveSelf());
        EXPECT_TRUE(start.addTowerButton->ActiveSelf());
        EXPECT_FALSE(start.resetButton->ActiveSelf());
        EXPECT_FALSE(start.dailyPanel->ActiveSelf());
        EXPECT_TRUE(Orix::TumoSDKManager::isStart);
    }
}

// The checks at 2.5 and 3.5 seconds enclose the three-second limit. The second round shows that
// the notice can be called again after it has gone.
TEST_F(StartScreenTest, TheBossNoticeShowsWhenTheBossIsCalledAndGoesAgainAfterThreeSeconds) {
    for (int call = 0; call < 2; ++call) {
        Screen().CallBossOnMenu();
        EXPECT_TRUE(start.bossText->ActiveSelf()) << "call " << call;
        Seconds(2.5);
        EXPECT_TRUE(start.bossText->ActiveSelf()) << "call " << call;
        Seconds(1.0);
        EXPECT_FALSE(start.bossText->ActiveSelf()) << "call " << call;
    }
}

TEST_F(StartScreenTest, ShownItTakesTheStagesDoneAndTheLevelsFromTheStore) {
    Prefs::SetInt("Level", 3);
    // The finished stages come from the result menu and the level from the store. Both are set
    // before the screen is shown again, as that is when it reads them: 2 / 5 = 0.4, and icon 1 is
    // lit while icon 2 isn't.
    result.menu->stage = 2;
    Screen().GetGameObject().SetActive(false);
    Screen().GetGameObject().SetActive(true);
    EXPECT_FLOAT_EQ(Screen().Progress->Value(), 0.4f);
    EXPECT_TRUE(Screen().Stages[1]->ActiveSelf());
    EXPECT_FALSE(Screen().Stages[2]->ActiveSelf());
    EXPECT_EQ(Screen().Clevel->GetText(), "3");
    EXPECT_EQ(Screen().Nlevel->GetText(), "4");
    // This label still reads 1 with 3 stored under "Level", so it doesn't follow that key.
    EXPECT_EQ(start.level->GetText(), "关卡1");
}

// Positions are clamped to 0 to 11, and each row below 11 moves the 1100-tall content by 100.
// Position 5 gives (11 - 5) x 100 = 600, 20 counts as 11 and gives 0, and -3 counts as 0 and gives
// 1100.
TEST_F(StartScreenTest, TheShopListScrollsToRowsZeroToEleven) {
    Engine::GameObject& content = Engine::GameObject::Create("Content", &canvasObject.GetTransform());
    auto& rect = content.AddComponent<Engine::RectTransform>();
    rect.SetSizeDelta({600.0f, 1100.0f});
    auto& shop = canvasObject.AddComponent<Voral::UI::ShopScreenDelta>();
    // Wired by hand, since this test makes the shop itself.
    shop._content = &rect;
    struct Case {
        int position;
        float y;
    };
    for (const Case c :
         {Case{20, 0.0f}, Case{11, 0.0f}, Case{-3, 1100.0f}, Case{0, 1100.0f}, Case{5, 600.0f}}) {
        shop.SetPos(c.position);
        EXPECT_FLOAT_EQ(content.GetTransform().LocalPosition().y, c.y) << "SetPos(" << c.position << ")";
    }
}

}  // namespace

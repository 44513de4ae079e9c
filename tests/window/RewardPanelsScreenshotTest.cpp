// The daily line and the money wheel in the game scene as the window shows them, drawn offscreen.
#include <gtest/gtest.h>

#include <string>

#include "engine/publisher/SimulatedPublisherSdk.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/balance/LevelManager.h"
#include "game/panels/DayReward.h"
#include "game/ui/InGameUI.h"
#include "tests/publisher/PublisherFixture.h"
#include "tests/window/OffscreenScene.h"

namespace {

using Engine::Color;
using Tests::Near;
using Tests::Share;
using Voral::Balance::LevelManager;

// Loads the real game scene and checks two reward panels in it by colour. The publisher fixture
// supplies the application and the clock, while the offscreen base supplies the window and the
// picture. The constructor brings the scene up and lets it run for a second; a test then opens or
// picks its panel, draws one frame and measures several parts of it. Regions come from the live
// RectTransforms, so the tests follow the layout instead of repeating its coordinates. Static
// flags outlive a test and are therefore set on both sides of it.
class RewardPanelsScreenshot : public Tests::PublisherFixture, protected Tests::OffscreenGame {
protected:
    RewardPanelsScreenshot() {
        // Cleared before the scene loads, so a value left by an earlier test cannot influence what
        // the scene shows at the start.
        Kestrow::DayReward::show = false;
        // The simulated SDK has to be in place before the scene's objects start running.
        Engine::SimulatedPublisherSdk::Install(
            Engine::SimulatedPublisherSdk::OptionsFrom(Engine::Settings::Current()));
        app.Scenes().SetBuildList({"Startup", "Gameplay"});
        app.Scenes().LoadSceneNow(LevelManager::kLoseScene);
        Seconds(1.0);
    }
    ~RewardPanelsScreenshot() override {
        Kestrow::DayReward::show = false;
        // The time scale is global too; a scene that slowed or stopped time would otherwise affect
        // the next test.
        Engine::Time::SetTimeScale(1.0f);
    }

    static Engine::GameObject& Find(const char* name) {
        Engine::GameObject* object = Engine::GameObject::Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    static Tests::PixelRegion Region(const Engine::GameObject& object) {
        // ScreenRect has y pointing up; Rows flips it and cuts it to the window, so a widget
        // partly off screen is measured by its visible part.
        return Rows(object.GetComponent<Engine::RectTransform>()->ScreenRect());
    }
    // The path runs through child names below the panel, as in "Card/Day1/Icon", and must lead to
    // an existing object.
    static Tests::PixelRegion Region(const Engine::GameObject& panel, const char* path) {
        return Region(panel.GetTransform().Find(path)->GetGameObject());
    }
};

TEST_F(RewardPanelsScreenshot, AFirstStartShowsTheFiveDaysWithTheFirstReadyToClaim) {
    const Engine::GameObject& panel = *Voral::UI::InGameUI::Instance->DayRewardPanel;
    ASSERT_TRUE(panel.ActiveInHierarchy());
    const Engine::Bitmap frame = Draw();
    Tests::KeepPicture(frame, "rewards_daily");

    const Color day(0.24f, 0.36f, 0.62f);
    const Color claim(0.16f, 0.68f, 0.3f);
    for (int index = 1; index <= 5; ++index) {
        SCOPED_TRACE(index);
        const std::string path = "Card/Day" + std::to_string(index);
        // The icon, the labels and the button share the card with its background, so 0.3 is
        // enough.
        EXPECT_GT(Share(frame, Region(panel, path.c_str()), [&](Color c) { return Near(c, day, 0.08f); }),
                  0.3);
        // Only day 1's claim button is there, green.
        const std::string get = path + "/Get";
        // The Get child is looked up on all five days, so it must exist even where it does not
        // show. The claim green and the card blue differ by 0.32 in the green channel, more than
        // both tolerances together, so no pixel counts as both.
        const double green =
            Share(frame, Region(panel, get.c_str()), [&](Color c) { return Near(c, claim, 0.1f); });
        if (index == 1) {
            EXPECT_GT(green, 0.3);
        } else {
            EXPECT_LT(green, 0.05);
        }
    }
    // The coin of day 1 and the gem of day 3 in their own colours.
    EXPECT_GT(Share(frame, Region(panel, "Card/Day1/Icon"), Tests::IsYellow), 0.2);
    EXPECT_GT(Share(frame, Region(panel, "Card/Day3/Icon"),
                    [](Color c) { return c.b > 0.7f && c.g > 0.6f && c.r < 0.5f; }),
              0.1);
}

TEST_F(RewardPanelsScreenshot, TheWheelFansItsFourSectorsAroundTheRedPointer) {
    Kestrow::DayReward::show = true;
    Engine::GameObject& daily = *Voral::UI::InGameUI::Instance->DayRewardPanel;
    // The daily panel is up after the scene's start and would lie over the wheel in the picture.
    daily.SetActive(false);
    ASSERT_TRUE(Find("WheelButton").GetComponent<Engine::Button>()->Press());
    Seconds(0.4);
    const Engine::GameObject& panel = Find("MoneyWheelPanel");
    ASSERT_TRUE(panel.ActiveInHierarchy());
    const Engine::Bitmap frame = Draw();
    Tests::KeepPicture(frame, "rewards_wheel");

    const Tests::PixelRegion card = Region(panel, "Card");
    for (const Color sector : {Color(0.95f, 0.36f, 0.25f), Color(0.98f, 0.72f, 0.2f),
                               Color(0.3f, 0.78f, 0.38f), Color(0.62f, 0.36f, 0.85f)}) {
        // The whole card is searched because the test does not fix where each sector lies, so the
        // share asked for is small. The red sector and the pointer differ by 0.16 in green, beyond
        // their joint tolerance of 0.14, so neither is taken for the other.
        EXPECT_GT(Share(frame, card, [&](Color c) { return Near(c, sector, 0.06f); }), 0.005);
    }
    EXPECT_GT(Share(frame, Region(panel, "Needle0"),
                    [](Color c) { return Near(c, Color(0.95f, 0.2f, 0.18f), 0.08f); }),
              0.3);
    EXPECT_GT(
        Share(frame, Region(panel, "Spin"), [](Color c) { return Near(c, Color(0.2f, 0.55f, 0.9f), 0.08f); }),
        0.2);
}

}  // namespace

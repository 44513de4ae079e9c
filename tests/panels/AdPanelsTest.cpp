// The panels whose only work is to drive advertisements when they are shown and hidden.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/log/LogCapture.h"
#include "engine/publisher/SimulatedPublisherSdk.h"
#include "engine/scene/GameObject.h"
#include "engine/settings/Settings.h"
#include "game/panels/BaseBuild.h"
#include "game/panels/Fight.h"
#include "game/panels/ShopMenuEvent.h"
#include "game/panels/SkinOfferpopup.h"
#include "game/panels/TipsLogin.h"
#include "game/panels/WinPanel.h"
#include "game/panels/WinsPanels.h"
#include "game/panels/towerShow.h"
#include "tests/publisher/PublisherFixture.h"

namespace {

// The simulated SDK is installed before CreateBridge runs. It announces each call in the log,
// which is how the tests see what a panel asked for.
class AdPanels : public Tests::PublisherFixture {
protected:
    AdPanels() {
        Engine::SimulatedPublisherSdk::Install(
            Engine::SimulatedPublisherSdk::OptionsFrom(Engine::Settings::Current()));
        CreateBridge();
    }
};

// Runs each panel through the same steps from a table: created inactive, shown, and hidden too if
// it has an effect to check then.
TEST_F(AdPanels, EachAsksTheBridgeForItsAdvertisementWhenShownAndHidden) {
    struct Case {
        const char* name;
        // AddComponent needs its type at compile time, so each row carries a small function that
        // adds its own panel.
        std::function<void(Engine::GameObject&)> add;
        const char* shown;   // what reaches the SDK when the panel is shown
        const char* hidden;  // and when it is hidden
    };
    const Case cases[] = {
        {"BaseBuild", [](Engine::GameObject& o) { o.AddComponent<Kestrow::BaseBuild>(); }, "fullRewardAd",
         nullptr},
        {"Fight", [](Engine::GameObject& o) { o.AddComponent<Kestrow::Fight>(); }, "showInterstitialAd",
         nullptr},
        {"WinsPanels", [](Engine::GameObject& o) { o.AddComponent<Kestrow::WinsPanels>(); },
         "showInterstitialAd", nullptr},
        {"towerShow", [](Engine::GameObject& o) { o.AddComponent<Kestrow::towerShow>(); },
         "showInterstitialAd", nullptr},
        {"WinPanel", [](Engine::GameObject& o) { o.AddComponent<Kestrow::WinPanel>(); }, "fullRewardAd",
         nullptr},
        {"SkinOfferpopup", [](Engine::GameObject& o) { o.AddComponent<Kestrow::SkinOfferpopup>(); },
         "closeBannerAd", "showBannerAd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::GameObject& panel = Engine::GameObject::Create(c.name);
        // The component is added while the object is inactive, so its first activation happens
        // below, with the log already being captured.
        panel.SetActive(false);
        c.add(panel);
        Engine::LogCapture log;
        panel.SetActive(true);
        Frames(2);
        EXPECT_EQ(log.Count(std::string("SimulatedPublisherSdk: ") + c.shown), 1);
        if (c.hidden != nullptr) {
            // Checked before hiding as well, so the single call counted afterwards must come from
            // the hide. For SkinOfferpopup, showing closes the banner and hiding brings it back.
            EXPECT_EQ(log.Count(std::string("SimulatedPublisherSdk: ") + c.hidden), 0);
            panel.SetActive(false);
            EXPECT_EQ(log.Count(std::string("SimulatedPublisherSdk: ") + c.hidden), 1);
        }
        // The panel goes before time moves on. Three rows ask for an interstitial and two for the
        // full-screen video, so without the wait a later row could be held back by an earlier one.
        Engine::Object::Destroy(&panel);
        // Past the interstitial's and the full-screen video's cooldowns.
        Seconds(45.0);
    }
}

TEST_F(AdPanels, TheShopLogsItsEventAndTheLoginTipsShowAndHide) {
    Engine::GameObject& shop = Engine::GameObject::Create("Shop");
    shop.SetActive(false);
    // The name is set before activation, because the event is logged by SetActive itself: no frame
    // runs before the count.
    shop.AddComponent<Kestrow::ShopMenuEvent>().eventName = "shop_open";
    Engine::LogCapture log;
    shop.SetActive(true);
    EXPECT_EQ(log.Count("shop_open"), 1);

    Engine::GameObject& tips = Engine::GameObject::Create("Tips");
    tips.SetActive(false);
    // The component sits on its own object and switches the separate tips object, which starts
    // hidden so that show has a visible effect.
    auto& login = Engine::GameObject::Create("TipsLogin").AddComponent<Kestrow::TipsLogin>();
    login.tips = &tips;
    login.show();
    EXPECT_TRUE(tips.ActiveSelf());
    login.close();
    EXPECT_FALSE(tips.ActiveSelf());
}

}  // namespace

// The gift panel, the base's crystal offers, the interstitial pacer and the tab bar.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/ui/GiftPanelBuilder.h"
#include "content/ui/RewardsDef.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/balance/BaseBuildResources.h"
#include "game/balance/BuildResources.h"
#include "game/balance/Money.h"
#include "game/panels/AdCall.h"
#include "game/panels/BaseBuildAd.h"
#include "game/panels/GetzuanshiPanel.h"
#include "game/panels/UIBottomMenu.h"
#include "tests/panels/PanelKit.h"

namespace {

using Kestrow::GetzuanshiPanel;
using Voral::Currency::Money;

// Checks four small pieces of the offer UI: the gift panel's payout, the crystal offers' switch to
// videos, the pacing of interstitials and the tab bar's fade. The gift and the pacer run on the
// full HUD with the simulated SDK and are judged by balances and by the SDK's log lines. The
// offers and the tab bar need just an application and a few objects wired by hand, and are judged
// by the state of those objects.
class GiftPanel : public Tests::PanelWorld {
protected:
    // A gift panel of `type` over the HUD, shown.
    Tilefleet::Content::GiftPanelBuilder::Layout Gift(int type) {
        // The panel is built onto the HUD's canvas, so Build has to run before the first gift. The
        // frame after activation lets it start.
        auto gift = Tilefleet::Content::GiftPanelBuilder::Build(
            *hud.canvas, Tilefleet::Content::RewardsDef::Authored(), type);
        gift.panel->SetActive(true);
        Frames();
        return gift;
    }
    // Takes the gift, and answers what it paid in money and crystals.
    std::pair<int, int> Take(const Tilefleet::Content::GiftPanelBuilder::Layout& gift) {
        const int money = Money::SoftCurrency();
        const int crystals = Voral::Currency::BuildResources::BuildRes();
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(gift.take->Press());
        Watch();
        // The gift's texts show the new totals, not the sum just paid.
        EXPECT_EQ(gift.gift->MoneyText->GetText(), std::to_string(Money::SoftCurrency()));
        EXPECT_EQ(gift.gift->zuanShiText->GetText(),
                  std::to_string(Voral::Currency::BuildResources::BuildRes()));
        return {Money::SoftCurrency() - money, Voral::Currency::BuildResources::BuildRes() - crystals};
    }
};

TEST_F(GiftPanel, AVideoPaysOneHundredMoneyOrCrystalsWhileTheGameWaits) {
    Build();
    const auto money = Gift(GetzuanshiPanel::kMoneyType);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f) << "the game waits under the gift";
    // The pair is money first, then crystals, so a money gift must leave the crystals alone.
    EXPECT_EQ(Take(money), std::make_pair(100, 0));
    ASSERT_TRUE(money.close->Press());
    EXPECT_FALSE(Shown(money.panel));
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);

    // Past the bridge's two seconds between videos, which stand still while the game waits.
    Seconds(2.5);
    const auto crystals = Gift(GetzuanshiPanel::kCrystalType);
    EXPECT_EQ(Take(crystals), std::make_pair(0, 100));
}

TEST_F(GiftPanel, AVideoThatFailsPaysAsAWatchedOne) {
    // Has to come before Build, which reads the settings once when it installs the simulated SDK.
    SetPublisherSetting("simulatedSdk.rewardOutcome", "fails");
    Build();
    EXPECT_EQ(Take(Gift(GetzuanshiPanel::kMoneyType)), std::make_pair(100, 0));
}

TEST_F(GiftPanel, AGiftOfAnotherTypeAsksForNoVideo) {
    Build();
    // Type 3 is neither the money nor the crystal type, so the press pays nothing.
    const auto gift = Gift(3);
    // Starts after the panel is up, so the count covers just what taking the gift logs.
    Engine::LogCapture log;
    EXPECT_EQ(Take(gift), std::make_pair(0, 0));
    EXPECT_EQ(log.Count("SimulatedPublisherSdk: showRewardAd"), 0);
}

// The base's three paid buttons and their video twins.
class CrystalOffers : public testing::Test {
protected:
    CrystalOffers() {
        EXPECT_TRUE(Engine::Storage::Open(folder.Path()));
        // The parent is switched off before the component is added, so the component is not
        // enabled until its six fields are filled in. The test switches it on once a balance is
        // set.
        offers.SetActive(false);
        auto& ad = offers.AddComponent<Kestrow::BaseBuildAd>();
        for (int i = 0; i < 3; ++i) {
            Engine::GameObject& buy =
                Engine::GameObject::Create("Buy" + std::to_string(i), &offers.GetTransform());
            Engine::GameObject& twin =
                Engine::GameObject::Create("Video" + std::to_string(i), &offers.GetTransform());
            auto& button = twin.AddComponent<Engine::Button>();
            // The twins start hidden and locked, so a twin that is visible and can be pressed must
            // have been switched by the component.
            button.SetInteractable(false);
            twin.SetActive(false);
            paid.push_back(&buy);
            video.push_back(&button);
        }
        ad.button = paid[0];
        ad.adButton = video[0];
        ad.button2 = paid[1];
        ad.adButton2 = video[1];
        ad.button3 = paid[2];
        ad.adButton3 = video[2];
    }
    ~CrystalOffers() override { Engine::Storage::Close(); }

    // True when the swap is complete: the twin is active and can be pressed, and the paid button
    // is hidden.
    bool Video(int i) const {
        return video[static_cast<std::size_t>(i)]->GetGameObject().ActiveSelf() &&
               video[static_cast<std::size_t>(i)]->Interactable() &&
               !paid[static_cast<std::size_t>(i)]->ActiveSelf();
    }

    // Members are built in this order, and `offers` is created by its initialiser, so the
    // application has to stand before it.
    Engine::Application app;
    Tests::TempDir folder;
    Engine::GameObject& offers = Engine::GameObject::Create("Offers");
    std::vector<Engine::GameObject*> paid;
    std::vector<Engine::Button*> video;
};

TEST_F(CrystalOffers, ThePaidButtonsGiveWayToVideosAsTheCrystalsRunShort) {
    struct Case {
        int crystals;
        bool first;
        bool others;
    };
    // The cases sit on both sides of the two limits. At 50 the first offer is still paid and at 49
    // it is a video; the other two change between 10 and 9.
    for (const Case& c :
         {Case{60, false, false}, Case{50, false, false}, Case{49, true, false}, Case{30, true, false},
          Case{10, true, false}, Case{9, true, true}, Case{5, true, true}}) {
        SCOPED_TRACE(c.crystals);
        ::BuildResources::SetBuildRes(c.crystals);
        // The component looks at the balance when it is enabled, so the crystals have to be set
        // before this.
        offers.SetActive(true);
        EXPECT_EQ(Video(0), c.first);
        EXPECT_EQ(Video(1), c.others);
        EXPECT_EQ(Video(2), c.others);
        offers.SetActive(false);
        // Puts the buttons back as the constructor left them, so a swap made in one case cannot
        // pass for the next one's.
        for (std::size_t i = 0; i < paid.size(); ++i) {
            paid[i]->SetActive(true);
            video[i]->GetGameObject().SetActive(false);
            video[i]->SetInteractable(false);
        }
    }
}

class Pacer : public Tests::PanelWorld {};

TEST_F(Pacer, OfEveryFourCallsTheSecondShowsAnInterstitialAndTheFourthAFullScreenVideo) {
    Build();
    Engine::LogCapture log;
    std::vector<std::string> shown;
    // Eight calls make two rounds of four, which shows that the pattern repeats. The counter
    // starts at 0 because the fixture clears it.
    for (int call = 0; call < 8; ++call) {
        const int interstitials = log.Count("SimulatedPublisherSdk: showInterstitialAd");
        const int full = log.Count("SimulatedPublisherSdk: fullRewardAd");
        AdCall::AdCallFunction();
        // Past both cooldowns before the next call.
        Seconds(45.0);
        // The log keeps growing, so a call showed something if its count rose above the one taken
        // before it.
        shown.push_back(log.Count("SimulatedPublisherSdk: showInterstitialAd") > interstitials
                            ? "interstitial"
                        : log.Count("SimulatedPublisherSdk: fullRewardAd") > full ? "full"
                                                                                  : "-");
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"-", "interstitial", "-", "full", "-", "interstitial", "-", "full"}));
    // The counter is back at 0 after the fourth call of a round, so it is 0 after eight.
    EXPECT_EQ(AdCall::winCount, 0);
}

// Three tabs, each with a highlight image, an icon and a page, and the first page open. The menu
// is created before its lists are filled, so the constructor fills them first and then runs a
// frame to let it start.
class TabBar : public testing::Test {
protected:
    TabBar() {
        for (int i = 0; i < 3; ++i) {
            Engine::GameObject& tab = Engine::GameObject::Create("Tab" + std::to_string(i));
            auto& image = tab.AddComponent<Engine::Image>();
            // The highlights begin fully transparent, so an alpha of 1 on the first tab after that
            // frame is the menu's doing.
            image.SetColor({0.2f, 0.6f, 1.0f, 0.0f});
            menu.images.emplace_back(&image);
            menu.icons.emplace_back(&Engine::GameObject::Create("Icon" + std::to_string(i)));
            Engine::GameObject& page = Engine::GameObject::Create("Page" + std::to_string(i));
            page.SetActive(i == 0);
            menu.UIObj.emplace_back(&page);
        }
        app.RunFrames(1);
    }
    // The test stops the global time scale, which would otherwise stay at 0 for the tests after
    // it.
    ~TabBar() override { Engine::Time::SetTimeScale(1.0f); }

    float Alpha(int tab) const { return menu.images[static_cast<std::size_t>(tab)]->GetColor().a; }
    float Scale(int tab) const {
        return menu.icons[static_cast<std::size_t>(tab)]->GetTransform().LocalScale().x;
    }
    bool Page(int tab) const { return menu.UIObj[static_cast<std::size_t>(tab)]->ActiveSelf(); }

    Engine::Application app;
    UIBottomMenu& menu = Engine::GameObject::Create("BottomMenu").AddComponent<UIBottomMenu>();
};

TEST_F(TabBar, PressingATabShowsItsPageAndFadesTheHighlightOverAlsoWhileTheGameWaits) {
    EXPECT_FLOAT_EQ(Alpha(0), 1.0f);
    // The tab open at the start has a scale of 1.1, while one reached by a press settles at 1.2,
    // as checked below.
    EXPECT_FLOAT_EQ(Scale(0), 1.1f);
    Engine::Time::SetTimeScale(0.0f);
    menu.PressButton(2);
    EXPECT_TRUE(Page(2));
    EXPECT_FALSE(Page(0));
    EXPECT_EQ(menu.cimg, 2);
    // Three frames land in the middle of the fade, so both tabs are partly lit.
    app.RunFrames(3);
    EXPECT_GT(Alpha(0), 0.0f);
    EXPECT_LT(Alpha(0), 1.0f);
    // One highlight fades out exactly as the other fades in, so 0.3 on the old tab means 0.7 on
    // the new one.
    EXPECT_NEAR(Alpha(0) + Alpha(2), 1.0f, 1e-4f);
    // The icon's scale follows the highlight: an alpha of 0.5 gives 1.1.
    EXPECT_NEAR(Scale(0), 1.0f + 0.2f * Alpha(0), 1e-4f);
    // Long enough to finish the fade although the time scale is 0, so the fade has to run on real
    // time.
    app.RunSeconds(0.3);
    EXPECT_FLOAT_EQ(Alpha(0), 0.0f);
    EXPECT_FLOAT_EQ(Scale(0), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(2), 1.0f);
    EXPECT_FLOAT_EQ(Scale(2), 1.2f);
    EXPECT_NEAR(menu.images[2]->GetColor().b, 1.0f, 1e-6f) << "the first tab's colour";

    // A second press must not start a fade, which would have the tab fading in and out of itself.
    menu.PressButton(2);
    app.RunFrames(2);
    EXPECT_FLOAT_EQ(Alpha(2), 1.0f) << "the current tab again changes nothing";
    EXPECT_TRUE(Page(2));
}

}  // namespace

// The stage result menu and its end-of-stage deals, played through real frames with the content's
// layout, the game's language files, the SDK bridge and the simulated SDK.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/balance/Money.h"
#include "game/ui/ReviveDeal.h"
#include "game/units/Infantry.h"
#include "tests/ui/MenuKit.h"

using Engine::LogCapture;
using Engine::Prefs;
using Voral::Currency::Money;

namespace {

// Build runs in the constructor, so whatever a test body stores, such as a preference or the soft
// currency, is set on a world that is already built. A usual test then calls ShowResult to open
// the menu and PlayScenario to run its sequence to the end.
class ScoreMenuTest : public Tests::MenuWorld {
protected:
    ScoreMenuTest() { Build(); }

    Voral::UI::ScoreMenu& Menu() { return *result.menu; }
    Voral::UI::UpgradeEndStage& Deals() { return *result.deals; }
    // Compares what the player reads. The tests that care about colour tags call GetText instead,
    // which still holds them.
    static std::string Plain(const Engine::Ref<Engine::Text>& text) { return text->PlainText(); }
};

// Stage 5 is the last of a level: the stored count goes from 3 to 4, the progress ends at 5 / 5 =
// 1, and the money button takes the place of the deals.
TEST_F(ScoreMenuTest, AWonFifthStagePaysTheLevelAndAsksForAFullScreenVideo) {
    Prefs::SetInt("LevelsVaule", 3);
    // Opened before ShowResult, because Requests counts what this capture has seen and an earlier
    // request would be missed.
    LogCapture log;
    ShowResult(true, 5);
    PlayScenario();
    EXPECT_EQ(Prefs::GetInt("LevelsVaule"), 4);
    EXPECT_EQ(Plain(Menu().XRewardMoneyText), "获取100金币！");
    EXPECT_FALSE(Menu().Flag->ActiveSelf());
    EXPECT_TRUE(result.money->GetGameObject().ActiveSelf());
    EXPECT_FALSE(result.deals->GetGameObject().ActiveSelf());
    EXPECT_EQ(Requests(log, "fullRewardAd"), 1);
    EXPECT_EQ(Requests(log, "showInterstitialAd"), 0);
    EXPECT_EQ(Plain(result.title), "STAGE CLEAR");
    EXPECT_FALSE(Menu().Win) << "the scenario clears it when it ends";
    EXPECT_TRUE(result.next->IsInteractable());
    EXPECT_FLOAT_EQ(Menu().Progress->Value(), 1.0f);
}

// Stages 1 to 4 don't finish a level, so the deals and the flag stay visible. Odd stages ask for
// an interstitial and even ones for a full-screen video, never both.
TEST_F(ScoreMenuTest, SmallStagesAlternateInterstitialsAndFullScreenVideos) {
    struct Case {
        int stage;
        int interstitials;
        int fullScreen;
    };
    for (const Case c : {Case{1, 1, 0}, Case{2, 0, 1}, Case{3, 1, 0}, Case{4, 0, 1}}) {
        // Both flags sit on the shared manager and outlast one pass of the loop. Clearing them
        // gives each stage the same starting state, whatever the advertisement before it left
        // behind.
        Orix::TumoSDKManager::Instance()->ShowInterstitialCd = false;
        Orix::TumoSDKManager::Instance()->isFullShowTime = false;
        // A new capture for each stage keeps the counts from adding up over the loop.
        LogCapture log;
        ShowResult(true, c.stage);
        PlayScenario();
        EXPECT_EQ(Requests(log, "showInterstitialAd"), c.interstitials) << "stage " << c.stage;
        EXPECT_EQ(Requests(log, "fullRewardAd"), c.fullScreen) << "stage " << c.stage;
        EXPECT_TRUE(result.deals->GetGameObject().ActiveSelf()) << "stage " << c.stage;
        EXPECT_EQ(Menu().Flag->ActiveSelf(), true) << "stage " << c.stage;
    }
}

TEST_F(ScoreMenuTest, TheStatisticsShowRaftsPlusOneAndTheScoreCountsUpToItsRoundedValue) {
    // Activated directly rather than through ShowResult, so the figures on show are the ones
    // passed to SetStats here.
    Menu().GetGameObject().SetActive(true);
    Menu().SetStats(3, 4, 7);
    EXPECT_EQ(Plain(Menu().SizeText), "4");
    EXPECT_EQ(Plain(Menu().ArmyCountText), "4");
    EXPECT_EQ(Plain(Menu().InfluenceText), "7");
    // After 20 frames the number must lie strictly between 0 and the final 68, which tells
    // counting up from jumping to the end. std::stoi throws if the label doesn't start with a
    // number.
    Frames(20);
    const int midway = std::stoi(Plain(result.score));
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 68);
    Seconds(1.0);
    EXPECT_EQ(Plain(result.score), "68") << "7 x 2.5 + 20 + 30 = 67.5";

    // With Win set, the same figures carry their bonus in colour tags, 1 on the size and 20 on the
    // influence, so the raw text is compared.
    Menu().Win = true;
    Menu().SetStats(3, 4, 7);
    EXPECT_EQ(Menu().SizeText->GetText(), "4<color=#FC880C>+1</color>");
    EXPECT_EQ(Menu().InfluenceText->GetText(), "7<color=#FC880C>+20</color>");
}

// One capture spans both results. The Units figure in the event follows the unit list: 0 while it
// is empty, 1 once the infantry is added.
TEST_F(ScoreMenuTest, TheAnalyticsEventIsWinWithCrewLeftAndLoseWithout) {
    LogCapture log;
    ShowResult(false, 2);
    EXPECT_TRUE(log.Contains("Analytics: Lose {\"Islands\":0,\"Units\":0}"));
    auto& crew = Engine::GameObject::Create("crew");
    crew.AddComponent<Engine::Animator>();
    player->GetSystem<Voral::Units::UnitSystem>().Units.emplace_back(
        &crew.AddComponent<Voral::Units::Infantry>(1.0f, 1.0f, 0u));
    ShowResult(true, 2);
    EXPECT_TRUE(log.Contains("Analytics: Win {\"Islands\":0,\"Units\":1}"));
}

// With Win and Lose both unset there is no sequence to wait for: the bar stands at 2 / 5 = 0.4 and
// icons 0 and 1 are lit without a frame being run.
TEST_F(ScoreMenuTest, ShownWithNeitherFlagItDrawsTheProgressAtOnce) {
    // The stage has to be set first, since activating the menu is what draws the progress.
    Menu().stage = 2;
    Menu().GetGameObject().SetActive(true);
    EXPECT_FLOAT_EQ(Menu().Progress->Value(), 0.4f);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Menu().Stages[i]->GetGameObject().ActiveSelf(), i < 2) << "icon " << i;
    }
}

TEST_F(ScoreMenuTest, ALossShowsTheRevivalThenStopsTheGameAndAsksForAFullScreenVideo) {
    LogCapture log;
    ShowResult(false, 2);
    EXPECT_TRUE(Menu().Restart->ActiveSelf());
    EXPECT_TRUE(result.revive->IsInteractable());
    EXPECT_FALSE(result.deals->GetGameObject().ActiveSelf());
    EXPECT_FALSE(result.money->GetGameObject().ActiveSelf());
    EXPECT_EQ(Plain(result.title), "DEFEAT");
    // The icons count from 0, so a loss at stage 2 reddens the third one.
    EXPECT_EQ(Menu().Stages[2]->GetColor(), Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    PlayScenario();
    // The scenario of a loss ends with game time stopped. The two frames that follow still run,
    // and the video request must be in the log by their end, so it can't depend on scaled time
    // passing.
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    Frames(2);
    EXPECT_EQ(Requests(log, "fullRewardAd"), 1);
    EXPECT_FLOAT_EQ(Menu().Progress->Value(), 0.0f);
    EXPECT_TRUE(Menu().Lose) << "the level manager clears it";
}

// The first step costs 10, so 15 coins leave 5 and the modifier becomes 1.2. The next step costs
// 20, more than the 5 left, so the price gives way to the video icon while the button stays
// usable.
TEST_F(ScoreMenuTest, WithEnoughMoneyAHealthDealIsBoughtAndTheNextCostsMore) {
    Money::SetSoftCurrency(15);
    ShowResult(true, 1);
    PlayScenario();
    EXPECT_EQ(Deals().HpUpgradCostText->GetText(), "10");
    EXPECT_TRUE(Deals().HpUpgradCostText->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Deals().HpUpgradAdIcon->ActiveSelf());
    ASSERT_TRUE(result.hpUpgrade->Press());
    EXPECT_EQ(Money::SoftCurrency(), 5);
    EXPECT_FLOAT_EQ(HealtyMod(), 1.2f);
    EXPECT_EQ(Deals().HpUpgradCostText->GetText(), "20");
    EXPECT_EQ(Deals().HpUpgradText->GetText(), "+30%");
    // The other deal still offers its first step, so each deal counts its own purchases.
    EXPECT_EQ(Deals().DpUpgradText->GetText(), "+20%");
    EXPECT_FALSE(Deals().HpUpgradCostText->GetGameObject().ActiveSelf()) << "20 is out of reach";
    EXPECT_TRUE(Deals().HpUpgradAdIcon->ActiveSelf());
    EXPECT_TRUE(result.hpUpgrade->IsInteractable());
}

// With 5 coins against a price of 10, the press asks for a video. The coins stay untouched, and
// only the deal that was used is locked.
TEST_F(ScoreMenuTest, WithoutEnoughMoneyADealIsGrantedForAVideoAndLockedUntilTheNextWin) {
    Money::SetSoftCurrency(5);
    ShowResult(true, 1);
    PlayScenario();
    LogCapture log;
    ASSERT_TRUE(result.hpUpgrade->Press());
    EXPECT_EQ(Requests(log, "showRewardAd"), 1);
    // Long enough for the default simulated video to finish and its reward to arrive.
    Seconds(1.5);
    EXPECT_EQ(Money::SoftCurrency(), 5);
    EXPECT_FLOAT_EQ(HealtyMod(), 1.2f);
    EXPECT_TRUE(Menu().isGetBonus);
    EXPECT_FALSE(result.hpUpgrade->IsInteractable());
    EXPECT_TRUE(result.dpUpgrade->IsInteractable());

    // The next win unlocks the deal and clears isGetBonus.
    ShowResult(true, 2);
    PlayScenario();
    EXPECT_TRUE(result.hpUpgrade->IsInteractable());
    EXPECT_FALSE(Menu().isGetBonus);
}

// A million coins would cover the prices seen above, yet both presses go through a video. The
// listener receives 4 units, then 5.
TEST_F(ScoreMenuTest, TheCrewDealNeverTakesMoneyAndRaisesMoreUnitsEachTime) {
    Money::SetSoftCurrency(1'000'000);
    std::vector<int> granted;
    Deals().OnExtraUnits.Add([&granted](int units) { granted.push_back(units); });
    ShowResult(true, 1);
    PlayScenario();
    LogCapture log;
    ASSERT_TRUE(result.moreUnit->Press());
    Seconds(1.5);
    // Another win is shown between the presses, because a deal granted for a video stays locked
    // until then.
    ShowResult(true, 2);
    PlayScenario();
    ASSERT_TRUE(result.moreUnit->Press());
    Seconds(1.5);
    EXPECT_EQ(Money::SoftCurrency(), 1'000'000);
    EXPECT_EQ(Requests(log, "showRewardAd"), 2);
    EXPECT_EQ(granted, (std::vector<int>{4, 5}));
}

// The button locks and isGetBonus is set as soon as it is pressed; the coins are checked after the
// video. 7 + 100 = 107 also shows that the win itself adds nothing on top.
TEST_F(ScoreMenuTest, TheMoneyRewardAfterALevelPaysOneHundred) {
    Money::SetSoftCurrency(7);
    ShowResult(true, 5);
    PlayScenario();
    ASSERT_TRUE(result.money->Press());
    EXPECT_FALSE(result.money->IsInteractable());
    EXPECT_TRUE(Menu().isGetBonus);
    Seconds(1.5);
    EXPECT_EQ(Money::SoftCurrency(), 107);
}

// Here the simulated video lasts five seconds instead of the default, which leaves time to press
// again while it is running.
class ScoreMenuLongVideo : public Tests::MenuWorld {
protected:
    ScoreMenuLongVideo() { Build("English", 5.0); }
};

TEST_F(ScoreMenuLongVideo, ADealPressedAgainWhileItsVideoRunsIsPaidOnce) {
    Money::SetSoftCurrency(0);
    ShowResult(true, 1);
    PlayScenario();
    LogCapture log;
    ASSERT_TRUE(result.hpUpgrade->Press());
    Seconds(2.5);  // past the bridge's lockout, the video still on screen
    // Raised directly instead of through Press, so the click arrives whatever state the button is
    // in and the deal itself has to turn it away.
    result.hpUpgrade->OnClick.Raise();
    // 2.5 + 4 = 6.5 seconds in all, past the end of the five-second video, so a second grant would
    // have shown by now.
    Seconds(4.0);
    EXPECT_EQ(Requests(log, "showRewardAd"), 1);
    EXPECT_EQ(result.deals->HpDeal->Counter, 1);
    EXPECT_FLOAT_EQ(HealtyMod(), 1.2f);
}

TEST_F(ScoreMenuLongVideo, ARevivalPressedTwiceAsksForOneVideoAndRevivesOnce) {
    // This deal is handed straight to BuyUpgrade, without the revive button. Both calls get the
    // same object, so the second one meets the waiting state left by the first.
    auto deal = std::make_shared<Voral::UI::ReviveDeal>();
    int revivals = 0;
    deal->ExtraUnitAction.Add([&revivals](int) { ++revivals; });
    deal->Init();
    // PlayScenario is left out: after a loss it would end with the time scale at zero.
    ShowResult(false, 1);
    LogCapture log;
    result.deals->BuyUpgrade(deal);
    Seconds(2.5);
    result.deals->BuyUpgrade(deal);
    Seconds(4.0);
    EXPECT_EQ(Requests(log, "showRewardAd"), 1);
    EXPECT_EQ(revivals, 1);
}

TEST_F(ScoreMenuTest, ARefusedVideoGivesTheDealBackAtOnce) {
    Money::SetSoftCurrency(0);
    ShowResult(true, 1);
    PlayScenario();
    // Both the installed SDK and the class the manager holds are dropped, so the request has
    // nothing to reach. With no coins, the video is the only way to pay.
    Engine::SimulatedPublisherSdk::Uninstall();
    Orix::TumoSDKManager::Instance()->androidClass.reset();
    ASSERT_TRUE(result.hpUpgrade->Press());
    // No frame runs after the press, so the button and the waiting flag must be restored within
    // that same call.
    EXPECT_TRUE(result.hpUpgrade->IsInteractable());
    EXPECT_FALSE(result.deals->HpDeal->isWaitingVideo);
}

TEST_F(ScoreMenuTest, TheRatingCheckKeepsLastOpenAsIsoTextAndReplacesAnUnreadableOne) {
    Prefs::SetInt("Level", 2);
    Menu().stage = 5;
    const std::regex iso(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2})");
    struct Case {
        const char* stored;  // null: no key
        bool rewritten;
        bool error;
    };
    // A missing key is filled silently, text in another date format is replaced with an error
    // logged, and a readable date from 2001 is replaced without one because it is more than three
    // days old.
    for (const Case c : {Case{nullptr, true, false}, Case{"24.12.2026 20:10:35", true, true},
                         Case{"2001-01-01T10:00:00", true, false}}) {
        if (c.stored != nullptr) {
            Prefs::SetString("LastOpen", c.stored);
        } else {
            Prefs::DeleteKey("LastOpen");
        }
        LogCapture log;
        Menu().CheckRateUs();
        const std::string now = Prefs::GetString("LastOpen");
        EXPECT_TRUE(std::regex_match(now, iso)) << now;
        // The null test comes first, since a std::string must not be compared with a null pointer.
        EXPECT_EQ(c.stored == nullptr || now != c.stored, c.rewritten) << now;
        EXPECT_EQ(log.ErrorCount() > 0, c.error) << (c.stored ? c.stored : "absent");
    }
    // The last pass of the loop has just stored the current time, so this second check finds a
    // date only moments old.
    const std::string recent = Prefs::GetString("LastOpen");
    Menu().CheckRateUs();
    EXPECT_EQ(Prefs::GetString("LastOpen"), recent) << "less than three days ago: left alone";
}

}  // namespace

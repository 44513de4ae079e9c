/*
 * Checks how ad requests and their callbacks travel from the game's facades through the bridge to
 * a simulated SDK. AdvertManager keeps two shared lists, OnClose and OnReward; a finished video
 * runs the close list first and the reward list after it. EasyADS fills these lists for its
 * caller, while EasyADSDirect goes to the bridge without touching them. The tests write each
 * callback that ran into a journal, so both the order and the absence of a call can be compared.
 * Much of the care goes to refused requests, whose callbacks must not linger until another offer's
 * video.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/LogCapture.h"
#include "engine/platform/Toast.h"
#include "engine/publisher/SimulatedPublisherSdk.h"
#include "engine/scene/GameObject.h"
#include "engine/settings/Settings.h"
#include "game/publisher/AdvertManager.h"
#include "game/publisher/CallbackList.h"
#include "game/publisher/EasyADS.h"
#include "game/publisher/EasyADSDirect.h"
#include "game/publisher/Placements.h"
#include "game/publisher/TumoSDKManager.h"
#include "tests/publisher/PublisherFixture.h"

using Engine::GameObject;
using Engine::LogCapture;
using Engine::LogKind;
using Orix::AdCallback;
using Orix::TumoSDKManager;
using testing::ElementsAre;
using testing::IsEmpty;
using Voral::Ads::AdvertManager;
using Voral::Ads::CallbackList;
using Voral::Ads::EasyADS;
using Voral::Ads::EasyADSDirect;
namespace Placements = Voral::Ads::Placements;

namespace {

// The facade in front of the bridge and the simulated SDK, whose videos last 1 s and are watched.
class FacadeFixture : public Tests::PublisherFixture {
protected:
    // The options are read from the settings at this moment, so a test has to change its settings
    // before it calls this.
    void StartSdk() {
        Engine::SimulatedPublisherSdk::Install(
            Engine::SimulatedPublisherSdk::OptionsFrom(Engine::Settings::Current()));
        CreateBridge();
    }
    // The callback holds a pointer to the fixture and adds its text to the journal when run.
    AdCallback Note(std::string text) {
        return [this, text] { journal.push_back(text); };
    }
    // Counts log lines, so the capture has to exist before the first request that should be
    // counted.
    int VideosRequested(const LogCapture& log) const {
        return log.Count("SimulatedPublisherSdk: showRewardAd");
    }

    std::vector<std::string> journal;
};

class EasyADSTest : public FacadeFixture {};

TEST_F(EasyADSTest, RequestWithinTheLockoutIsRefusedAndNoVideoRunsItsCallbacks) {
    StartSdk();
    LogCapture log;
    EXPECT_TRUE(EasyADS::CallReward(Placements::kSignMfzs, Note("reward 1"), Note("close 1")));
    Seconds(0.5);
    // Asked 0.5 s into the first video: the call returns false and its two callbacks must leave no
    // trace.
    EXPECT_FALSE(EasyADS::CallReward(Placements::kOutMfzs, Note("reward 2"), Note("close 2")));
    Seconds(1.0);
    EXPECT_THAT(journal, ElementsAre("close 1", "reward 1"));
    EXPECT_TRUE(AdvertManager::OnClose.Empty());
    EXPECT_TRUE(AdvertManager::OnReward.Empty());

    // The next request comes 2.5 s after the first one, when the lockout is over.
    Seconds(1.0);
    EasyADS::CallReward(Placements::kRotaryMfzs, Note("reward 3"));
    Seconds(1.1);
    // Two of three requests reached the SDK; the refused one was stopped before it.
    EXPECT_EQ(VideosRequested(log), 2);
    EXPECT_THAT(journal, ElementsAre("close 1", "reward 1", "reward 3"));
}

TEST_F(EasyADSTest, FailedVideoPaysLikeAWatchedOne) {
    SetPublisherSetting("simulatedSdk.rewardOutcome", "fails");
    StartSdk();
    EasyADS::CallReward(Placements::kUpgradeDjMfzs, Note("reward"), Note("close"));
    // A failed video answers within two frames instead of after its 1 s, yet runs the close and
    // reward callbacks in the usual order.
    Frames(2);
    EXPECT_THAT(journal, ElementsAre("close", "reward"));
}

TEST_F(EasyADSTest, WithoutTheSdkNothingRunsAndNothingStaysPending) {
    SetPublisherSetting("simulatedSdk.enabled", false);
    StartSdk();
    EXPECT_FALSE(EasyADS::CallReward(Placements::kBaseBuildFightBonus, Note("reward"), Note("close")));
    Seconds(2.0);
    // The player is told by a toast, while the callbacks are dropped rather than kept for a later
    // video.
    EXPECT_EQ(Engine::Toast::Current(), "暂无广告！");
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_TRUE(AdvertManager::OnReward.Empty());
    EXPECT_TRUE(AdvertManager::OnClose.Empty());
}

TEST_F(EasyADSTest, RewardWithoutACloseCallbackRunsOnlyTheReward) {
    StartSdk();
    EasyADS::CallReward(Placements::kSignMfzs, Note("reward"));
    // Checked while the video still plays: a close callback that was left out adds no entry to the
    // list.
    EXPECT_TRUE(AdvertManager::OnClose.Empty());
    Seconds(1.1);
    EXPECT_THAT(journal, ElementsAre("reward"));
}

TEST_F(EasyADSTest, RewardIsRequiredAndSoIsTheInterstitialsCloseAction) {
    // No SDK is started here; a null callback throws even without one.
    EXPECT_THROW(EasyADS::CallReward(Placements::kSignMfzs, nullptr), std::logic_error);
    EXPECT_THROW(EasyADS::CallInterstitial(Placements::kBaseBuildFightSimple, nullptr), std::logic_error);
}

TEST_F(EasyADSTest, InterstitialHasRunItsCloseActionWhenItReturns) {
    StartSdk();
    LogCapture log;
    EasyADS::CallInterstitial(Placements::kBaseBuildFightSimple, [this] { journal.push_back("closed"); });
    // No time has passed since the call, so the action ran inside it, and the log shows no
    // interstitial reaching the SDK.
    EXPECT_THAT(journal, ElementsAre("closed"));
    EXPECT_FALSE(log.Contains("showInterstitialAd"));
}

class AdvertManagerTest : public FacadeFixture {};

TEST_F(AdvertManagerTest, AssigningOnRewardReplacesEveryPendingReward) {
    AdvertManager::OnReward += Note("earlier 1");
    AdvertManager::OnReward += Note("earlier 2");
    // Assigning empties the list before adding, whereas += appends; both earlier rewards are lost
    // here.
    AdvertManager::OnReward = Note("assigned");
    AdvertManager::OnClose = Note("close");
    AdvertManager::CallToCloseAd();
    EXPECT_THAT(journal, ElementsAre("close", "assigned"));
}

TEST_F(AdvertManagerTest, ShowRewardAdLeavesThePlacementOutAndCompletesThroughTheLists) {
    StartSdk();
    AdvertManager::OnReward = Note("unlocked");
    AdvertManager::ShowRewardAd(Placements::kCallBuildingUnlock);
    // The ad is dereferenced on the next line, so the test has to stop here if there is none.
    ASSERT_TRUE(Engine::SimulatedPublisherSdk::CurrentAd().has_value());
    EXPECT_EQ(Engine::SimulatedPublisherSdk::CurrentAd()->placement, "");
    Seconds(1.1);
    EXPECT_THAT(journal, ElementsAre("unlocked"));
}

TEST_F(AdvertManagerTest, WithoutABridgeTheRequestIsLoggedAndItsCallbacksAreTakenBack) {
    AdvertManager::OnReward = Note("reward");
    AdvertManager::OnClose += Note("close");
    LogCapture log;
    // StartSdk was not called, so there is no bridge. The request fails and empties both lists,
    // including the close callback that was added with +=.
    EXPECT_FALSE(AdvertManager::ShowRewardAd(Placements::kUnlockSkinAds));
    EXPECT_TRUE(log.Contains("no TumoSDKManager", LogKind::Error));
    EXPECT_TRUE(AdvertManager::OnReward.Empty());
    EXPECT_TRUE(AdvertManager::OnClose.Empty());
}

TEST_F(AdvertManagerTest, CloseCallbackRegisteredWithoutARequestRunsWithTheNextVideoShown) {
    StartSdk();
    // No request goes with this callback, so it waits in the list until the video requested 0.5 s
    // later has ended.
    AdvertManager::OnClose += Note("exit bonus level");
    Seconds(0.5);
    AdvertManager::OnReward = Note("skin");
    EXPECT_TRUE(AdvertManager::ShowRewardAd(Placements::kUnlockSkinAds));
    // The list is still open while the video plays: this entry runs too, after the earlier one and
    // before the reward.
    AdvertManager::OnClose += Note("close while the video plays");
    Seconds(1.1);
    EXPECT_THAT(journal, ElementsAre("exit bonus level", "close while the video plays", "skin"));
}

// The help offer at a stage's start asks for reinforcements while the bridge refuses: its close
// callback (start the game) and its reward (start the game, send the reinforcements) must not run
// with another offer's video, nor replace what that video still waits for.
enum class Refusal { DuringTheLockout, WithoutABridge };

// The refusal selects the steps of the test, and ran is the journal expected at its end.
struct RefusalCase {
    const char* name;
    Refusal refusal;
    std::vector<std::string> ran;
};

// GoogleTest finds this overload through the type's namespace and prints the name in failure
// messages instead of raw bytes.
void PrintTo(const RefusalCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class AdvertManagerRefusedReinforcement : public FacadeFixture,
                                          public testing::WithParamInterface<RefusalCase> {
protected:
    // Both lists are assigned, not appended to, so a refused request could wipe what a playing
    // video still waits for.
    bool RequestReinforcement() {
        AdvertManager::OnClose = Note("start game");
        AdvertManager::OnReward = Note("reinforce");
        return AdvertManager::ShowRewardAd(Placements::kReinforcementOnStart);
    }
    // The end-of-stage offers append their reward.
    bool RequestOffer(const char* placement, std::string reward) {
        // Appending makes leftovers visible: a "reinforce" still in the list would run together
        // with this reward.
        AdvertManager::OnReward += Note(std::move(reward));
        return AdvertManager::ShowRewardAd(placement);
    }
};

// In the lockout case "more money" is asked for at 0 s, the reinforcement is refused at 0.5 s, and
// "health" follows at 2.6 s, leaving "more money", "health". In the other case the refusal comes
// before the bridge exists, so only "health" runs.
TEST_P(AdvertManagerRefusedReinforcement, AnotherOffersVideoRunsOnlyThatOffersReward) {
    if (GetParam().refusal == Refusal::DuringTheLockout) {
        StartSdk();
        EXPECT_TRUE(RequestOffer(Placements::kMoreMoneyOnEndStage, "more money"));
        Seconds(0.5);
    }
    EXPECT_FALSE(RequestReinforcement());
    if (GetParam().refusal == Refusal::WithoutABridge) {
        StartSdk();
    }
    // Lets the first video finish and the lockout pass, so the offer below is accepted in both
    // cases.
    Seconds(2.1);
    EXPECT_TRUE(RequestOffer(Placements::kCallHpUpgrade, "health"));
    Seconds(1.1);

    EXPECT_EQ(journal, GetParam().ran);
    EXPECT_TRUE(AdvertManager::OnClose.Empty());
    EXPECT_TRUE(AdvertManager::OnReward.Empty());
}

// The lambda turns the case's name into the test's suffix, so names must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    AdvertManager, AdvertManagerRefusedReinforcement,
    testing::Values(RefusalCase{"DuringTheLockout", Refusal::DuringTheLockout, {"more money", "health"}},
                    RefusalCase{"WithoutABridge", Refusal::WithoutABridge, {"health"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(AdvertManagerTest, CallbacksAddedWhileAListRunsGoWithItUnlessTheyJoinTheListStillToRun) {
    AdvertManager::OnClose += [this] {
        journal.push_back("close");
        // Joins the list that is running now: it is dropped with that list and never reaches the
        // journal.
        AdvertManager::OnClose += Note("added to close");
        // The reward list has not started yet, so this entry still runs, after the reward already
        // waiting there.
        AdvertManager::OnReward += Note("added to reward");
    };
    AdvertManager::OnReward += [this] {
        journal.push_back("reward");
        AdvertManager::OnClose += Note("close of the next video");
    };
    AdvertManager::CallToCloseAd();
    EXPECT_THAT(journal, ElementsAre("close", "reward", "added to reward"));
    // The one entry left is the one the reward callback added, after the close list had finished;
    // it waits for the next video.
    EXPECT_EQ(AdvertManager::OnClose.Count(), 1u);
    EXPECT_TRUE(AdvertManager::OnReward.Empty());
}

TEST_F(AdvertManagerTest, AFailingCallbackIsLoggedAndTheOthersStillRunOnce) {
    AdvertManager::OnClose += [] { throw std::runtime_error("close failed"); };
    AdvertManager::OnReward += Note("reward");
    LogCapture log;
    AdvertManager::CallToCloseAd();
    // The second call finds both lists empty, so the reward stays at one run, and the callback
    // that threw is not tried again.
    AdvertManager::CallToCloseAd();
    EXPECT_TRUE(log.Contains("close failed", LogKind::Error));
    EXPECT_THAT(journal, ElementsAre("reward"));
}

TEST_F(AdvertManagerTest, CallbackOfAnObjectThatIsGoneIsSkipped) {
    GameObject& menu = GameObject::Create("menu");
    // Tied to the menu object: once that is gone the callback is skipped, while the plain one
    // without an owner still runs.
    AdvertManager::OnReward += AdCallback(&menu, [this] { journal.push_back("menu"); });
    AdvertManager::OnReward += Note("plain");
    Engine::Object::Destroy(&menu);
    Frames();
    AdvertManager::CallToCloseAd();
    EXPECT_THAT(journal, ElementsAre("plain"));
    // The form that takes an owner insists on one; a null owner throws instead of counting as "no
    // owner".
    EXPECT_THROW(AdCallback(nullptr, [] {}), std::logic_error);
}

TEST_F(AdvertManagerTest, AnswersThatDoNotDependOnAnyState) {
    EXPECT_TRUE(AdvertManager::isBuyNoAds());
    EXPECT_EQ(AdvertManager::AdStatus(""), "notwork");
    EXPECT_EQ(AdvertManager::AdStatus(AdvertManager::RewardedAdID()), "notwork");
    EXPECT_TRUE(AdvertManager::isConnect);
}

class EasyADSDirectTest : public FacadeFixture {};

TEST_F(EasyADSDirectTest, RewardGoesStraightToTheBridgeAndLeavesTheFacadeListsAlone) {
    StartSdk();
    // A reward waiting in the facade must survive the direct video: it is neither run nor removed,
    // so the count below is still 1.
    AdvertManager::OnReward = Note("facade");
    EXPECT_TRUE(EasyADSDirect::CallReward(Placements::kBonusUpgradeReward, Note("bonus")));
    // The lockout applies to direct requests too, and the refused callback never runs.
    EXPECT_FALSE(EasyADSDirect::CallReward(Placements::kBonusUpgradeReward, Note("bonus again")));
    Seconds(1.1);
    EXPECT_THAT(journal, ElementsAre("bonus"));
    EXPECT_EQ(AdvertManager::OnReward.Count(), 1u);
}

TEST_F(EasyADSDirectTest, InterstitialLogsThatItIsNotBuiltAndStillRunsTheCloseAction) {
    LogCapture log;
    EasyADSDirect::CallInterstitial(Placements::kBonusLevelEnd, [this] { journal.push_back("closed"); });
    // The close action is optional here, which is why two errors are logged but only one action
    // runs.
    EasyADSDirect::CallInterstitial(Placements::kBonusLevelEnd);
    EXPECT_EQ(log.ErrorCount(), 2);
    EXPECT_TRUE(log.Contains("Not implement logic!", LogKind::Error));
    EXPECT_THAT(journal, ElementsAre("closed"));
}

}  // namespace

/*
 * Drives the simulated SDK through its Java class and checks the answers against simulated time,
 * first with a plain listener and then with the real bridge. A test changes settings, installs the
 * SDK, makes a call and then runs frames or seconds before it looks at the answers. Installing
 * passes on the settings of that moment, so a later change needs another install. The last group
 * loads a second scene with a bridge on an object of the same name and checks that the first
 * bridge still gets the answer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/input/InputInjector.h"
#include "engine/interop/JavaClass.h"
#include "engine/interop/MessageReceiver.h"
#include "engine/json/JsonValue.h"
#include "engine/log/LogCapture.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Toast.h"
#include "engine/publisher/SimulatedPublisherSdk.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Storage.h"
#include "game/publisher/TumoSDKManager.h"
#include "tests/publisher/PublisherFixture.h"
#include "tests/support/TempDir.h"

using Engine::JavaClass;
using Engine::LogCapture;
using Engine::LogKind;
using Engine::SimulatedAd;
using Engine::SimulatedAdKind;
using Engine::SimulatedAdOutcome;
using Engine::SimulatedPublisherSdk;
using Orix::TumoSDKManager;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SimulatedSdkFixture : public Tests::PublisherFixture {
protected:
    // Options are taken from the settings current at this call, so SetPublisherSetting has to come
    // first.
    void Install() {
        SimulatedPublisherSdk::Install(SimulatedPublisherSdk::OptionsFrom(Engine::Settings::Current()));
    }
    // value() throws when the class is not registered, so a test that calls the proxy before
    // Install fails here.
    JavaClass Proxy() const { return JavaClass::Find(kProxyClass).value(); }
};

// The SDK on its own: an object of the bridge's name writes down the answers it receives.
class SimulatedPublisherSdkTest : public SimulatedSdkFixture {
protected:
    // The object carries the name the fixture's settings give as callbackObject, and the handler
    // has the method name the bridge answers to.
    SimulatedPublisherSdkTest() {
        Engine::MessageReceiver::Of(Engine::GameObject::Create(kBridgeObject))
            .Register("AndroidCallGame", [this](const std::string& text) { Received(text); });
    }

    // Adds one entry to each of the three lists, so the same index in all of them describes one
    // answer. The "message" member is kept as text; a test that needs its contents parses it a
    // second time.
    void Received(const std::string& text) {
        const Engine::JsonValue answer = Engine::JsonValue::Parse(text).value;
        answers.push_back(answer.GetString("function"));
        positions.push_back(answer.GetString("position"));
        inner.push_back(answer.GetString("message"));
    }

    std::vector<std::string> answers;
    std::vector<std::string> positions;
    std::vector<std::string> inner;
};

TEST_F(SimulatedPublisherSdkTest, WatchedVideoAnswersShownThenRewardWhenItsCountdownEnds) {
    Install();
    Proxy().CallStatic("showRewardAd", {std::string("revive")});
    const auto ad = SimulatedPublisherSdk::CurrentAd();
    ASSERT_TRUE(ad.has_value());
    EXPECT_EQ(ad->kind, SimulatedAdKind::Reward);
    EXPECT_EQ(ad->placement, "revive");
    EXPECT_DOUBLE_EQ(ad->secondsLeft, 1.0);
    Frames();
    EXPECT_THAT(answers, ElementsAre("onAdSuccess"));

    Seconds(0.5);
    // The single frame run above may have taken its share of the countdown too, which the
    // tolerance of 0.02 allows for.
    EXPECT_NEAR(SimulatedPublisherSdk::CurrentAd()->secondsLeft, 0.5, 0.02);
    // Brings the total to at least 1.05 s, just past the 1.0 s that the fixture sets as
    // rewardSeconds.
    Seconds(0.55);
    EXPECT_FALSE(SimulatedPublisherSdk::CurrentAd().has_value());
    EXPECT_THAT(answers, ElementsAre("onAdSuccess", "onReward"));
    EXPECT_THAT(positions, ElementsAre("revive", "revive"));
}

// One ending of a rewarded video; `answers` is the complete list in order, not just the last
// answer.
struct OutcomeCase {
    const char* name;
    const char* setting;
    std::vector<std::string> answers;
    double answeredAfter;  // seconds after the request, give or take two frames
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
// instead of the bytes of the struct.
void PrintTo(const OutcomeCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class SimulatedPublisherSdkOutcomes : public SimulatedPublisherSdkTest,
                                      public testing::WithParamInterface<OutcomeCase> {};

TEST_P(SimulatedPublisherSdkOutcomes, RewardedVideoEndsAsTheSettingsSay) {
    SetPublisherSetting("simulatedSdk.rewardOutcome", GetParam().setting);
    Install();
    Proxy().CallStatic("showRewardAd", {std::string("")});
    // The answers are checked 0.05 s before and 0.05 s after the expected moment. For "closed"
    // that is at 0.45 s and 0.55 s, for "fails" at 0 s and 0.1 s. The first check only asks that
    // the list is not complete yet, because "onAdSuccess" may already be in it.
    Seconds(GetParam().answeredAfter - 0.05);
    EXPECT_NE(answers, GetParam().answers);
    Seconds(0.1);
    EXPECT_EQ(answers, GetParam().answers);
    EXPECT_FALSE(SimulatedPublisherSdk::CurrentAd().has_value());
}

// The times follow from the fixture's rewardSeconds of 1.0: a watched video answers at its end and
// a closed one at half of it. Changing that setting means changing these numbers. The generated
// names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(SimulatedPublisherSdk, SimulatedPublisherSdkOutcomes,
                         testing::Values(OutcomeCase{"Watched", "watched", {"onAdSuccess", "onReward"}, 1.0},
                                         OutcomeCase{
                                             "ClosedHalfway", "closed", {"onAdSuccess", "onAdFailed"}, 0.5},
                                         OutcomeCase{"FailsToLoad", "fails", {"onAdFailed"}, 0.05}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(SimulatedPublisherSdkTest, ClosingAVideoEarlyAnswersFailedAndClosingAnInterstitialAnswersShown) {
    Install();
    // With nothing on the screen there is nothing to close, and the return value says so.
    EXPECT_FALSE(SimulatedPublisherSdk::CloseAd());
    Proxy().CallStatic("showRewardAd", {std::string("skin")});
    Seconds(0.3);
    EXPECT_TRUE(SimulatedPublisherSdk::CloseAd());
    Frames();
    EXPECT_THAT(answers, ElementsAre("onAdSuccess", "onAdFailed"));

    Proxy().CallStatic("showInterstitialAd", {std::string("home")});
    EXPECT_EQ(SimulatedPublisherSdk::CurrentAd()->kind, SimulatedAdKind::Interstitial);
    EXPECT_TRUE(SimulatedPublisherSdk::CloseAd());
    // Two seconds outlast the 0.5 s countdown of the interstitial, so the exact list also shows
    // that closing it early does not lead to a second answer when the countdown would have ended.
    Seconds(2.0);
    EXPECT_THAT(answers, ElementsAre("onAdSuccess", "onAdFailed", "onIntertstialSuccess"));
}

TEST_F(SimulatedPublisherSdkTest, InterstitialAnswersShownAfterItsCountdownOrFailedAtOnce) {
    Install();
    Proxy().CallStatic("showInterstitialAd", {std::string("again")});
    // Together with the 0.1 s below, this checks at 0.45 s and 0.55 s, on either side of the
    // fixture's interstitialSeconds of 0.5.
    Seconds(0.45);
    EXPECT_THAT(answers, IsEmpty());
    Seconds(0.1);
    EXPECT_THAT(answers, ElementsAre("onIntertstialSuccess"));

    SetPublisherSetting("simulatedSdk.interstitialOutcome", "fail");
    // The new outcome takes effect through this second Install. The answer from the first half
    // stays in the list, so the last check expects both.
    Install();
    Proxy().CallStatic("showInterstitialAd", {std::string("again")});
    EXPECT_FALSE(SimulatedPublisherSdk::CurrentAd().has_value());
    Frames();
    EXPECT_THAT(answers, ElementsAre("onIntertstialSuccess", "onIntertstialFail"));
}

TEST_F(SimulatedPublisherSdkTest, AdvertisementsDoNotStack) {
    Install();
    Proxy().CallStatic("fullRewardAd", {std::string("2")});
    EXPECT_EQ(SimulatedPublisherSdk::CurrentAd()->kind, SimulatedAdKind::FullScreen);
    Proxy().CallStatic("showRewardAd", {std::string("")});
    // This is longer than the full-screen advertisement's 1.0 s. An empty list shows that the
    // reward request made meanwhile was dropped and not queued, since it would have answered
    // "onAdSuccess" on starting, and that the full-screen kind sends no answer of its own.
    Seconds(1.1);
    EXPECT_THAT(answers, IsEmpty());
    // The screen is free again, so the same request is accepted now.
    Proxy().CallStatic("showRewardAd", {std::string("")});
    Frames();
    EXPECT_THAT(answers, ElementsAre("onAdSuccess"));
}

TEST_F(SimulatedPublisherSdkTest, BannerAndTemplateStateFollowTheCalls) {
    Install();
    // Asking for a banner that has not been loaded leaves it hidden; the same call works after
    // loadBannerAd.
    Proxy().CallStatic("showBannerAd", {std::string("bottom")});
    EXPECT_FALSE(SimulatedPublisherSdk::Banner().visible);
    Proxy().CallStatic("loadBannerAd", {std::string("")});
    Proxy().CallStatic("showBannerAd", {std::string("bottom")});
    EXPECT_TRUE(SimulatedPublisherSdk::Banner().visible);
    EXPECT_EQ(SimulatedPublisherSdk::Banner().position, "bottom");
    Proxy().CallStatic("closeBannerAd", {std::string("")});
    EXPECT_FALSE(SimulatedPublisherSdk::Banner().visible);

    // A template is shown by an integer and removed by a text, and both 1 and "1" mean the same
    // template.
    Proxy().CallStatic("showTemplateAd", {1});
    EXPECT_EQ(SimulatedPublisherSdk::TemplateAd(), 1);
    Proxy().CallStatic("removeTemplateAd", {std::string("1")});
    EXPECT_FALSE(SimulatedPublisherSdk::TemplateAd().has_value());
    Frames();
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(SimulatedPublisherSdkTest, BannerThatFailsToLoadAsksForAnotherTry) {
    SetPublisherSetting("simulatedSdk.bannerOutcome", "fails");
    Install();
    Proxy().CallStatic("loadBannerAd", {std::string("")});
    Frames();
    EXPECT_THAT(answers, ElementsAre("ReCallBanner"));
    EXPECT_FALSE(SimulatedPublisherSdk::Banner().loaded);
}

TEST_F(SimulatedPublisherSdkTest, IdentityChecksAreAnsweredWithoutKeepingOrLoggingThePlayersCode) {
    Install();
    // Capturing starts before the calls, so whatever they log is among the entries searched below.
    LogCapture log;
    Proxy().CallStatic("GDTJudgingUser", {std::string("Li Lei"), std::string("110101199003071234")});
    Proxy().CallStatic("GDTJudgeUserStatus");
    Frames();
    EXPECT_THAT(answers, ElementsAre("onUserIndentificationResponse", "onUserStatusResponse"));
    // The fallback of -1 differs from the expected 0, so a missing member fails the check instead
    // of passing as 0.
    EXPECT_EQ(Engine::JsonValue::Parse(inner[0]).value.GetInt("result", -1), 0);
    EXPECT_EQ(Engine::JsonValue::Parse(inner[1]).value.GetInt("status", -1), 0);
    for (const Engine::LogEntry& entry : log.Entries()) {
        EXPECT_EQ(entry.text.find("110101199003071234"), std::string::npos) << entry.text;
    }
}

TEST_F(SimulatedPublisherSdkTest, ExitGameQuitsAndDensityFollowsTheScreen) {
    Install();
    // Density is the dpi divided by 160, Android's baseline, so a 320 dpi screen gives 2.0.
    EXPECT_FLOAT_EQ(Proxy().CallStaticFloat("GetDPI"), Engine::Screen::Dpi() / 160.0f);
    Proxy().CallStatic("exitGame");
    EXPECT_TRUE(app.QuitRequested());
}

TEST_F(SimulatedPublisherSdkTest, SwitchedOffTheProxyClassIsAbsent) {
    Install();
    // Establishes that the class was there, so its absence below is the work of the second
    // Install.
    ASSERT_TRUE(JavaClass::Find(kProxyClass).has_value());
    SetPublisherSetting("simulatedSdk.enabled", false);
    Install();
    EXPECT_FALSE(JavaClass::Find(kProxyClass).has_value());
    EXPECT_FALSE(SimulatedPublisherSdk::IsInstalled());
}

TEST_F(SimulatedPublisherSdkTest, SettingsThatMakeNoSenseAreLoggedAndTheDefaultsKept) {
    SetPublisherSetting("simulatedSdk.rewardOutcome", "maybe");
    SetPublisherSetting("simulatedSdk.rewardSeconds", -3);
    LogCapture log;
    // The errors are logged while the options are read, which is why the capture begins just
    // before. The rejected -3 gives 5.0, the default of the options themselves, and not the 1.0
    // that the fixture had set.
    const auto options = SimulatedPublisherSdk::OptionsFrom(Engine::Settings::Current());
    EXPECT_EQ(options.rewardOutcome, SimulatedAdOutcome::Watched);
    EXPECT_DOUBLE_EQ(options.rewardSeconds, 5.0);
    EXPECT_TRUE(log.Contains("rewardOutcome' should be one of", LogKind::Error));
    EXPECT_TRUE(log.Contains("rewardSeconds' cannot be negative", LogKind::Error));
}

// The bridge and the SDK together, as the game runs on the desktop.
class SimulatedPublisherSdkWithBridge : public SimulatedSdkFixture {
protected:
    // The SDK comes first so that its class exists when the bridge is made. CreateBridge then runs
    // the frame that brings the configuration, without which the bridge drops advertisement
    // requests.
    TumoSDKManager& Start() {
        Install();
        return CreateBridge();
    }

    // Counts the runs of the reward callback; each test has its own fixture object and so starts
    // from 0.
    int paid = 0;
};

TEST_F(SimulatedPublisherSdkWithBridge, WatchedVideoPaysTheRewardAndCountsIt) {
    TumoSDKManager& bridge = Start();
    bridge.ShowReward("", [this] { ++paid; });
    Seconds(1.1);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(bridge.RewardVideoTimes(), 1);
    EXPECT_EQ(bridge.message->function, "onReward");
}

TEST_F(SimulatedPublisherSdkWithBridge, VideoClosedEarlyPaysAsFailedWithoutCounting) {
    TumoSDKManager& bridge = Start();
    bridge.ShowReward("", [this] { ++paid; });
    Seconds(0.2);
    SimulatedPublisherSdk::CloseAd();
    Frames();
    // The callback runs on a failed answer as well, so only the counter below tells the two
    // endings apart.
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(bridge.RewardVideoTimes(), 0);
    EXPECT_EQ(bridge.message->function, "onAdFailed");
}

TEST_F(SimulatedPublisherSdkWithBridge, InterstitialsAreCountedWhenShown) {
    TumoSDKManager& bridge = Start();
    int completed = 0;
    // The action is static but refers to a local of this test; the fixture's destructor clears it
    // before another test can run it.
    TumoSDKManager::InterstitialCompleteAction = [&completed] { ++completed; };
    bridge.ShowInterstitial("home");
    Seconds(0.6);
    EXPECT_EQ(bridge.InterstitialTimes(), 1);
    EXPECT_EQ(completed, 1);
}

TEST_F(SimulatedPublisherSdkWithBridge, TheSdksExitQuitsTheGameAndEscapeAloneDoesNot) {
    TumoSDKManager& bridge = Start();
    Engine::InputInjector::TapKey(Engine::KeyCode::Escape);
    // The tapped key needs a frame to be handled, otherwise the check below would pass without
    // testing anything.
    Frames();
    EXPECT_FALSE(app.QuitRequested());
    bridge.GameQuit();
    EXPECT_TRUE(app.QuitRequested());
}

TEST_F(SimulatedPublisherSdkWithBridge, BannerThatFailsIsLoadedAgainTenSecondsLater) {
    SetPublisherSetting("simulatedSdk.bannerOutcome", "fails");
    TumoSDKManager& bridge = Start();
    // Begins after Start, so only loads requested from here on are counted.
    LogCapture log;
    bridge.LoadBanner();
    // Just past the ten-second wait: the log then holds the first load and one retry, while a
    // second retry would need about ten seconds more.
    Seconds(10.1);
    EXPECT_EQ(log.Count("LoadBanner!"), 2);
}

TEST_F(SimulatedPublisherSdkWithBridge, SwitchedOffTheRewardShowsTheNoAdToastAndNeverPays) {
    SetPublisherSetting("simulatedSdk.enabled", false);
    TumoSDKManager& bridge = Start();
    EXPECT_FALSE(bridge.androidClass.has_value());
    bridge.ShowReward("", [this] { ++paid; });
    // Three times the length of a simulated video, so a reward that was merely late would have
    // been paid by now.
    Seconds(3.0);
    EXPECT_EQ(Engine::Toast::Current(), "暂无广告！");
    EXPECT_EQ(paid, 0);
}

// The start-up scene brings the bridge, which stays; the game scene brings a copy of its own, on
// an object of the same name, the name the SDK sends its answers to. Stores in a temporary folder.
struct SceneCopyCase {
    const char* name;
    // When true, the video is requested in the first scene and its answer falls due after the
    // second scene has loaded.
    bool askedBeforeTheLoad;
};

void PrintTo(const SceneCopyCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class SimulatedPublisherSdkAcrossScenes : public SimulatedSdkFixture,
                                          public testing::WithParamInterface<SceneCopyCase> {
protected:
    // The steps depend on each other: storage is open and the SDK installed before the first scene
    // makes its bridge, and the frame after the load delivers the configuration. The builders pass
    // false because they run inside a scene load, where running a frame would nest one in another.
    SimulatedPublisherSdkAcrossScenes() {
        EXPECT_TRUE(Engine::Storage::Open(folder.Path()));
        Engine::SceneManager::RegisterBuilder("Test/StartUp",
                                              [this](Engine::Scene&) { CreateBridge(false); });
        Engine::SceneManager::RegisterBuilder("Test/Gameplay",
                                              [this](Engine::Scene&) { CreateBridge(false); });
        app.Scenes().SetBuildList({"Test/StartUp", "Test/Gameplay"});
        Install();
        app.Scenes().LoadSceneNow(0);
        Frames();
    }
    // This body runs before the members are destroyed, so storage is closed while its temporary
    // folder still exists.
    ~SimulatedPublisherSdkAcrossScenes() override { Engine::Storage::Close(); }

    // Goes through Instance(), so the request comes from the kept bridge even when the second
    // scene has brought its own copy.
    void AskForVideo() {
        TumoSDKManager::Instance()->ShowReward("", [this] { ++paid; });
    }

    Tests::TempDir folder;
    int paid = 0;
};

TEST_P(SimulatedPublisherSdkAcrossScenes, VideoAnswerReachesTheBridgeKeptFromTheFirstScene) {
    TumoSDKManager* bridge = TumoSDKManager::Instance();
    ASSERT_NE(bridge, nullptr);
    LogCapture log;
    if (GetParam().askedBeforeTheLoad) {
        AskForVideo();
        // Half of the 1.0 s video passes here, which leaves the answer to come after the load.
        Seconds(0.5);
    }
    app.Scenes().LoadScene("Test/Gameplay");
    Frames();
    EXPECT_EQ(TumoSDKManager::Instance(), bridge);
    if (!GetParam().askedBeforeTheLoad) {
        AskForVideo();
    }
    // Long enough for both cases: a whole video requested in the game scene, or the remaining half
    // of one requested earlier.
    Seconds(1.1);

    EXPECT_EQ(paid, 1);
    EXPECT_EQ(bridge->RewardVideoTimes(), 1);
    // The count is written to the preferences as well as held in the bridge, which is why this
    // fixture opens storage.
    EXPECT_EQ(Engine::Prefs::GetInt(TumoSDKManager::kRewardVideoTimesKey), 1);
    // Two objects have carried the name the answer is sent to; this error would mean that it went
    // to one without a handler for it.
    EXPECT_FALSE(log.Contains("has no handler", LogKind::Error));
}

INSTANTIATE_TEST_SUITE_P(SimulatedPublisherSdk, SimulatedPublisherSdkAcrossScenes,
                         testing::Values(SceneCopyCase{"AskedInTheGameScene", false},
                                         SceneCopyCase{"AskedBeforeTheLoadAnsweredAfterIt", true}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace

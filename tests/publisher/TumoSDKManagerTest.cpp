/*
 * Runs a TumoSDKManager in both directions: the game's requests go out to a recording proxy whose
 * list of calls is compared, and JSON answers come in through Answer and must run callbacks, move
 * counters or schedule work. Frames and Seconds move time forward, which is how cooldowns,
 * one-frame delays and the idle clock are checked. The reward and interstitial callbacks and the
 * idle flags are static members of the manager, so they are set through the class and not through
 * one bridge. Tests that must arrange settings, stores or the arrival of the configuration first
 * use the plain fixture and call CreateBridge themselves; the others get a finished bridge.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/InputInjector.h"
#include "engine/interop/JavaBridge.h"
#include "engine/log/LogCapture.h"
#include "engine/platform/Toast.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Storage.h"
#include "game/publisher/TumoSDKManager.h"
#include "tests/publisher/PublisherFixture.h"
#include "tests/publisher/RecordingProxy.h"
#include "tests/support/TempDir.h"

using Engine::GameObject;
using Engine::LogCapture;
using Engine::LogKind;
using Engine::Prefs;
using Engine::Ref;
using Orix::TumoSDKManager;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Creates no bridge of its own, so a test can still change a publisher setting or hold the
// configuration back before it calls CreateBridge.
class TumoSDKManagerTest : public Tests::PublisherFixture {
protected:
    // Callbacks append their name here. The list is compared as a whole, so a callback that ran
    // twice, out of order or without cause fails the test.
    std::vector<std::string> journal;
    // 2.75 is the density the proxy answers to GetDPI. It differs from the 2.0 the bridge falls
    // back to without an SDK class, so a test can tell which of the two it got.
    Tests::RecordingProxy sdk{kProxyClass, 2.75f};
};

// Bridge with the configuration downloaded (its defaults) and an SDK that writes down its calls.
class TumoSDKManagerReady : public TumoSDKManagerTest {
protected:
    // The base class is constructed first, so the proxy already exists when CreateBridge runs.
    TumoSDKManagerReady() : bridge(CreateBridge()) {}

    // Not owned by the fixture: the bridge is a component and goes away with its game object.
    TumoSDKManager& bridge;
};

// Passing false holds the configuration back. Banner, interstitial and template requests need it,
// while a reward goes through without it.
TEST_F(TumoSDKManagerTest, UntilTheConfigurationArrivesEveryRequestItGatesIsDropped) {
    TumoSDKManager& bridge = CreateBridge(false);
    bridge.LoadBanner();
    bridge.ShowInterstitial("home");
    bridge.showTemplateAd(1);
    bridge.ShowReward("", [] {});
    Frames();

    // The configuration has arrived by now and the list still holds only the reward: the earlier
    // requests were dropped, not queued for later.
    ASSERT_TRUE(bridge.adsTime.has_value());
    EXPECT_THAT(sdk.Calls(), ElementsAre("showRewardAd(\"\")"));
    // The interstitial dropped above started no cooldown, so the same request passes at once.
    bridge.ShowInterstitial("home");
    EXPECT_EQ(sdk.Count("showInterstitialAd"), 1);
}

// The lockout counts from the accepted request. The second one, at 1.0 s, is refused, and the
// third, at about 2.1 s, passes.
TEST_F(TumoSDKManagerReady, SecondRewardedRequestWithinTwoSecondsIsDroppedAndKeepsTheFirstReward) {
    EXPECT_TRUE(bridge.ShowReward("first", [this] { journal.push_back("first"); }));
    Seconds(1.0);
    EXPECT_FALSE(bridge.ShowReward("second", [this] { journal.push_back("second"); }));
    EXPECT_THAT(sdk.Calls(), ElementsAre("showRewardAd(\"first\")"));

    // The answer does not name the request it belongs to; the bridge runs whichever callback it
    // has stored. A refused request must therefore leave that callback alone, or the wrong reward
    // would be paid.
    Answer(R"({"function":"onReward"})");
    EXPECT_THAT(journal, ElementsAre("first"));

    Seconds(1.1);
    bridge.ShowReward("third", [] {});
    EXPECT_EQ(sdk.Count("showRewardAd"), 2);
}

// Accepted at 0 s, dropped at 10 s, accepted at 20.1 s. Had the dropped request restarted the 20
// seconds, they would run until 30 s and "again" would be missing.
TEST_F(TumoSDKManagerReady, InterstitialDuringItsCooldownIsDroppedAndDoesNotRestartIt) {
    // The waits below are built on this default, so a changed default stops the test here instead
    // of failing further down.
    ASSERT_EQ(bridge.adsTime->ivTime, 20);
    LogCapture log;
    bridge.ShowInterstitial("sound");
    EXPECT_EQ(log.Count("插屏"), 1);
    Seconds(10.0);
    bridge.ShowInterstitial("home");
    Seconds(10.1);
    bridge.ShowInterstitial("again");
    EXPECT_THAT(sdk.Calls(), ElementsAre("showInterstitialAd(\"sound\")", "showInterstitialAd(\"again\")"));
    // Three requests but two lines: a request dropped by the cooldown does not write this one.
    EXPECT_EQ(log.Count("插屏"), 2);
}

TEST_F(TumoSDKManagerReady, NoAdDropsBannersInterstitialsTemplatesAndFullScreenVideosButNotRewards) {
    // Templates are switched off by default. Turning them on leaves IsNoAd as the only reason for
    // them to be dropped.
    bridge.adsTime->messageAdTag = true;
    bridge.IsNoAd = true;
    LogCapture log;
    bridge.LoadBanner();
    bridge.ShowBanner("bottom");
    bridge.CloseBanner();
    bridge.ShowInterstitial("");
    bridge.ShowFullReward("");
    bridge.loadTemplateAd("feed");
    bridge.showTemplateAd(1);
    bridge.closeTemplateAd("feed");
    bridge.ShowReward("", [] {});
    // A full-screen video reaches the SDK a frame after the request, so its absence proves
    // something only once frames have passed.
    Frames();

    EXPECT_THAT(sdk.Calls(), ElementsAre("showRewardAd(\"\")"));
    // The banner calls say so even when they are dropped.
    EXPECT_EQ(log.Count("LoadBanner!"), 1);
    EXPECT_EQ(log.Count("ShowBanner!"), 1);
    EXPECT_EQ(log.Count("CloseBanner!"), 1);
}

// Two rounds with opposite settings: a kind that is let through in one is held back in the other,
// so a switch wired to the wrong kind shows up in one of the lists.
TEST_F(TumoSDKManagerReady, EachSwitchOfTheConfigurationGatesItsOwnKind) {
    bridge.adsTime->bannerTag = false;
    bridge.adsTime->messageAdTag = true;
    bridge.LoadBanner();
    bridge.ShowBanner("bottom");
    bridge.CloseBanner();
    bridge.loadTemplateAd("feed");
    bridge.showTemplateAd(2);
    bridge.closeTemplateAd("feed");
    EXPECT_THAT(sdk.Calls(),
                ElementsAre("loadTemplateAd(\"feed\")", "showTemplateAd(2)", "removeTemplateAd(\"feed\")"));

    // Empties the record so that the second list holds the second round alone.
    sdk.Clear();
    bridge.adsTime->bannerTag = true;
    bridge.adsTime->messageAdTag = false;
    // This is the first interstitial request of the test, so no cooldown can be the reason it is
    // missing; only ivTag can.
    bridge.adsTime->ivTag = false;
    bridge.LoadBanner();
    bridge.ShowBanner("bottom");
    bridge.CloseBanner();
    bridge.showTemplateAd(2);
    bridge.ShowInterstitial("home");
    // Loading and closing a banner pass an empty string to the SDK; only showing one passes on the
    // caller's argument.
    EXPECT_THAT(sdk.Calls(),
                ElementsAre("loadBannerAd(\"\")", "showBannerAd(\"bottom\")", "closeBannerAd(\"\")"));
}

TEST_F(TumoSDKManagerReady, TemplateAdvertisementIsDroppedWhileMessageAdTagIsOff) {
    // Relies on the default: the switch is off without the test touching it.
    ASSERT_FALSE(bridge.adsTime->messageAdTag);
    LogCapture log;
    bridge.loadTemplateAd("feed");
    bridge.showTemplateAd(1);
    bridge.closeTemplateAd("feed");
    EXPECT_THAT(sdk.Calls(), IsEmpty());
    // Unlike the banner calls, showing and closing a template write no line when they are dropped.
    EXPECT_EQ(log.Count("showTemplateAd"), 0);
    EXPECT_EQ(log.Count("closeTemplateAd"), 0);
}

// The request is logged at once, but the SDK is called only after a frame has passed. A second
// request right after that is dropped, and one made 40.1 seconds later is accepted.
TEST_F(TumoSDKManagerReady, FullScreenVideoIsAskedForOneFrameLaterAndThenCoolsDown) {
    LogCapture log;
    bridge.ShowFullReward("pause");
    EXPECT_EQ(log.Count("全屏视频"), 1);
    EXPECT_THAT(sdk.Calls(), IsEmpty());
    Frames();
    // The SDK gets "2" here, not the "pause" the caller passed.
    EXPECT_THAT(sdk.Calls(), ElementsAre("fullRewardAd(\"2\")"));

    bridge.ShowFullReward("pause");
    Frames();
    EXPECT_EQ(sdk.Count("fullRewardAd"), 1);
    Seconds(40.1);
    bridge.ShowFullReward("pause");
    Frames();
    EXPECT_EQ(sdk.Count("fullRewardAd"), 2);

    // The switch is read when the frame has passed, not when asked.
    Seconds(40.1);
    bridge.ShowFullReward("pause");
    bridge.adsTime->FullAdTag = false;
    Frames();
    // The wait before this request had already ended the cooldown, so the switch alone accounts
    // for the count staying at 2.
    EXPECT_EQ(sdk.Count("fullRewardAd"), 2);
}

// Calls 1 to 3 ask for an interstitial, call 4 for a full-screen video, and call 5 starts the
// round again: four interstitials in all, and a counter of 1.
TEST_F(TumoSDKManagerReady, EveryFourthCallForAnInterstitialOrFullVideoAsksForAFullScreenVideo) {
    // The calls are only frames apart, so with the default cooldown of 20 seconds the
    // interstitials after the first would be dropped.
    bridge.adsTime->ivTime = 0;
    for (int call = 0; call < 5; ++call) {
        bridge.showInterstitcalAdAndFullAd();
        // Gives the delayed video its frame before the next call. Without it the video could land
        // behind the fifth call instead of at index 3.
        Frames();
    }
    EXPECT_EQ(sdk.Count("showInterstitialAd"), 4);
    EXPECT_THAT(sdk.Calls()[3], "fullRewardAd(\"2\")");
    EXPECT_EQ(bridge.countIndex, 1);
}

// The whole list is compared, so order counts as well as arguments. GetDPI is recorded like the
// others even though it also returns a value.
TEST_F(TumoSDKManagerReady, DeviceCallsReachTheSdkWithTheirArguments) {
    bridge.GameQuit();
    bridge.Permissions();
    bridge.Login();
    EXPECT_FLOAT_EQ(bridge.GetDPI(), 2.75f);
    bridge.GDTJudgingUser("Li Lei", "secret-code");
    bridge.GDTJudgeUserStatus();
    bridge.GDTLogAction("register");
    EXPECT_THAT(sdk.Calls(), ElementsAre("exitGame()", "Permissions()", "Login()", "GetDPI()",
                                         "GDTJudgingUser(\"Li Lei\", \"secret-code\")",
                                         "GDTJudgeUserStatus()", "GDTLogAction(\"register\")"));
}

TEST_F(TumoSDKManagerReady, EscapeOnTheDesktopDoesNotQuitThroughTheSdk) {
    Engine::InputInjector::TapKey(Engine::KeyCode::Escape);
    Frames(2);
    // Both ways out are checked: the SDK's exitGame here and the application's own quit request
    // below.
    EXPECT_THAT(sdk.Calls(), IsEmpty());
    EXPECT_FALSE(app.QuitRequested());
}

TEST_F(TumoSDKManagerTest, WithoutTheSdkClassCallsAreSkippedAndARewardShowsTheNoAdToast) {
    // Must come before CreateBridge, because the bridge has settled whether it has an SDK class by
    // the time that call returns.
    SetPublisherSetting("proxyClass", "test.publisher.Missing");
    TumoSDKManager& bridge = CreateBridge();
    EXPECT_FALSE(bridge.androidClass.has_value());
    bool rewarded = false;
    EXPECT_FALSE(bridge.ShowReward("", [&rewarded] { rewarded = true; }));
    bridge.ShowInterstitial("");
    bridge.LoadBanner();
    // The fallback density; the proxy's own 2.75 would mean the call had found its way to it.
    EXPECT_FLOAT_EQ(bridge.GetDPI(), 2.0f);
    // The toast is not shown inside ShowReward but after a frame, so at this point there must be
    // none.
    EXPECT_FALSE(Engine::Toast::Current().has_value());
    Frames();

    EXPECT_EQ(Engine::Toast::Current(), "暂无广告！");
    EXPECT_THAT(sdk.Calls(), IsEmpty());
    // The stored reward has been cleared without being run, so a later answer cannot pay for a
    // video that was never shown.
    EXPECT_FALSE(TumoSDKManager::RewardAction);
    EXPECT_FALSE(rewarded);
    // The lockout runs as for any request.
    EXPECT_TRUE(bridge.showRewardAdCd);
}

// One answer of the SDK with everything it must leave behind.
struct AnswerCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    const char* function;
    // The journal entries expected, in the order the callbacks run.
    std::vector<std::string> ran;
    // Counter values after this single answer, counted from zero.
    int rewardVideos;
    int interstitials;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AnswerCase. Failures then print the case's name instead of its bytes.
void PrintTo(const AnswerCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class TumoSDKManagerAnswers : public TumoSDKManagerReady, public testing::WithParamInterface<AnswerCase> {};

// All four callbacks are set in every case, so one that runs when it should not appears in the
// journal too.
TEST_P(TumoSDKManagerAnswers, RunTheirCallbacksAndCountWhatWasShown) {
    TumoSDKManager::RewardAction = [this] { journal.push_back("reward"); };
    TumoSDKManager::InterstitialSuccessAction = [this](bool shown) {
        journal.push_back(shown ? "interstitial shown" : "interstitial not shown");
    };
    TumoSDKManager::InterstitialFailAction = [this] { journal.push_back("interstitial failed"); };
    TumoSDKManager::InterstitialCompleteAction = [this] { journal.push_back("interstitial complete"); };
    LogCapture log;
    // The text is kept because the log check below looks for the same answer word for word.
    const std::string text = std::string(R"({"function":")") + GetParam().function +
                             R"(","message":"","position":"p","callbackObj":2})";
    Answer(text);

    // Comparing the vectors also fixes the order: the success or fail callback comes before the
    // complete callback.
    EXPECT_EQ(journal, GetParam().ran);
    EXPECT_EQ(bridge.RewardVideoTimes(), GetParam().rewardVideos);
    // The number in the bridge and the one in the preferences are checked separately, so a count
    // that was raised but not written would be noticed.
    EXPECT_EQ(Prefs::GetInt(TumoSDKManager::kRewardVideoTimesKey), GetParam().rewardVideos);
    EXPECT_EQ(bridge.InterstitialTimes(), GetParam().interstitials);
    EXPECT_EQ(Prefs::GetInt(TumoSDKManager::kInterstitialTimesKey), GetParam().interstitials);
    ASSERT_TRUE(bridge.message.has_value());
    EXPECT_EQ(bridge.message->function, GetParam().function);
    EXPECT_EQ(bridge.message->position, "p");
    EXPECT_EQ(log.Count("NativeCallBack:" + text), 1);
    EXPECT_EQ(log.ErrorCount(), 0);
}

// The function names are the strings the bridge reacts to, spelling included, so keep them as they
// stand. onAdFailed runs the reward but leaves the video counter at 0, and onAdSuccess only
// becomes the last message.
INSTANTIATE_TEST_SUITE_P(
    TumoSDKManager, TumoSDKManagerAnswers,
    testing::Values(AnswerCase{"Watched", "onReward", {"reward"}, 1, 0},
                    AnswerCase{"FailedPaysLikeWatchedButIsNotCounted", "onAdFailed", {"reward"}, 0, 0},
                    AnswerCase{"Shown", "onAdSuccess", {}, 0, 0},
                    AnswerCase{"InterstitialShown",
                               "onIntertstialSuccess",
                               {"interstitial shown", "interstitial complete"},
                               0,
                               1},
                    AnswerCase{"InterstitialFailed",
                               "onIntertstialFail",
                               {"interstitial failed", "interstitial complete"},
                               0,
                               0},
                    AnswerCase{"UnknownChangesOnlyTheLastMessage", "onSomethingElse", {}, 0, 0}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The first answer uses the reward up, so the second finds nothing to run. onAdFailed adds nothing
// to the counter, which stays at 1.
TEST_F(TumoSDKManagerReady, PendingRewardRunsOnceAndNeverForAnOwnerThatIsGone) {
    int paid = 0;
    TumoSDKManager::RewardAction = [&paid] { ++paid; };
    Answer(R"({"function":"onReward"})");
    Answer(R"({"function":"onAdFailed"})");
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(bridge.RewardVideoTimes(), 1);

    GameObject& panel = GameObject::Create("panel");
    // AdCallback ties the function to the panel: once the panel is destroyed, an answer no longer
    // runs it.
    TumoSDKManager::RewardAction = Orix::AdCallback(&panel, [&paid] { ++paid; });
    Engine::Object::Destroy(&panel);
    // Lets the destruction take effect before the answer arrives.
    Frames();
    Answer(R"({"function":"onReward"})");
    EXPECT_EQ(paid, 1);
    // The reward was skipped but the video was watched, so the counter still moves from 1 to 2.
    EXPECT_EQ(bridge.RewardVideoTimes(), 2);
}

// The bridge catches what the callback throws and logs its text as an error. Counting the video
// must not depend on the callback returning normally.
TEST_F(TumoSDKManagerReady, FailingRewardIsLoggedAndTheVideoStillCounts) {
    TumoSDKManager::RewardAction = [] { throw std::runtime_error("panel is broken"); };
    LogCapture log;
    Answer(R"({"function":"onReward"})");
    EXPECT_TRUE(log.Contains("panel is broken", LogKind::Error));
    EXPECT_EQ(bridge.RewardVideoTimes(), 1);
}

TEST_F(TumoSDKManagerReady, AnswerThatIsNotJsonIsLoggedAndChangesNothing) {
    // Sets a known last message, so that the check at the end can tell whether the unreadable
    // answer replaced it.
    Answer(R"({"function":"onAdSuccess"})");
    int paid = 0;
    TumoSDKManager::RewardAction = [&paid] { ++paid; };
    LogCapture log;
    Answer("onReward");
    // Only the size is logged, 8 bytes for "onReward". Text that cannot be parsed cannot be
    // searched for identifiers either, so it stays out of the log.
    EXPECT_TRUE(log.Contains("NativeCallBack: an answer that is no JSON object (8 bytes)", LogKind::Error));
    EXPECT_FALSE(log.Contains("NativeCallBack:onReward"));
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(bridge.message->function, "onAdSuccess");
}

// Brackets the delay: nothing after 9.9 seconds, one load after 10.1.
TEST_F(TumoSDKManagerReady, BannerIsLoadedAgainTenSecondsAfterTheSdkAsks) {
    Answer(R"({"function":"ReCallBanner","callbackObj":0})");
    Seconds(9.9);
    EXPECT_EQ(sdk.Count("loadBannerAd"), 0);
    Seconds(0.2);
    EXPECT_THAT(sdk.Calls(), ElementsAre("loadBannerAd(\"\")"));
}

// While a reload is waiting, further requests add no second one.
TEST_F(TumoSDKManagerReady, AThousandBannerRequestsMakeOneBannerLoad) {
    for (int i = 0; i < 1000; ++i) {
        // Sent straight through the Java bridge, so all thousand are under way before the test
        // lets a frame pass.
        Engine::JavaBridge::SendMessage(kBridgeObject, "AndroidCallGame", R"({"function":"ReCallBanner"})");
    }
    Frames();
    Seconds(10.1);
    EXPECT_EQ(sdk.Count("loadBannerAd"), 1);
    // Once the reload has run, a new request must be able to schedule another; a marker left set
    // would block banners from here on.
    Answer(R"({"function":"ReCallBanner"})");
    Seconds(10.1);
    EXPECT_EQ(sdk.Count("loadBannerAd"), 2);
}

// The callback runs once for the first answer. For the second it runs with the record, throws, and
// is called again with an empty optional, which makes three calls for two answers.
TEST_F(TumoSDKManagerReady, UserStatusReachesItsCallbackAndAFailingCallbackIsCalledAgainWithoutARecord) {
    std::vector<std::optional<Orix::UserStatusMsg>> received;
    bridge.userStatusCallback = [&received](const std::optional<Orix::UserStatusMsg>& status) {
        // Stored before the throw, so that the failing call is counted as well.
        received.push_back(status);
        if (received.size() == 2) {
            throw std::runtime_error("status panel failed");
        }
    };
    LogCapture log;
    // The message is a JSON document inside a JSON string, hence the escaped quotes. The bridge
    // parses twice: first the answer, then its message.
    const char* inner =
        R"({\"status\":1,\"instructions\":[{\"type\":2,\"title\":\"休息\",\"login_time\":5}]})";
    Answer(std::string(R"({"function":"onUserStatusResponse","message":")") + inner + "\"}");
    ASSERT_EQ(received.size(), 1u);
    ASSERT_TRUE(received[0].has_value());
    EXPECT_EQ(received[0]->status, 1);
    ASSERT_EQ(received[0]->instructions.size(), 1u);
    EXPECT_EQ(received[0]->instructions[0].title, "休息");
    EXPECT_EQ(received[0]->instructions[0].login_time, 5);
    // The log shows the inner document with its escapes already removed.
    EXPECT_TRUE(log.Contains(R"(onUserStatusResponse:{"status":1,)"));

    Answer(std::string(R"({"function":"onUserStatusResponse","message":")") + inner + "\"}");
    ASSERT_EQ(received.size(), 3u);
    EXPECT_FALSE(received[2].has_value());
    EXPECT_TRUE(log.Contains("status panel failed", LogKind::Error));
}

// A readable answer hands over its own result and text; one whose message is not JSON is reported
// to the callback as -999 with a fixed text, so the caller hears back either way.
TEST_F(TumoSDKManagerReady, IdentityAnswerReachesItsCallbackWithoutTheIdentifiersInTheLog) {
    std::vector<std::pair<int, std::string>> received;
    bridge.userIndentificationCallback = [&received](int result, const std::string& msg) {
        received.emplace_back(result, msg);
    };
    LogCapture log;
    Answer(
        R"({"function":"onUserIndentificationResponse","message":"{\"msg\":\"认证成功\",\"result\":0,\"unionid\":\"U-778\",\"certification\":\"C-990\"}"})");
    Answer(R"({"function":"onUserIndentificationResponse","message":"not json"})");

    EXPECT_THAT(received, ElementsAre(std::pair<int, std::string>{0, "认证成功"},
                                      std::pair<int, std::string>{-999, "返回数据错误"}));
    EXPECT_TRUE(log.Contains("onUserIndentificationResponse:"));
    // Looks through every entry, because the general line written for each answer could give the
    // identifiers away just as well as the line for this one.
    for (const Engine::LogEntry& entry : log.Entries()) {
        EXPECT_EQ(entry.text.find("U-778"), std::string::npos) << entry.text;
        EXPECT_EQ(entry.text.find("C-990"), std::string::npos) << entry.text;
    }
}

// However an answer is malformed, the player's identity never reaches the log: not in the raw
// text, not nested deeper, not in a parse error's excerpt.
TEST_F(TumoSDKManagerReady, MalformedAnswersNeverLogTheIdentity) {
    // The callback does nothing, since only the log matters here.
    bridge.userIndentificationCallback = [](int, const std::string&) {};
    const char* answers[] = {
        // unreadable: the outer document ends early
        R"({"function":"onUserIndentificationResponse","message":"{\"unionid\":\"U-778\"}")",
        // `function` twice: the later one wins and names another answer
        R"({"function":"onUserIndentificationResponse","function":"onReward","message":"{\"unionid\":\"U-778\"}"})",
        // the identifiers one level down
        R"({"function":"onUserIndentificationResponse","message":"{\"data\":{\"unionid\":\"U-778\",\"certification\":\"C-990\"}}"})",
        // the inner document cannot be parsed: its error would quote it
        R"({"function":"onUserIndentificationResponse","message":"{\"unionid\":\"U-778\",\"certification\":"})",
        // another answer carrying them, in a list
        R"({"function":"onUserStatusResponse","message":"[{\"unionid\":\"U-778\"}]"})",
        // the outer document is the identity itself
        R"({"unionid":"U-778","certification":"C-990"})"};
    for (const char* answer : answers) {
        // A new capture for each answer, so that the entries checked below belong to that answer.
        LogCapture log;
        Answer(answer);
        // Without an entry the loop below would pass without checking anything, so each answer
        // must leave some trace.
        EXPECT_FALSE(log.Entries().empty()) << answer;
        for (const Engine::LogEntry& entry : log.Entries()) {
            EXPECT_EQ(entry.text.find("U-778"), std::string::npos) << entry.text;
            EXPECT_EQ(entry.text.find("C-990"), std::string::npos) << entry.text;
        }
    }
}

// The first call gets the real result, 1, and throws; the bridge then calls once more with -999.
// The list holds exactly two results, so there is no further retry.
TEST_F(TumoSDKManagerReady, FailingIdentityCallbackIsCalledAgainWithTheErrorResult) {
    std::vector<int> results;
    bridge.userIndentificationCallback = [&results](int result, const std::string&) {
        results.push_back(result);
        if (results.size() == 1) {
            throw std::runtime_error("identity panel failed");
        }
    };
    Answer(R"({"function":"onUserIndentificationResponse","message":"{\"result\":1}"})");
    EXPECT_THAT(results, ElementsAre(1, -999));
}

// The bridge's own tick advances the idle clock while isCanShow holds; ships call StartTime too.
class TumoSDKManagerIdleClock : public TumoSDKManagerReady {
protected:
    // The flags are static and outlive a single bridge. GoogleTest builds a new fixture for every
    // test, so both are set afresh each time.
    TumoSDKManagerIdleClock() {
        TumoSDKManager::isCanShow = true;
        TumoSDKManager::isStart = true;
    }
};

// The limit is inclusive: 34.5 seconds is too early, exactly 35.0 is due.
TEST_F(TumoSDKManagerIdleClock, FightOfferIsDueAfter35SecondsWithoutActivity) {
    Seconds(34.5);
    EXPECT_NEAR(bridge.cutime, 34.5f, 0.01f);
    EXPECT_FALSE(bridge.StartTime());
    Seconds(0.5);
    EXPECT_FLOAT_EQ(bridge.cutime, 35.0f);
    EXPECT_TRUE(bridge.StartTime());
    // Asking does not move or reset the clock, so callers may ask as often as they like.
    EXPECT_FLOAT_EQ(bridge.cutime, 35.0f);
}

TEST_F(TumoSDKManagerIdleClock, ActivityResetsTheClock) {
    Seconds(30.0);
    // Despite its name, setting this flag reports activity: the next frame zeroes the clock and
    // clears the flag again.
    TumoSDKManager::isNoTouch = true;
    Frames();
    EXPECT_FLOAT_EQ(bridge.cutime, 0.0f);
    EXPECT_FALSE(TumoSDKManager::isNoTouch);
    Seconds(30.0);
    // 30 seconds before the reset and 30 after it would make 60, well past the limit; false shows
    // that only the second stretch counts.
    EXPECT_FALSE(bridge.StartTime());
    Seconds(5.0);
    EXPECT_TRUE(bridge.StartTime());
}

// Two ways to stop the clock: the offer having been shown, which also clears isStart, and
// isCanShow being off.
TEST_F(TumoSDKManagerIdleClock, ClockStandsStillOnceTheOfferWasShownAndWhileItCannotShow) {
    Seconds(20.0);
    TumoSDKManager::isFristShow = true;
    Frames();
    EXPECT_FLOAT_EQ(bridge.cutime, 0.0f);
    EXPECT_FALSE(TumoSDKManager::isStart);

    TumoSDKManager::isFristShow = false;
    // The bridge cleared this when the offer was shown, so it must be set again before the clock
    // will run.
    TumoSDKManager::isStart = true;
    Seconds(20.0);
    TumoSDKManager::isCanShow = false;
    // Activity is handled even while the offer cannot show: the 20 seconds gathered so far are
    // dropped and the flag is cleared.
    TumoSDKManager::isNoTouch = true;
    Frames();
    EXPECT_FLOAT_EQ(bridge.cutime, 0.0f);
    EXPECT_FALSE(TumoSDKManager::isNoTouch);
    // Longer than the 35-second limit, so a clock that was still running could not be missed.
    Seconds(40.0);
    EXPECT_FLOAT_EQ(bridge.cutime, 0.0f);
}

// The length lies between 119 and 121 seconds. When it ends the timer goes back to 0, so the next
// star time starts from the beginning.
TEST_F(TumoSDKManagerReady, StarTimeEndsOnceItsLengthHasPassed) {
    bridge.GetStar = true;
    Seconds(119.0);
    EXPECT_TRUE(bridge.GetStar);
    Seconds(2.0);
    EXPECT_FALSE(bridge.GetStar);
    EXPECT_FLOAT_EQ(bridge.currenrStarTime, 0.0f);
}

TEST_F(TumoSDKManagerTest, SecondBridgeRemovesItselfAndTheFirstKeepsRunning) {
    TumoSDKManager& first = CreateBridge();
    first.ShowInterstitial("");
    auto& second = GameObject::Create("another").AddComponent<TumoSDKManager>();
    // Becomes empty when its object is destroyed, so it can still be asked afterwards, which the
    // plain reference cannot.
    const Ref<TumoSDKManager> secondRef(&second);
    Frames();
    EXPECT_EQ(TumoSDKManager::Instance(), &first);
    EXPECT_FALSE(secondRef);
    // The cooldown started before the second bridge appeared is still running, so the newcomer has
    // not reset the first one's state.
    EXPECT_TRUE(first.ShowInterstitialCd);
}

TEST_F(TumoSDKManagerTest, BridgeSurvivesSceneLoadsAndInstanceIsNullOnceItIsGone) {
    EXPECT_EQ(TumoSDKManager::Instance(), nullptr);
    TumoSDKManager& bridge = CreateBridge();
    EXPECT_EQ(TumoSDKManager::Instance(), &bridge);
    // Objects in the persistent scene are not unloaded with the others; the test checks this place
    // instead of loading a scene.
    EXPECT_EQ(&bridge.GetGameObject().GetScene(), &app.Scenes().PersistentScene());
    Engine::Object::Destroy(&bridge.GetGameObject());
    Frames();
    EXPECT_EQ(TumoSDKManager::Instance(), nullptr);
}

TEST_F(TumoSDKManagerTest, CountersAreKeptAcrossAReopenOfTheStores) {
    // Declared first, so the folder outlives everything the test opens in it.
    Tests::TempDir folder;
    ASSERT_TRUE(Engine::Storage::Open(folder.Path()));
    // Taken before the bridge exists, so that the first login can be bounded from both sides.
    const std::int64_t before = TumoSDKManager::GetTimeStamp();
    TumoSDKManager& bridge = CreateBridge();
    const int firstLogin = bridge.FirstLoginTimestamp();
    EXPECT_GE(firstLogin, before);
    EXPECT_LE(firstLogin, TumoSDKManager::GetTimeStamp());
    Answer(R"({"function":"onReward"})");
    Answer(R"({"function":"onReward"})");
    Answer(R"({"function":"onIntertstialSuccess"})");
    // The two failures must leave no trace in the counters, which should read 2 and 1.
    Answer(R"({"function":"onAdFailed"})");
    Answer(R"({"function":"onIntertstialFail"})");
    // The first bridge has to be gone before another is created, or the new one would remove
    // itself.
    Engine::Object::Destroy(&bridge.GetGameObject());
    Frames();

    // Closing and reopening the same folder means that the values read next come from what was
    // stored, not from memory.
    Engine::Storage::Close();
    ASSERT_TRUE(Engine::Storage::Open(folder.Path()));
    EXPECT_EQ(Prefs::GetInt(TumoSDKManager::kFirstLoginKey), firstLogin);
    EXPECT_EQ(Prefs::GetInt(TumoSDKManager::kRewardVideoTimesKey), 2);
    EXPECT_EQ(Prefs::GetInt(TumoSDKManager::kInterstitialTimesKey), 1);

    LogCapture log;
    TumoSDKManager& reopened = CreateBridge();
    EXPECT_EQ(reopened.FirstLoginTimestamp(), firstLogin);
    // The new bridge reports the numbers it has loaded, one line for each.
    EXPECT_EQ(log.Count("QANU_FIRSTLOGIN_TIMESTAMP:" + std::to_string(firstLogin)), 1);
    EXPECT_EQ(log.Count("QANU_INTERSTITIAL_TIMES:1"), 1);
    EXPECT_EQ(log.Count("QANU_REWARDVIDEO_TIMES:2"), 1);
    Answer(R"({"function":"onReward"})");
    // Counting goes on from the stored 2 instead of starting again at 1.
    EXPECT_EQ(Prefs::GetInt(TumoSDKManager::kRewardVideoTimesKey), 3);
    // Closed while the folder is still there; it goes away at the end of the test.
    Engine::Storage::Close();
}

}  // namespace

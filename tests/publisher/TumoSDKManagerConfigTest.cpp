/*
 * Serves advertisement configurations from a local HTTP server and checks which values the bridge
 * ends up with and which calls it then lets through to a recording proxy. The download runs in
 * real time while frames are simulated, so each test makes the bridge, waits until something is
 * pending for the main thread and then runs the frame that delivers it. A failed download leaves
 * the defaults, and a readable one replaces only the members it gives in a usable form.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/LogCapture.h"
#include "engine/platform/MainThreadQueue.h"
#include "game/publisher/AdsTime.h"
#include "game/publisher/TumoSDKManager.h"
#include "tests/net/LoopbackServer.h"
#include "tests/publisher/PublisherFixture.h"
#include "tests/publisher/RecordingProxy.h"

using Engine::LogCapture;
using Engine::LogKind;
using Orix::AdsTime;
using Orix::TumoSDKManager;
using Tests::LoopbackServer;

namespace {

using Reply = LoopbackServer::Reply;

constexpr const char* kFullConfig =
    R"({"status":"ok","ivTime":30,"ivTag":false,"bannerTag":false,"bannerTime":25,"FullAdTag":false,)"
    R"("FullAdTime":50,"messageAdTag":true,"messageTime":7,"FeedAd":false,"FeedAdTime":15.5,"touchMiss":3})";

// Mirrors kFullConfig member by member, so the two have to change together.
AdsTime FullConfig() {
    AdsTime config;
    config.status = "ok";
    config.ivTime = 30;
    config.ivTag = false;
    config.bannerTag = false;
    config.bannerTime = 25;
    config.FullAdTag = false;
    config.FullAdTime = 50;
    config.messageAdTag = true;
    config.messageTime = 7;
    config.FeedAd = false;
    config.FeedAdTime = 15.5f;
    config.touchMiss = 3;
    return config;
}

// Cooldowns outside 0 to 3600 s and a mis-touch chance outside 0 to 100 are clamped.
AdsTime ClampedConfig() {
    // Matches the "OutOfRange" case: ivTime -5 and FullAdTime -100 become 0, FeedAdTime 1e300 and
    // bannerTime 2000000000 become 3600, and touchMiss 500 becomes 100. Members the body does not
    // name keep their defaults.
    AdsTime config;
    config.ivTime = 0;
    config.FullAdTime = 0;
    config.FeedAdTime = 3600.0f;
    config.bannerTime = 3600;
    config.touchMiss = 100;
    return config;
}

// Expected both when members are missing and when they have the wrong type, because either way the
// affected member keeps its default while the valid ones are still taken.
AdsTime PartialConfig() {
    AdsTime config;
    config.messageAdTag = true;
    config.bannerTime = 9;
    return config;
}

// Compares member by member so that a failure names the one that differs. A member added to
// AdsTime has to be added here too, or a difference in it goes unnoticed.
void ExpectSameConfig(const AdsTime& actual, const AdsTime& expected) {
    EXPECT_EQ(actual.status, expected.status);
    EXPECT_EQ(actual.ivTime, expected.ivTime);
    EXPECT_EQ(actual.ivTag, expected.ivTag);
    EXPECT_EQ(actual.bannerTag, expected.bannerTag);
    EXPECT_EQ(actual.bannerTime, expected.bannerTime);
    EXPECT_EQ(actual.FullAdTag, expected.FullAdTag);
    EXPECT_EQ(actual.FullAdTime, expected.FullAdTime);
    EXPECT_EQ(actual.messageAdTag, expected.messageAdTag);
    EXPECT_EQ(actual.messageTime, expected.messageTime);
    EXPECT_EQ(actual.FeedAd, expected.FeedAd);
    EXPECT_FLOAT_EQ(actual.FeedAdTime, expected.FeedAdTime);
    EXPECT_EQ(actual.touchMiss, expected.touchMiss);
}

// Where configUrl points: at the running server, at a port on which nothing listens, or at a
// scheme the HTTP client refuses.
enum class Address { Server, NoServer, FileAddress };

struct DownloadCase {
    const char* name;
    // Registered with the server in each case, even when the address never leads there.
    Reply reply;
    Address address;
    AdsTime expected;
    // The fragment of the error that the failure or the bad member logs; empty when nothing is wrong.
    const char* error;
};

// Prints just the name, which keeps the reply and the expected values out of failure messages.
void PrintTo(const DownloadCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

// A real HTTP server on 127.0.0.1 serves the configuration; the download gives up after 300 ms.
class ConfigFixture : public Tests::PublisherFixture {
protected:
    // Far below the five-second limit of WaitForDelivery, so a download that times out still
    // delivers its failure in time.
    ConfigFixture() { SetPublisherSetting("configTimeoutMs", 300); }

    static std::string ClosedAddress() {
        return "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/ads-config.json";
    }

    // The network runs in real time while the frames are simulated: wait for the answer to reach
    // the main thread, then run the frame that delivers it.
    static bool WaitForDelivery() {
        // Turns an answer that never comes into a failed assertion instead of a hang; the steady
        // clock is not moved by changes to the system time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Whatever is pending ends the wait, not just the configuration, so a test must have
        // nothing else queued for the main thread.
        while (Engine::MainThreadQueue::Pending() == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    LoopbackServer server;
    // Registers under the class name the settings give as proxyClass while the fixture is
    // constructed, and so before a test body makes its bridge.
    Tests::RecordingProxy sdk{kProxyClass, 2.0f};
};

class TumoSDKManagerDownload : public ConfigFixture, public testing::WithParamInterface<DownloadCase> {
protected:
    std::string ConfigUrl() const {
        switch (GetParam().address) {
            case Address::Server:
                return server.Url("/ads-config.json");
            case Address::NoServer:
                return ClosedAddress();
            case Address::FileAddress:
                return "file:///etc/passwd";
        }
        // Reached only with a value outside the enumerators; it gives every path a return.
        return "";
    }
};

TEST_P(TumoSDKManagerDownload, SetsTheSwitchesOrFallsBackToTheDefaults) {
    server.Route("/ads-config.json", GetParam().reply);
    SetPublisherSetting("configUrl", ConfigUrl());
    LogCapture log;
    TumoSDKManager& bridge = CreateBridge(false);
    // No configuration has arrived yet, so this request is dropped. The exact count after the
    // second request also shows that the dropped one is not sent later.
    bridge.ShowInterstitial("early");
    EXPECT_EQ(sdk.Count("showInterstitialAd"), 0);
    ASSERT_TRUE(WaitForDelivery());
    Frames();

    // The optional is dereferenced on the next line, so the test has to stop here when it is
    // empty.
    ASSERT_TRUE(bridge.adsTime.has_value());
    ExpectSameConfig(*bridge.adsTime, GetParam().expected);
    if (*GetParam().error == '\0') {
        EXPECT_EQ(log.ErrorCount(), 0);
    } else {
        EXPECT_TRUE(log.Contains(GetParam().error, LogKind::Error));
    }
    if (GetParam().address == Address::FileAddress) {
        EXPECT_TRUE(server.Requests().empty());
    }
    bridge.ShowInterstitial("home");
    bridge.showTemplateAd(1);
    // The switches decide whether a call reaches the SDK: with ivTag false the interstitial count
    // stays 0, with true it is 1 for the "home" request alone.
    EXPECT_EQ(sdk.Count("showInterstitialAd"), GetParam().expected.ivTag ? 1 : 0);
    EXPECT_EQ(sdk.Count("showTemplateAd"), GetParam().expected.messageAdTag ? 1 : 0);
}

// Several failing cases carry the valid kFullConfig, so only the fault under test can lead to the
// defaults: status 500, a delay of 1500 ms against the 300 ms timeout, or 5000 leading spaces
// against the limit of 4096 bytes, which JSON itself would permit. The fragments "imeout" and
// "onnect" leave out the first letter so that they match with either a capital or a small one.
INSTANTIATE_TEST_SUITE_P(
    TumoSDKManager, TumoSDKManagerDownload,
    testing::Values(
        DownloadCase{"ValidJson", Reply().Body(kFullConfig), Address::Server, FullConfig(), ""},
        DownloadCase{"MissingMembersKeepTheirDefaults",
                     Reply().Body(R"({"messageAdTag":true,"bannerTime":9})"), Address::Server,
                     PartialConfig(), ""},
        DownloadCase{"InvalidJson", Reply().Body(R"({"ivTime":30,"ivTag":fals)"), Address::Server, AdsTime(),
                     "cannot be read"},
        DownloadCase{"NotAnObject", Reply().Body("[30, false]"), Address::Server, AdsTime(),
                     "cannot be read"},
        DownloadCase{"WrongMemberTypes",
                     Reply().Body(R"({"ivTime":"30","ivTag":"false","FullAdTime":40.5,"messageAdTag":true,)"
                                  R"("bannerTime":9,"FeedAdTime":"soon"})"),
                     Address::Server, PartialConfig(), "AdsTime.ivTime"},
        DownloadCase{
            "OutOfRange",
            Reply().Body(R"({"ivTime":-5,"FullAdTime":-100,"FeedAdTime":1e300,"bannerTime":2000000000,)"
                         R"("touchMiss":500})"),
            Address::Server, ClampedConfig(), "AdsTime.ivTime is -5, below 0; 0 is used"},
        DownloadCase{"ServerError", Reply().Status(500).Body(kFullConfig), Address::Server, AdsTime(), "500"},
        DownloadCase{"Timeout", Reply().Body(kFullConfig).Delay(1500), Address::Server, AdsTime(), "imeout"},
        DownloadCase{"NoServer", Reply(), Address::NoServer, AdsTime(), "onnect"},
        DownloadCase{"BodyOverTheSizeLimit", Reply().Body(std::string(5000, ' ') + kFullConfig),
                     Address::Server, AdsTime(), "larger than the limit"},
        DownloadCase{"NotAWebAddress", Reply().Body(kFullConfig), Address::FileAddress, AdsTime(),
                     "only http and https"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Kept apart from the parameterised fixture, because TEST_F tests supply no parameter for
// GetParam() to return.
class TumoSDKManagerConfig : public ConfigFixture {};

TEST_F(TumoSDKManagerConfig, DownloadedValuesAreLoggedInOrder) {
    server.Route("/ads-config.json", Reply().Body(kFullConfig));
    SetPublisherSetting("configUrl", server.Url("/ads-config.json"));
    LogCapture log;
    CreateBridge(false);
    ASSERT_TRUE(WaitForDelivery());
    Frames();

    std::vector<std::string> lines;
    for (const Engine::LogEntry& entry : log.Entries()) {
        // The full-width colon marks the lines that report configuration values and filters out
        // other log entries.
        if (entry.text.find("：") != std::string::npos) {
            lines.push_back(entry.text);
        }
    }
    EXPECT_THAT(lines,
                testing::ElementsAre("插屏时间：30", "插屏开关：False", "Banner时间：25", "Banner开关：False",
                                     "全屏时间：50", "全屏开关：False", "信息流时间：7", "信息开关：True",
                                     "自渲染时间：15.5", "自渲染开关：False", "误触概率：3"));
    // The exact list also shows that the configuration is requested only once.
    EXPECT_THAT(server.Requests(), testing::ElementsAre("GET /ads-config.json"));
}

// A timeout of 0 would wait for a silent server for ever, and until the configuration comes
// every advertisement is dropped: the download waits at least 250 ms, then the defaults apply.
TEST_F(TumoSDKManagerConfig, ATimeoutOfZeroStillGivesUpAndTheDefaultsApply) {
    // The delayed reply holds values other than the defaults. If the timeout were not applied, it
    // would arrive after 3 s, within the five-second wait, and the comparison at the end would
    // fail.
    server.Route("/ads-config.json", Reply().Body(kFullConfig).Delay(3000));
    SetPublisherSetting("configUrl", server.Url("/ads-config.json"));
    SetPublisherSetting("configTimeoutMs", 0);
    LogCapture log;
    TumoSDKManager& bridge = CreateBridge(false);
    // Checked before a frame has run, so the correction is logged while the bridge is being made.
    EXPECT_TRUE(log.Contains("publisher.configTimeoutMs is 0, below 250; 250 is used", LogKind::Error));
    ASSERT_TRUE(WaitForDelivery());
    Frames();
    ASSERT_TRUE(bridge.adsTime.has_value());
    ExpectSameConfig(*bridge.adsTime, AdsTime());
}

TEST_F(TumoSDKManagerConfig, DefaultsComeFromTheSettingsWhenTheyNameThem) {
    Engine::JsonValue defaults = Engine::JsonValue::MakeObject();
    defaults.Set("ivTime", 45);
    defaults.Set("messageAdTag", true);
    SetPublisherSetting("configDefaults", defaults);
    // Nothing listens at this address, so the download fails and the bridge has to use the
    // defaults.
    SetPublisherSetting("configUrl", ClosedAddress());
    TumoSDKManager& bridge = CreateBridge(false);
    ASSERT_TRUE(WaitForDelivery());
    Frames();

    ASSERT_TRUE(bridge.adsTime.has_value());
    EXPECT_EQ(bridge.adsTime->ivTime, 45);
    EXPECT_TRUE(bridge.adsTime->messageAdTag);
    // The settings do not name FullAdTime, so it keeps the built-in default of 40 beside the two
    // values they override.
    EXPECT_EQ(bridge.adsTime->FullAdTime, 40);
}

}  // namespace

/*
 * Checks the small components around the bridge by recording the calls that reach the SDK's proxy:
 * the banner timer and the interstitial asked for on enabling. A last test follows a toast from
 * the request to the frame that shows it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/Toast.h"
#include "engine/scene/GameObject.h"
#include "game/publisher/AdInter.h"
#include "game/publisher/CallBanner.h"
#include "game/publisher/GameTools.h"
#include "tests/publisher/PublisherFixture.h"
#include "tests/publisher/RecordingProxy.h"

using Engine::GameObject;
using testing::ElementsAre;

namespace {

class BridgeHelpers : public Tests::PublisherFixture {
protected:
    BridgeHelpers() : bridge(CreateBridge()) {}

    // Members are built in declaration order, so the proxy already exists when the bridge is
    // created; keep it first.
    Tests::RecordingProxy sdk{kProxyClass, 2.0f};
    Orix::TumoSDKManager& bridge;
};

class CallBannerTest : public BridgeHelpers {};

TEST_F(CallBannerTest, ReloadsTheBannerEverySeventyFiveSeconds) {
    bridge.isCanShowTowerPanel = true;
    auto& banner = GameObject::Create("banner").AddComponent<Orix::CallBanner>();
    Frames();
    EXPECT_FALSE(bridge.isCanShowTowerPanel);
    Seconds(74.9);
    EXPECT_EQ(sdk.Count("loadBannerAd"), 0);
    // 74.9 + 0.2 makes 75.1 s, just past the interval. The timer starts over near zero, so current
    // stays below 0.2, and the second reload is due by 150.2 s.
    Seconds(0.2);
    EXPECT_EQ(sdk.Count("loadBannerAd"), 1);
    EXPECT_LT(banner.current, 0.2f);
    Seconds(75.1);
    EXPECT_EQ(sdk.Count("loadBannerAd"), 2);

    banner.showAd();
    EXPECT_EQ(sdk.Count("showInterstitialAd"), 1);
}

class AdInterTest : public BridgeHelpers {};

TEST_F(AdInterTest, AsksForAnInterstitialEachTimeItIsEnabledWithinTheBridgesCooldown) {
    GameObject& panel = GameObject::Create("panel");
    panel.AddComponent<Voral::Ads::AdInter>();
    panel.SetActive(false);
    panel.SetActive(true);
    // Adding the component and enabling the panel again fall in the same moment, yet one call goes
    // out; after 20.1 s enabling gets through again.
    EXPECT_EQ(sdk.Count("showInterstitialAd"), 1);
    Seconds(20.1);
    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_THAT(sdk.Calls(), ElementsAre("showInterstitialAd(\"\")", "showInterstitialAd(\"\")"));
}

class GameToolsTest : public Tests::PublisherFixture {};

TEST_F(GameToolsTest, ToastIsShownFromTheUiThreadAtTheNextFrame) {
    Orix::GameTools::AndroidToast("网络错误");
    EXPECT_FALSE(Engine::Toast::Current().has_value());
    Frames();
    EXPECT_EQ(Engine::Toast::Current(), "网络错误");
}

}  // namespace

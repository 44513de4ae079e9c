/*
 * Shows simulated ads through the same Java proxy class the game calls, and checks that the
 * overlay panel follows the ad: it appears with it, and goes when the ad is closed or runs out.
 */
#include <gtest/gtest.h>

#include "app/AdOverlay.h"
#include "engine/interop/JavaClass.h"
#include "engine/publisher/SimulatedPublisherSdk.h"
#include "engine/settings/Settings.h"
#include "tests/publisher/PublisherFixture.h"

using Engine::Overlay;
using Engine::SimulatedPublisherSdk;

namespace {

class AdOverlay : public Tests::PublisherFixture {
protected:
    AdOverlay() {
        SimulatedPublisherSdk::Install(SimulatedPublisherSdk::OptionsFrom(Engine::Settings::Current()));
        Tilefleet::AdOverlay::Install();
    }
    // The source is static and outlives the fixture, so it is taken out before the next test.
    ~AdOverlay() override { Overlay::SetSource(nullptr); }

    void Show(const char* method, const char* placement) {
        Engine::JavaClass::Find(kProxyClass).value().CallStatic(method, {std::string(placement)});
    }
};

TEST_F(AdOverlay, ShowsTheAdOnScreenWithItsCountdownAndClosesItAtOnce) {
    EXPECT_FALSE(Overlay::Current().has_value());
    Show("showRewardAd", "revive");

    const std::optional<Engine::OverlayPanel> panel = Overlay::Current();
    ASSERT_TRUE(panel.has_value());
    EXPECT_EQ(panel->title, "Rewarded video");
    EXPECT_NE(panel->text.find("revive"), std::string::npos);
    EXPECT_NE(panel->text.find("ends in 1 s"), std::string::npos);
    EXPECT_TRUE(panel->CanClose());

    EXPECT_TRUE(Overlay::PressClose());
    // Closing the panel ends the ad in the SDK too, not just its picture.
    EXPECT_FALSE(SimulatedPublisherSdk::CurrentAd().has_value());
    EXPECT_FALSE(Overlay::Current().has_value());
}

TEST_F(AdOverlay, GoesAwayWhenTheAdEndsByItself) {
    Show("showRewardAd", "coins");
    ASSERT_TRUE(Overlay::Current().has_value());
    // The countdown starts at one second, so this is just past its end.
    Seconds(1.1);
    EXPECT_FALSE(Overlay::Current().has_value());
}

}  // namespace

/*
 * Checks the stored no-ads state and that restoring the purchase reloads the scene once. The
 * fixture's scene builder counts how often the shop scene is built, which makes a reload visible.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "game/publisher/NoAdsButtonAnalytics.h"

using Engine::GameObject;
using Engine::Prefs;
using Voral::Ads::NoAdsButtonAnalytics;

namespace {

class NoAdsButtonAnalyticsTest : public testing::Test {
protected:
    NoAdsButtonAnalyticsTest() {
        Engine::SceneManager::RegisterBuilder("Test/NoAdsShop", [this](Engine::Scene&) {
            ++builds;
            GameObject::Create("shop").AddComponent<NoAdsButtonAnalytics>();
        });
        // The shop has index 1, so the load below builds it and every test starts with builds at
        // 1.
        app.Scenes().SetBuildList({"Test/Other", "Test/NoAdsShop"});
        Engine::SceneManager::RegisterBuilder("Test/Other", [](Engine::Scene&) {});
        app.Scenes().LoadSceneNow(1);
    }

    NoAdsButtonAnalytics& Shop() const { return *GameObject::FindObjectOfType<NoAdsButtonAnalytics>(); }

    int builds = 0;
    Engine::Application app;
};

TEST_F(NoAdsButtonAnalyticsTest, StateIsOnExactlyWhenTheKeyHoldsOne) {
    EXPECT_FALSE(NoAdsButtonAnalytics::NoAdsStatus());
    // Only the exact value 1 switches it on; other non-zero numbers do not.
    for (const auto& [value, on] :
         {std::pair{0, false}, std::pair{1, true}, std::pair{2, false}, std::pair{-1, false}}) {
        Prefs::SetInt("NoAds", value);
        EXPECT_EQ(NoAdsButtonAnalytics::NoAdsStatus(), on) << value;
    }
}

TEST_F(NoAdsButtonAnalyticsTest, RestoreReloadsTheSceneOnlyTheFirstTime) {
    Shop().TryCallReceipt();
    app.RunFrames(1);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(Prefs::GetInt("NoAds"), 1);
    EXPECT_EQ(Prefs::GetInt("FIRST_BUY_NOADS"), 1);

    Prefs::SetInt("NoAds", 0);
    // FIRST_BUY_NOADS is still 1, so the state is written again without a third build. The shop is
    // looked up anew, since the reload replaced the earlier one.
    Shop().Restore();
    app.RunFrames(1);
    EXPECT_EQ(builds, 2);
    EXPECT_TRUE(NoAdsButtonAnalytics::NoAdsStatus());
}

}  // namespace

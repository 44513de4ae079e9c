/*
 * Connects the two callback lists with the bridge's single reward action. ShowRewardAd settles the
 * lists according to whether the bridge accepted the request, and VideoEnded later runs them
 * through CallToCloseAd.
 */
#include "game/publisher/AdvertManager.h"

#include "engine/log/Log.h"
#include "engine/settings/Settings.h"
#include "game/publisher/TumoSDKManager.h"

namespace Voral::Ads {

namespace {
// The one reward action the facade hands the bridge, whatever the request.
void VideoEnded() {
    AdvertManager::CallToCloseAd();
}
}  // namespace

std::string AdvertManager::RewardedAdID() {
    return Engine::Settings::Current().GetString("publisher.advertManager.rewardedAdId");
}

std::string AdvertManager::InterstitialAdID() {
    return Engine::Settings::Current().GetString("publisher.advertManager.interstitialAdId");
}

std::string AdvertManager::AdStatus(std::string_view) {
    return "notwork";
}

bool AdvertManager::ShowRewardAd(std::string_view) {
    Orix::TumoSDKManager* bridge = Orix::TumoSDKManager::Instance();
    if (bridge == nullptr) {
        Engine::Log::Error("AdvertManager: no TumoSDKManager in the scene; the rewarded video is not shown");
    }
    // A missing bridge counts as a refusal, so it takes the same path that drops the new
    // callbacks.
    const bool shown = bridge != nullptr && bridge->ShowReward("", &VideoEnded);
    if (shown) {
        // Both lists are claimed together, so a later refused request falls back to exactly these
        // callbacks.
        OnClose.Claim();
        OnReward.Claim();
    } else {
        OnClose.DropUnclaimed();
        OnReward.DropUnclaimed();
    }
    return shown;
}

void AdvertManager::CallToCloseAd() {
    // Close callbacks finish before the reward list is copied, so a reward they register still
    // runs in this round.
    OnClose.RunAndClear();
    OnReward.RunAndClear();
}

}  // namespace Voral::Ads

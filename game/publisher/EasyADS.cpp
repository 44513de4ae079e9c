/*
 * Registers a reward offer's callbacks with AdvertManager and requests the video in one call.
 */
#include "game/publisher/EasyADS.h"

#include <stdexcept>
#include <utility>

#include "game/publisher/AdvertManager.h"

namespace Voral::Ads {

bool EasyADS::CallReward(std::string_view placemant, Orix::AdCallback rewardAction, Orix::AdCallback onClose,
                         std::function<void()>) {
    // Checked before anything is registered, so a throw leaves both lists untouched.
    if (!rewardAction) {
        throw std::logic_error("EasyADS.CallReward needs a reward action");
    }
    // Registration must precede ShowRewardAd, which claims or drops whatever the lists hold at
    // that moment.
    AdvertManager::OnClose += std::move(onClose);
    AdvertManager::OnReward += std::move(rewardAction);
    return AdvertManager::ShowRewardAd(placemant);
}

void EasyADS::CallInterstitial(std::string_view, const std::function<void()>& interCloseAction) {
    if (!interCloseAction) {
        throw std::logic_error("EasyADS.CallInterstitial needs a close action");
    }
    interCloseAction();
}

}  // namespace Voral::Ads

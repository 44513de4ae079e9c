#pragma once
#include <functional>
#include <string_view>

#include "game/publisher/AdCallback.h"

namespace Voral::Ads {

// The wrapper most reward buttons use: one call registers the reward (and the close callback,
// which may be empty) with AdvertManager and asks for the video.
class EasyADS {
public:
    EasyADS() = delete;

    // `rewardAction` is required (std::logic_error otherwise); `onLoad` is not used. False when the
    // request was refused: nothing will be shown and neither callback stays registered.
    static bool CallReward(std::string_view placemant, Orix::AdCallback rewardAction,
                           Orix::AdCallback onClose = {}, std::function<void()> onLoad = nullptr);
    // Shows nothing: runs `interCloseAction` (required) before returning.
    static void CallInterstitial(std::string_view placemant, const std::function<void()>& interCloseAction);
};

}  // namespace Voral::Ads

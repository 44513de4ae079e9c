#pragma once
#include <functional>
#include <string_view>

#include "game/publisher/AdCallback.h"

namespace Voral::Ads {

// The bonus level's wrapper: asks the SDK bridge directly, leaving AdvertManager's lists alone.
class EasyADSDirect {
public:
    EasyADSDirect() = delete;

    // `onReward` becomes the bridge's pending reward; `onDeclay` is not used. False when the bridge
    // (or its absence) refused the request and nothing will be shown.
    static bool CallReward(std::string_view placement, Orix::AdCallback onReward,
                           std::function<void()> onDeclay = nullptr);
    // Not built: logs "Not implement logic!" as an error and runs `onClose`, so the caller goes on.
    static void CallInterstitial(std::string_view placement, const std::function<void()>& onClose = nullptr);
};

}  // namespace Voral::Ads

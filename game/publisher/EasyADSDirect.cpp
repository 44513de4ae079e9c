/*
 * Hands a reward callback straight to the bridge and returns its verdict, with no list to claim or
 * roll back.
 */
#include "game/publisher/EasyADSDirect.h"

#include <utility>

#include "engine/log/Log.h"
#include "game/publisher/TumoSDKManager.h"

namespace Voral::Ads {

bool EasyADSDirect::CallReward(std::string_view, Orix::AdCallback onReward, std::function<void()>) {
    Orix::TumoSDKManager* bridge = Orix::TumoSDKManager::Instance();
    if (bridge == nullptr) {
        Engine::Log::Error("EasyADSDirect: no TumoSDKManager in the scene; the rewarded video is not shown");
        return false;
    }
    return bridge->ShowReward("", std::move(onReward));
}

// The close action is optional here, unlike in EasyADS::CallInterstitial, and runs before the call
// returns.
void EasyADSDirect::CallInterstitial(std::string_view, const std::function<void()>& onClose) {
    Engine::Log::Error("Not implement logic!");
    if (onClose) {
        onClose();
    }
}

}  // namespace Voral::Ads

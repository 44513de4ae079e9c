/*
 * Counts frame time up to a limit and then asks the bridge for a new banner.
 */
#include "game/publisher/CallBanner.h"

#include "engine/time/Time.h"
#include "game/publisher/TumoSDKManager.h"

namespace Orix {

void CallBanner::Start() {
    if (TumoSDKManager* bridge = TumoSDKManager::Instance()) {
        bridge->isCanShowTowerPanel = false;
    }
}

void CallBanner::Update() {
    // Tested before adding, so the load comes on the frame after the sum reaches `time`.
    if (current >= time) {
        if (TumoSDKManager* bridge = TumoSDKManager::Instance()) {
            bridge->LoadBanner();
        }
        // Reset even without a bridge, so the next attempt waits a full period; any overshoot is
        // dropped.
        current = 0.0f;
    } else {
        current += Engine::Time::DeltaTime();
    }
}

void CallBanner::showAd() {
    if (TumoSDKManager* bridge = TumoSDKManager::Instance()) {
        bridge->ShowInterstitial("");
    }
}

}  // namespace Orix

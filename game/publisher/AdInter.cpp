/*
 * Turns each enabling of the component into one interstitial request, and does nothing when there
 * is no bridge.
 */
#include "game/publisher/AdInter.h"

#include "game/publisher/TumoSDKManager.h"

namespace Voral::Ads {

void AdInter::OnEnable() {
    if (Orix::TumoSDKManager* bridge = Orix::TumoSDKManager::Instance()) {
        bridge->ShowInterstitial("");
    }
}

}  // namespace Voral::Ads

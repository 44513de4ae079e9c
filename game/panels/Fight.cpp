/*
 * Asks the publisher bridge for an interstitial on being shown, or does nothing without a bridge.
 */
#include "game/panels/Fight.h"

#include "game/publisher/TumoSDKManager.h"

namespace Kestrow {

void Fight::OnEnable() {
    if (Orix::TumoSDKManager* bridge = Orix::TumoSDKManager::Instance()) {
        bridge->ShowInterstitial("");
    }
}

}  // namespace Kestrow

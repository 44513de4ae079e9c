/*
 * Requests an interstitial when the object is enabled, and nothing without a bridge.
 */
#include "game/panels/WinsPanels.h"

#include "game/publisher/TumoSDKManager.h"

namespace Kestrow {

void WinsPanels::OnEnable() {
    if (Orix::TumoSDKManager* bridge = Orix::TumoSDKManager::Instance()) {
        bridge->ShowInterstitial("");
    }
}

}  // namespace Kestrow

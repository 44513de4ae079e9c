/*
 * Asks the bridge, if there is one, for an interstitial whenever the screen is enabled.
 */
#include "game/panels/towerShow.h"

#include "game/publisher/TumoSDKManager.h"

namespace Kestrow {

void towerShow::OnEnable() {
    if (Orix::TumoSDKManager* bridge = Orix::TumoSDKManager::Instance()) {
        bridge->ShowInterstitial("");
    }
}

}  // namespace Kestrow

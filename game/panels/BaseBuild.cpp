/*
 * Asks the publisher bridge for the video on Start, and does nothing without a bridge.
 */
#include "game/panels/BaseBuild.h"

#include "game/publisher/TumoSDKManager.h"

namespace Kestrow {

void BaseBuild::Start() {
    if (Orix::TumoSDKManager* bridge = Orix::TumoSDKManager::Instance()) {
        bridge->ShowFullReward("");
    }
}

}  // namespace Kestrow

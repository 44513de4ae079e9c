/*
 * Requests the full-screen video when the panel is enabled, provided the bridge exists.
 */
#include "game/panels/WinPanel.h"

#include "game/publisher/TumoSDKManager.h"

namespace Kestrow {

void WinPanel::OnEnable() {
    if (Orix::TumoSDKManager* bridge = Orix::TumoSDKManager::Instance()) {
        bridge->ShowFullReward("");
    }
}

}  // namespace Kestrow

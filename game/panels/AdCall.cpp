/*
 * Counts calls from 0 and acts on the old count: 0 and 2 show nothing, 1 asks for the
 * interstitial, 3 for the full-screen video.
 */
#include "game/panels/AdCall.h"

#include "game/publisher/TumoSDKManager.h"

namespace {
constexpr int kInterstitialCall = 1;
constexpr int kFullScreenCall = 3;
constexpr const char* kPosition = "1";
}  // namespace

void AdCall::AdCallFunction() {
    const int calls = winCount;
    winCount = calls + 1;
    Orix::TumoSDKManager* bridge = Orix::TumoSDKManager::Instance();
    if (calls == kInterstitialCall && bridge != nullptr) {
        bridge->ShowInterstitial(kPosition);
    }
    if (calls == kFullScreenCall) {
        if (bridge != nullptr) {
            bridge->ShowFullReward(kPosition);
        }
        // Starts the next round of four even without a bridge, so the count stays within 0 to 3.
        winCount = 0;
    }
}

void AdCall::CallOPPO() {
    if (Orix::TumoSDKManager* bridge = Orix::TumoSDKManager::Instance()) {
        bridge->GotoOppoMsater();
    }
}

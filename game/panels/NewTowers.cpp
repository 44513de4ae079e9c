/*
 * Keeps a template advertisement up for as long as the offer is shown, opening and closing it
 * through the publisher bridge when there is one.
 */
#include "game/panels/NewTowers.h"

#include "game/publisher/TumoSDKManager.h"

namespace Kestrow {

namespace {
constexpr int kTemplatePosition = 1;
}  // namespace

void NewTowers::OnEnable() {
    if (Orix::TumoSDKManager* bridge = Orix::TumoSDKManager::Instance()) {
        bridge->showTemplateAd(kTemplatePosition);
    }
}

void NewTowers::OnDisable() {
    if (Orix::TumoSDKManager* bridge = Orix::TumoSDKManager::Instance()) {
        bridge->closeTemplateAd("");
    }
}

}  // namespace Kestrow

/*
 * Trades the banner for a template advertisement when the offer appears and trades them back when
 * it goes, so the two calls in each handler must stay mirrored.
 */
#include "game/panels/SkinOfferpopup.h"

#include "game/publisher/TumoSDKManager.h"

namespace Kestrow {

namespace {
constexpr int kTemplatePosition = 1;
}  // namespace

void SkinOfferpopup::OnEnable() {
    if (Orix::TumoSDKManager* bridge = Orix::TumoSDKManager::Instance()) {
        bridge->showTemplateAd(kTemplatePosition);
        bridge->CloseBanner();
    }
}

void SkinOfferpopup::OnDisable() {
    if (Orix::TumoSDKManager* bridge = Orix::TumoSDKManager::Instance()) {
        bridge->closeTemplateAd("");
        bridge->ShowBanner("");
    }
}

}  // namespace Kestrow

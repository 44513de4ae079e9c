/*
 * Awake decides whether the offer still stands: with no-ads already on it hides the panel and does
 * not subscribe BuyCall, so the event pays nothing.
 */
#include "game/ui/NoAdsBuyHandler.h"

#include "engine/scene/GameObject.h"
#include "game/balance/BuildResources.h"
#include "game/balance/Money.h"
#include "game/publisher/AdvertManager.h"
#include "game/publisher/NoAdsButtonAnalytics.h"

namespace Voral::UI {

void NoAdsBuyHandler::Awake() {
    if (Ads::AdvertManager::isBuyNoAds()) {
        if (_noAdsOfferPanel) {
            _noAdsOfferPanel->SetActive(false);
        }
        return;
    }
    Ads::NoAdsButtonAnalytics::OnFirstBuyNoAds.Add(this, &NoAdsBuyHandler::BuyCall);
}

void NoAdsBuyHandler::BuyCall() {
    // The panel is optional; both rewards are paid with or without it.
    if (_noAdsOfferPanel) {
        _noAdsOfferPanel->SetActive(false);
    }
    Currency::Money::AddSoftCurrency(_goldReward);
    Currency::BuildResources::AddBuildRes(_cristalReward);
}

}  // namespace Voral::UI

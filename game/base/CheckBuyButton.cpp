/*
 * Compares balance and price on each enable; a balance equal to the price shows the buy button.
 */
#include "game/base/CheckBuyButton.h"

#include "engine/scene/GameObject.h"
#include "game/balance/BaseBuildResources.h"

void CheckBuyButton::OnEnable() {
    const bool affordable = BuildResources::BuildRes() >= _cost;
    if (buyButton) {
        buyButton->SetActive(affordable);
    }
    if (AdButton) {
        AdButton->SetActive(!affordable);
    }
}

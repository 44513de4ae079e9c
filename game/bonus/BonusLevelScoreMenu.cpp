/*
 * Works out the earnings as the soft currency at OpenMenu less that at Start, then leaves with
 * them or pays more through a rewarded video. OpenMenu has to come before OnUseBonus, which pays
 * from the figure stored there.
 */
#include "game/bonus/BonusLevelScoreMenu.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/balance/Money.h"
#include "game/publisher/AdvertManager.h"

namespace Voral::UI {

void BonusLevelScoreMenu::Start() {
    _startMoneyCount = Currency::Money::SoftCurrency();
}

void BonusLevelScoreMenu::OpenMenu() {
    _earnMoneyCount = Currency::Money::SoftCurrency() - _startMoneyCount;
    if (_menu) {
        _menu->SetActive(true);
    }
    if (_bonusMoney) {
        _bonusMoney->SetText(std::to_string(_earnMoneyCount));
    }
}

void BonusLevelScoreMenu::OnUseBonus() {
    // A second press would add its payouts to the same video's.
    if (_bonusAsked) {
        return;
    }
    // Copied into the callback, so the payout matches the panel: 40 earned is added twice more,
    // making 120.
    const int earned = _earnMoneyCount;
    Ads::AdvertManager::OnReward += Orix::AdCallback(this, [earned] {
        for (int i = 0; i < kExtraPayouts; ++i) {
            Currency::Money::AddSoftCurrency(earned);
        }
    });
    Ads::AdvertManager::OnClose += Orix::AdCallback(this, [this] { _eventToExit.Raise(); });
    _bonusAsked = Ads::AdvertManager::ShowRewardAd(kPlacement);
}

void BonusLevelScoreMenu::OnUseNextTime() {
    _eventToExit.Raise();
}

}  // namespace Voral::UI

#include "game/ui/InGameUI.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/balance/CurrencyMath.h"
#include "game/balance/Money.h"
#include "game/publisher/TumoSDKManager.h"

namespace Voral::UI {

InGameUI::InGameUI() {
    Instance = this;
}

InGameUI::~InGameUI() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void InGameUI::UpdateMoney() {
    if (MoneyText) {
        MoneyText->SetText(std::to_string(Currency::Money::SoftCurrency()));
    }
}

void InGameUI::TakeChest(int count) {
    Orix::TumoSDKManager::isNoTouch = true;
    Currency::Money::AddSoftCurrency(isMoneyBuff ? Currency::CurrencyMath::Multiply(count, isMoneyBuffCount)
                                                 : count);
    UpdateMoney();
}

}  // namespace Voral::UI

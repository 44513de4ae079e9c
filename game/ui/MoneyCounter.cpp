/*
 * Start subscribes Refresh and then calls it directly, so the text is right without waiting for a
 * first change.
 */
#include "game/ui/MoneyCounter.h"

#include "game/balance/Money.h"
#include "game/ui/InGameUI.h"

namespace Voral::UI {

void MoneyCounter::Start() {
    Currency::Money::OnMoneyChange.Add(this, &MoneyCounter::Refresh);
    Refresh();
}

void MoneyCounter::Refresh() {
    if (auto* hud = GetComponent<InGameUI>()) {
        hud->UpdateMoney();
    }
}

}  // namespace Voral::UI

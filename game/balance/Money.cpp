/*
 * Reads, writes and spends one balance that lives in Prefs, with no copy in memory; payouts and
 * purchases both go through SetSoftCurrency, so listeners of the event hear of either.
 */
#include "game/balance/Money.h"

#include <stdexcept>

#include "engine/storage/Prefs.h"
#include "game/balance/CurrencyMath.h"

namespace Voral::Currency {

int Money::SoftCurrency() {
    return Engine::Prefs::GetInt(kKey, 0);
}

void Money::SetSoftCurrency(int value) {
    Engine::Prefs::SetInt(kKey, value);
    OnMoneyChange.Raise();
}

void Money::AddSoftCurrency(int amount) {
    SetSoftCurrency(CurrencyMath::Add(SoftCurrency(), amount));
}

bool Money::isEnoughMoney(int moneyCount) {
    return SoftCurrency() >= moneyCount;
}

bool Money::TryBuyForMoney(int moneyCount) {
    // A negative price would be a gift, and could overflow the balance.
    if (moneyCount < 0) {
        throw std::logic_error("Money.TryBuyForMoney: a price cannot be negative");
    }
    const int balance = SoftCurrency();
    if (balance < moneyCount) {
        return false;
    }
    // Here 0 <= moneyCount <= balance, so 50 minus 30 leaves 20 and the subtraction can neither
    // overflow nor go negative.
    SetSoftCurrency(balance - moneyCount);
    return true;
}

}  // namespace Voral::Currency

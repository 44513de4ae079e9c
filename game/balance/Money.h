#pragma once
#include "engine/events/Event.h"

namespace Voral::Currency {

// The soft currency: one balance under "Money" in Prefs, 0 when absent. Every read goes to the
// store and every write is seen by every reader at once. A written balance is stored as it is;
// a payout added through AddSoftCurrency stops at the edge of the int range.
class Money {
public:
    static constexpr const char* kKey = "Money";

    Money() = delete;

    static int SoftCurrency();
    // Writes the balance, then raises OnMoneyChange.
    static void SetSoftCurrency(int value);
    // Pays `amount` onto the balance (one write, one event), stopping at the largest int.
    static void AddSoftCurrency(int amount);
    static bool isEnoughMoney(int moneyCount);
    // Pays `moneyCount` when the balance allows it (one write, one event); false, changing
    // nothing, when it does not. A negative price is a programmer error (std::logic_error).
    static bool TryBuyForMoney(int moneyCount);

    static inline Engine::Event<> OnMoneyChange;
};

}  // namespace Voral::Currency

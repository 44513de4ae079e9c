#pragma once
#include "game/balance/unlockables/Unlocker.h"

namespace Voral::Balance::Unlockables {

// Sells unlocks from a purse of money: an unlockable with a money cost is unlocked when the purse
// holds more than the cost, and the cost is taken from the purse.
class MoneyUnlocker final : public Unlocker {
public:
    // An unlockable that can be bought.
    class IMoneyUnlocable {
    public:
        virtual ~IMoneyUnlocable() = default;
        virtual int MoneyUnlockCost() const = 0;
    };

    explicit MoneyUnlocker(int availableMoney) : AvailableMoney(availableMoney) {}

    // False for an unlockable without a money cost, and unless the money exceeds the cost (the
    // money may not reach zero); else pays the cost.
    bool CheckUnlockPossibility(const IUnlockParams& unlockParams) override;

    int AvailableMoney;
};

}  // namespace Voral::Balance::Unlockables

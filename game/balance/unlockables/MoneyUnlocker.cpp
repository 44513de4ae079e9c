/*
 * Finds the price by a dynamic cast from the unlock parameters; a purse of 10 buys at 9, leaving
 * 1, but not at 10.
 */
#include "game/balance/unlockables/MoneyUnlocker.h"

namespace Voral::Balance::Unlockables {

bool MoneyUnlocker::CheckUnlockPossibility(const IUnlockParams& unlockParams) {
    const auto* priced = dynamic_cast<const IMoneyUnlocable*>(&unlockParams);
    if (priced == nullptr || AvailableMoney <= priced->MoneyUnlockCost()) {
        return false;
    }
    AvailableMoney -= priced->MoneyUnlockCost();
    return true;
}

}  // namespace Voral::Balance::Unlockables

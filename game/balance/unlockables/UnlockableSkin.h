#pragma once
#include <string>

#include "game/balance/unlockables/MoneyUnlocker.h"
#include "game/balance/unlockables/UnlockableBase.h"

namespace Voral::Balance::Unlockables {

// An authored skin that is bought with money: a material and its price.
class UnlockableSkin : public UnlockableBase, public MoneyUnlocker::IMoneyUnlocable {
public:
    explicit UnlockableSkin(std::string assetName, int unlockPrice = 1)
        : UnlockableBase(std::move(assetName)), _unlockPrice(unlockPrice) {}

    int MoneyUnlockCost() const override { return _unlockPrice; }

    // The material's name.
    std::string Skin;

private:
    int _unlockPrice;
};

}  // namespace Voral::Balance::Unlockables

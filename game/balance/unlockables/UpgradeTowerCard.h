#pragma once
#include <string>

#include "game/balance/unlockables/UnlockableBuilding.h"

namespace Voral::Balance::Unlockables {

// One page of the building card library: the info card's texts and pictures for a building and
// the parameter its upgrades raise.
struct UpgradeTowerCard {
    explicit UpgradeTowerCard(UnlockableBuilding referenceBuilding)
        : ReferenceBuilding(std::move(referenceBuilding)) {}

    UnlockableBuilding ReferenceBuilding;
    std::string Name;
    std::string Discr;
    // Image names.
    std::string ParamSprite;
    std::string TowerSprite;
    std::string ParamName;
    int value = 0;
    int upgrvalue = 0;
    std::string ParamSymbol;

    // The parameter shown for upgrade level `level`: value + level * upgrvalue in decimal, followed
    // directly by ParamSymbol ("12%").
    std::string ParamValueText(int level) const;
};

}  // namespace Voral::Balance::Unlockables

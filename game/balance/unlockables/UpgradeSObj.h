#pragma once
#include <vector>

#include "game/balance/unlockables/UnlockableBuilding.h"
#include "game/balance/unlockables/UpgradeTowerCard.h"

namespace Voral::Balance::Unlockables {

// The building card library that the large info card reads its pages from.
class UpgradeSObj {
public:
    std::vector<UpgradeTowerCard> cards;

    // The index of the first card about the same building (same identifier); throws
    // "No {0} founded in library!" with the building's display name when there is none.
    int GetIdByReference(const UnlockableBuilding& bRef) const;
};

}  // namespace Voral::Balance::Unlockables

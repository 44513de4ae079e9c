/*
 * Looks a building up in the card library by scanning it in order. Identifiers are compared, not
 * addresses, because each card holds its own copy of its building.
 */
#include "game/balance/unlockables/UpgradeSObj.h"

#include <stdexcept>
#include <string>

namespace Voral::Balance::Unlockables {

int UpgradeSObj::GetIdByReference(const UnlockableBuilding& bRef) const {
    const int id = bRef.UnicUnlockableIdentificator();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards[i].ReferenceBuilding.UnicUnlockableIdentificator() == id) {
            return static_cast<int>(i);
        }
    }
    throw std::logic_error("No " + bRef.Name() + " founded in library!");
}

}  // namespace Voral::Balance::Unlockables

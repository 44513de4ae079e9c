#include "game/balance/unlockables/UpgradeTowerCard.h"

namespace Voral::Balance::Unlockables {

std::string UpgradeTowerCard::ParamValueText(int level) const {
    // In 64 bits: authored numbers times a level cannot overflow there.
    const long long shown = static_cast<long long>(value) + static_cast<long long>(level) * upgrvalue;
    return std::to_string(shown) + ParamSymbol;
}

}  // namespace Voral::Balance::Unlockables

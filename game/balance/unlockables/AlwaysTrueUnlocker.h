#pragma once
#include "game/balance/unlockables/Unlocker.h"

namespace Voral::Balance::Unlockables {

// Agrees to every unlock: for unlocks the game grants outright.
class AlwaysTrueUnlocker final : public Unlocker {
public:
    bool CheckUnlockPossibility(const IUnlockParams& /*unlockParams*/) override { return true; }
};

}  // namespace Voral::Balance::Unlockables

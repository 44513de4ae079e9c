/*
 * Finds the required count by a dynamic cast; with 1 required, 5 passed stages agree and all 5 are
 * spent, not just 2.
 */
#include "game/balance/unlockables/PassedStagesUnlocker.h"

namespace Voral::Balance::Unlockables {

bool PassedStagesUnlocker::CheckUnlockPossibility(const IUnlockParams& unlockParams) {
    const auto* waiting = dynamic_cast<const IPassedStagesUnlockable*>(&unlockParams);
    if (waiting == nullptr || PassedStages <= waiting->RequiredPassedStageCount()) {
        return false;
    }
    PassedStages = 0;
    return true;
}

}  // namespace Voral::Balance::Unlockables

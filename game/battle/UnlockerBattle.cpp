#include "game/battle/UnlockerBattle.h"

#include "engine/log/Log.h"
#include "game/battle/BossBattleLockSpec.h"
#include "game/core/Ship.h"

namespace Voral::BossModule {

void UnlockerBattle::Unlock() {
    auto* ship = GetComponent<Core::Ship>();
    if (ship == nullptr) {
        // Misplaced content: there is nothing to unlock, and the scene goes on.
        Engine::Log::Error("UnlockerBattle found no Ship on its object");
        return;
    }
    ship->GetSystem<BossBattleLockSpec>().UnlockBattle();
}

}  // namespace Voral::BossModule

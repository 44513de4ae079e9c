#pragma once
#include "game/core/AbstractShipSystem.h"

namespace Voral::Battle {
class BattleSystem;
}

namespace Voral::BossModule {

// Keeps its own ship out of battle until unlocked: while the ship's battle system is switched
// off, touching the ship starts no battle.
class BossBattleLockSpec : public Core::AbstractShipSystem {
public:
    // Needs a battle system listed before this system, which it switches off.
    void Init(Core::SystemConsumer& ship) override;
    // Lets the ship be engaged again.
    void UnlockBattle();

private:
    // A sibling system: the ship owns both and outlives them.
    Battle::BattleSystem* _battleSystem = nullptr;
};

}  // namespace Voral::BossModule

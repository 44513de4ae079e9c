#pragma once
#include "game/core/IShipSystem.h"

namespace Voral::Battle {
class BattleSystem;
}

namespace Voral::Core {

// Told by the battle system that a battle between `self` (this ship's) and `enemy` started.
class IBattleStartReciver : public virtual IShipSystem {
public:
    virtual void BattleStart(Battle::BattleSystem& self, Battle::BattleSystem& enemy) = 0;
};

}  // namespace Voral::Core

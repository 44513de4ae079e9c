#pragma once
#include "game/core/IShipSystem.h"

namespace Voral::Battle {
class BattleSystem;
}

namespace Voral::Core {

// Told by the battle system that the battle between `self` (this ship's) and `enemy` ended.
class IBattleEndReciver : public virtual IShipSystem {
public:
    virtual void BattleEnd(Battle::BattleSystem& self, Battle::BattleSystem& enemy) = 0;
};

}  // namespace Voral::Core

#pragma once
#include <vector>

#include "game/core/IShipSystem.h"

namespace Voral::Battle {
class BattleSystem;
}

namespace Voral::Core {

// Runs a ship's side of its battles; called by its battle system with the battles under way.
class ICommander : public virtual IShipSystem {
public:
    virtual void Operate(Battle::BattleSystem& self, std::vector<Battle::BattleSystem*>& battleList) = 0;
    virtual void PreOperate(Battle::BattleSystem& self, std::vector<Battle::BattleSystem*>& battleList) = 0;
};

}  // namespace Voral::Core

#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/IShipSystem.h"

namespace Voral::Battle {
class BattleSystem;
}

namespace Voral::Core {

// Runs a ship's side of its battles; called by its battle system with the battles under way.
class ICommander : public virtual IShipSystem {
public:
    using BattleList = std::vector<Engine::Ref<Battle::BattleSystem>>;

    virtual void Operate(Battle::BattleSystem& self, BattleList& battleList) = 0;
    virtual void PreOperate(Battle::BattleSystem& self, BattleList& battleList) = 0;
};

}  // namespace Voral::Core

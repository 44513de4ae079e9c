#pragma once
#include "game/core/IShipSystem.h"

namespace Voral::Units {
class Unit;
}

namespace Voral::Core {

class Raft;

// Told by the unit system that `unit` joined the ship on `raft`.
class IUnitSystem : public virtual IShipSystem {
public:
    virtual void UnitConnect(Units::Unit& unit, Raft& raft) = 0;
};

}  // namespace Voral::Core

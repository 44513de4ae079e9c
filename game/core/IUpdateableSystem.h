#pragma once
#include "game/core/IShipSystem.h"

namespace Voral::Core {

// Called by the ship every physics step while it is enabled and its object active; systems that
// joined later run first.
class IUpdateableSystem : public virtual IShipSystem {
public:
    virtual void SystemUpdateAction() = 0;
};

}  // namespace Voral::Core

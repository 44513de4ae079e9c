#pragma once
#include "game/core/IShipSystem.h"

namespace Voral::Core {

// Told by the unit system whether a unit's attempt to board succeeded.
class IUnitConnectHandler : public virtual IShipSystem {
public:
    virtual void OnConnect() = 0;
    virtual void OnNotConnect() = 0;
};

}  // namespace Voral::Core

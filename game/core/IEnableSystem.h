#pragma once
#include "game/core/IShipSystem.h"

namespace Voral::Core {

// Told by Ship::Enable, in the order the systems joined, that the ship is live again.
class IEnableSystem : public virtual IShipSystem {
public:
    virtual void EnableShip() = 0;
};

}  // namespace Voral::Core

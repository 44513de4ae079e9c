#pragma once
#include "game/core/IShipSystem.h"

namespace Voral::Core {

// Told by Ship::Disable, in the order the systems joined, that the ship was switched off.
class IDisableSystem : public virtual IShipSystem {
public:
    virtual void DisableShip() = 0;
};

}  // namespace Voral::Core

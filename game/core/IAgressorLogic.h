#pragma once
#include "game/core/IShipSystem.h"

namespace Voral::Core {

// Marks a battle system that can start battles.
class IAgressorLogic : public virtual IShipSystem {};

}  // namespace Voral::Core

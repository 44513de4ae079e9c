#pragma once
#include "game/core/IShipSystem.h"

namespace Voral::Core {

// Draws design-time outlines; nothing in the game calls it.
class IGizmosDraw : public virtual IShipSystem {
public:
    virtual void OnGizmos() = 0;
};

}  // namespace Voral::Core

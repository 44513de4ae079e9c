#pragma once
#include "game/core/IShipSystem.h"

namespace Voral::Core {

// Something whose look the skins repaint.
class IPaintable : public virtual IShipSystem {
public:
    virtual void Paint() = 0;
};

}  // namespace Voral::Core

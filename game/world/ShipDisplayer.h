#pragma once
#include "engine/events/Event.h"

namespace Voral::Utility {

// The ships' name plates. For now only the event that asks them to drop plates of ships that are
// gone; raised when a battle ends on a ship that no longer exists.
class ShipDisplayer {
public:
    static inline Engine::Event<> OnClearCheckEvent;
};

}  // namespace Voral::Utility

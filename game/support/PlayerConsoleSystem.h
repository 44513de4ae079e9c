#pragma once
#include "game/core/AbstractShipSystem.h"

namespace Voral::Console {

// The player's ship's console commands: its health and damage and their modifiers, and whether it
// may move. Listed after the systems it reaches; the commands go with the ship.
class PlayerConsoleSystem : public Core::AbstractShipSystem {
public:
    void Init(Core::SystemConsumer& ship) override;
};

}  // namespace Voral::Console

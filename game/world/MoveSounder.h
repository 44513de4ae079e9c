#pragma once
#include "game/world/LoopSounder.h"

namespace Voral::World {

// The ship's sound under way: plays while the ship is steered.
class MoveSounder : public LoopSounder {
public:
    void StartSound() { SwitchOn(); }
    void EndSound() { SwitchOff(); }
};

}  // namespace Voral::World

#pragma once
#include "game/world/LoopSounder.h"

namespace Voral::World {

// The din of the ship's battles: plays from the moment the crews engage until the last battle ends.
class BattleSounder : public LoopSounder {
public:
    void StartBattle() { SwitchOn(); }
    void EndBattle() { SwitchOff(); }
};

}  // namespace Voral::World

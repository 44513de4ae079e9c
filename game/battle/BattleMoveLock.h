#pragma once
#include "game/core/AbstractShipSystem.h"
#include "game/core/IBattleEndReciver.h"
#include "game/core/IBattleStartReciver.h"

namespace Voral::Core {
class MovementSystem;
}

namespace Voral::Battle {

// Freezes steering while the ship fights: its own and, through the global lock, every ship's,
// until its last battle ends.
class BattleMoveLock : public Core::AbstractShipSystem,
                       public Core::IBattleStartReciver,
                       public Core::IBattleEndReciver {
public:
    // Needs a movement system on the ship.
    void Init(Core::SystemConsumer& ship) override;
    void BattleStart(BattleSystem& self, BattleSystem& enemy) override;
    void BattleEnd(BattleSystem& self, BattleSystem& enemy) override;

private:
    Core::MovementSystem* _movement = nullptr;
};

}  // namespace Voral::Battle

#pragma once
#include "game/core/AbstractShipSystem.h"
#include "game/core/IBattleEndReciver.h"
#include "game/core/IDisableSystem.h"

namespace Voral::Core {
class Ship;
}

namespace Voral::World {

// Lets a ship's units go: a winner that has no battle left releases its dead, a beaten ship
// releases every unit it had. Released units no longer belong to the ship and drift like loose ones.
class DeadUnitSystem : public Core::AbstractShipSystem,
                       public Core::IDisableSystem,
                       public Core::IBattleEndReciver {
public:
    // Needs a Ship; its UnitSystem is looked up when the units are released.
    void Init(Core::SystemConsumer& ship) override;
    // Every dead unit, then every living one, is released.
    void DisableShip() override;
    // With no other battle running and the ship alive, its dead units are released and forgotten.
    // Either way the number of dead units kept is logged.
    void BattleEnd(Battle::BattleSystem& self, Battle::BattleSystem& enemy) override;

private:
    Core::Ship* _ship = nullptr;
};

}  // namespace Voral::World

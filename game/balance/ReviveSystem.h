#pragma once
#include "game/core/AbstractShipSystem.h"
#include "game/core/IEnableSystem.h"

namespace Voral::Core {
class Ship;
}

namespace Voral::Balance {

// Brings the player's ship back after a bought revival: lifts the sunk hull, and once the ship is
// live again gives it as many fresh swimmers from the running stage as it lost units. Listed after
// the UnitSystem, so that the crew takes units again when this system hands them over.
class ReviveSystem : public Core::AbstractShipSystem, public Core::IEnableSystem {
public:
    void Init(Core::SystemConsumer& ship) override;

    void Revive();
    void EnableShip() override;

private:
    Core::Ship* _ship = nullptr;
};

}  // namespace Voral::Balance

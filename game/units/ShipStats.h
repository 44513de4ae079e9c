#pragma once
#include "game/core/AbstractShipSystem.h"

namespace Voral::Core {
class Ship;
}

namespace Voral::Units {

// The ship's size and crew, for the stage result.
class ShipStats : public Core::AbstractShipSystem {
public:
    void Init(Core::SystemConsumer& ship) override;
    // size = rafts, unitCount = living units, influence = their sum.
    void GetShipStats(int& size, int& unitCount, int& influence) const;

private:
    Core::Ship* _ship = nullptr;
};

}  // namespace Voral::Units

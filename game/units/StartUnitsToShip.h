#pragma once
#include <span>

#include "engine/scene/Component.h"

namespace Voral::Units {

class Unit;

// A ship's design-time crew: on its first frame every unit among its object's active descendants
// not aboard yet boards the Ship on the same object; a unit that finds no room is destroyed.
class StartUnitsToShip : public Engine::Component {
public:
    // Each unit boards a raft of the ship chosen at random. Throws "Try to add unit to empty ship"
    // for a ship without rafts.
    void AddToShipUnits(std::span<Unit* const> unitsArray);

    void Start() override;
};

}  // namespace Voral::Units

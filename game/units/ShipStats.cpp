/*
 * Reports a ship's raft count, its living crew and the sum of both, read afresh from the ship on
 * each call. Init has to run first, because it stores the Ship pointer that the query
 * dereferences.
 */
#include "game/units/ShipStats.h"

#include <stdexcept>

#include "game/core/Ship.h"
#include "game/core/ShipSystemRegistry.h"
#include "game/units/UnitSystem.h"

namespace Voral::Units {

namespace {
const Core::ShipSystemRegistry::Registration<ShipStats> registration("Voral.Units.ShipStats", "Voral.Units");
}  // namespace

void ShipStats::Init(Core::SystemConsumer& ship) {
    AbstractShipSystem::Init(ship);
    _ship = dynamic_cast<Core::Ship*>(&ship);
    if (_ship == nullptr) {
        throw std::logic_error("ShipStats needs a Ship");
    }
}

void ShipStats::GetShipStats(int& size, int& unitCount, int& influence) const {
    size = static_cast<int>(_ship->Rafts.size());
    unitCount = static_cast<int>(_ship->GetSystem<UnitSystem>().Units.size());
    // Three rafts and five units give 8.
    influence = size + unitCount;
}

}  // namespace Voral::Units

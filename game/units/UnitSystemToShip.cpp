/*
 * Adds the crew system in Awake, so that it exists before StartUnitsToShip asks for it in Start.
 */
#include "game/units/UnitSystemToShip.h"

#include "engine/scene/GameObject.h"
#include "game/core/Ship.h"
#include "game/units/UnitSystem.h"

namespace Voral::Units {

void UnitSystemToShip::Awake() {
    if (Core::Ship* ship = GetComponent<Core::Ship>()) {
        ship->AddSystem<UnitSystem>();
    }
}

}  // namespace Voral::Units

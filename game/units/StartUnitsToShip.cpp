/*
 * Boards a ship's design-time crew. Start gathers the units below the object that are not aboard
 * yet, and each of them goes through Unit's own boarding check with a randomly drawn raft, so a
 * full raft only means that another one of the ship is tried.
 */
#include "game/units/StartUnitsToShip.h"

#include <stdexcept>
#include <vector>

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "game/units/Unit.h"
#include "game/units/UnitSystem.h"

namespace Voral::Units {

void StartUnitsToShip::Start() {
    std::vector<Unit*> units = GetGameObject().GetComponentsInChildren<Unit>(false);
    // Units that boarded before this first frame are aboard already; boarding them again would
    // list them twice and count their scores twice.
    std::erase_if(units, [](const Unit* unit) { return unit->IsInit(); });
    AddToShipUnits(units);
}

void StartUnitsToShip::AddToShipUnits(std::span<Unit* const> unitsArray) {
    Core::Ship* ship = GetComponent<Core::Ship>();
    if (ship == nullptr) {
        throw std::logic_error("StartUnitsToShip needs a Ship on its object");
    }
    UnitSystem& system = ship->GetSystem<UnitSystem>();
    const std::vector<Engine::Ref<Core::Raft>>& rafts = ship->Rafts;
    if (rafts.empty()) {
        throw std::logic_error("Try to add unit to empty ship");
    }
    for (Unit* unit : unitsArray) {
        const Engine::Ref<Core::Raft>& raft =
            rafts[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(rafts.size())))];
        unit->TryConnectTo(system, *raft, true);
        // IsInit is tested rather than the returned bool: a disabled ship can pass the room check
        // and return true, while AddUnit leaves the unit loose.
        if (!unit->IsInit()) {
            Engine::Object::Destroy(&unit->GetGameObject());
        }
    }
}

}  // namespace Voral::Units

/*
 * Releases units through Unit::Disable on two occasions: the end of the ship's last battle, for
 * the dead of a living ship, and the disabling of the ship, for its whole crew. The crew lists
 * belong to the UnitSystem, which is looked up anew each time.
 */
#include "game/world/DeadUnitSystem.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/battle/BattleSystem.h"
#include "game/core/Ship.h"
#include "game/core/ShipSystemRegistry.h"
#include "game/units/Unit.h"
#include "game/units/UnitSystem.h"

namespace Voral::World {

namespace {
const Core::ShipSystemRegistry::Registration<DeadUnitSystem> registration("Voral.World.DeadUnitSystem",
                                                                          "Voral.World");

void Release(const std::vector<Engine::Ref<Units::Unit>>& units) {
    // The loop runs over the crew's own list, so Disable must not add to it or remove from it.
    // References to units already gone are skipped.
    for (const Engine::Ref<Units::Unit>& unit : units) {
        if (unit) {
            unit->Disable();
        }
    }
}
}  // namespace

void DeadUnitSystem::Init(Core::SystemConsumer& ship) {
    _ship = dynamic_cast<Core::Ship*>(&ship);
    if (_ship == nullptr) {
        throw std::logic_error("DeadUnitSystem needs a Ship");
    }
    AbstractShipSystem::Init(ship);
}

void DeadUnitSystem::DisableShip() {
    const Units::UnitSystem& crew = _ship->GetSystem<Units::UnitSystem>();
    Release(crew.DeadUnits);
    Release(crew.Units);
}

void DeadUnitSystem::BattleEnd(Battle::BattleSystem& self, Battle::BattleSystem& /*enemy*/) {
    Units::UnitSystem& crew = _ship->GetSystem<Units::UnitSystem>();
    // A beaten ship keeps its dead: they go with the rest of the crew when it is disabled.
    if (self.BattleList.empty() && self.IsAlive()) {
        Release(crew.DeadUnits);
        // Cleared so that a later battle's end, or the ship's own end, does not release the same
        // units twice.
        crew.DeadUnits.clear();
    }
    Engine::Log::Info("Dead units: " + std::to_string(crew.DeadUnits.size()));
}

}  // namespace Voral::World

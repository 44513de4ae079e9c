/*
 * Raises the stats of the buildings on a joining raft and resets those on all of the ship's rafts
 * when it is disabled. Both go through the raft's components one by one and act on each
 * SpecBehaviour. Init has to come first, as the reset reads the ship stored there.
 */
#include "game/specialization/TileStatsHandler.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "game/core/ShipSystemRegistry.h"
#include "game/specialization/SpecBehaviour.h"

namespace Voral::TileSpecialization {

namespace {
const Core::ShipSystemRegistry::Registration<TileStatsHandler> registration(
    "Voral.TileSpecialization.TileStatsHandler", "Voral.TileSpecialization");

// Every building on the raft, without making a list: a raft may carry more than one.
template <class Action>
void ForEachBuilding(const Core::Raft& raft, Action action) {
    const Engine::GameObject& object = raft.GetGameObject();
    for (int i = 0; i < object.ComponentCount(); ++i) {
        if (auto* building = object.GetComponentAt(i).As<SpecBehaviour>()) {
            action(*building);
        }
    }
}
}  // namespace

void TileStatsHandler::Init(Core::SystemConsumer& ship) {
    AbstractShipSystem::Init(ship);
    _ship = dynamic_cast<Core::Ship*>(&ship);
    // The cast gives null for a consumer that is not a Ship; throwing here keeps DisableShip from
    // using a null pointer.
    if (_ship == nullptr) {
        throw std::logic_error("TileStatsHandler needs a Ship");
    }
}

void TileStatsHandler::ConnectRaftAction(Core::Raft& /*selfRaft*/, Core::Raft& otherRaft) {
    ForEachBuilding(otherRaft, [](SpecBehaviour& building) {
        // SelfUpgradeLevel throws for a building without a type, so such buildings are passed
        // over.
        if (building.BuildingReference() != nullptr) {
            building.HandleUpgradeLevel(building.SelfUpgradeLevel(), building.UpgradeMultiplier);
        }
    });
}

void TileStatsHandler::DisableShip() {
    for (const Engine::Ref<Core::Raft>& listed : _ship->Rafts) {
        if (const Core::Raft* raft = listed.Get()) {
            // A medicine tent only gets its stored boost back; what it already added to the ship's
            // modifier stays.
            ForEachBuilding(*raft, [](SpecBehaviour& building) { building.ReturnToDefaultStats(); });
        }
    }
}

}  // namespace Voral::TileSpecialization

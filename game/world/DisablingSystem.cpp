/*
 * Goes through a disabled ship's rafts and decides for each by its own random draw whether it is
 * hidden or set adrift.
 */
#include "game/world/DisablingSystem.h"

#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "game/core/ShipSystemRegistry.h"

namespace Voral::Utility {

namespace {
const Core::ShipSystemRegistry::Registration<DisablingSystem> registration("Voral.Utility.DisablingSystem",
                                                                           "Voral.Utility");
}  // namespace

void DisablingSystem::Init(Core::SystemConsumer& ship) {
    _ship = dynamic_cast<Core::Ship*>(&ship);
    if (_ship == nullptr) {
        throw std::logic_error("DisablingSystem needs a Ship");
    }
    AbstractShipSystem::Init(ship);
}

void DisablingSystem::DisableShip() {
    // Walks the ship's raft list rather than its child objects, so unparenting a raft in SetAdrift
    // does not disturb the loop.
    for (const Engine::Ref<Core::Raft>& listed : _ship->Rafts) {
        Core::Raft* raft = listed.Get();
        if (raft == nullptr) {
            continue;
        }
        if (Engine::Random::Value() > 0.5f) {
            SetAdrift(*raft);
        } else {
            raft->GetGameObject().SetActive(false);
        }
    }
}

void DisablingSystem::SetAdrift(Core::Raft& raft) const {
    // Every edge free again, so that any ship sailing into the raft can bolt it on.
    raft.Inactivate(true);
    Engine::Transform& tile = raft.GetTransform();
    // Detached first, so the raft no longer follows the ship's transform and the push below
    // applies to a free object.
    tile.SetParent(nullptr);
    const Engine::Vector3 outwards = Engine::Mathf::Normalized(tile.Position() - _ship->WorldPosition());
    // With the ship at (0, 0, 0) and the raft at (3, 0, 4), outwards is (0.6, 0, 0.8) and the raft
    // ends at (3.6, 0, 4.8).
    tile.SetPosition(tile.Position() + outwards * kDriftDistance);
}

}  // namespace Voral::Utility

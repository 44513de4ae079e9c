/*
 * Turns a ship of one tile into the authored vessel when its object starts: Grow creates and
 * connects the rafts, then Board creates the extra crew and hands it to the component that takes
 * units aboard. It relies on tiles that passed CheckTiles, whose order gives each one a neighbour
 * already placed.
 */
#include "content/bosses/VesselGrowth.h"

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/core/ConnectSystem.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "game/units/StartUnitsToShip.h"
#include "game/units/Unit.h"

namespace Tilefleet::Content {

namespace {
constexpr float kUnitStand = 0.5f;
}  // namespace

void VesselGrowth::Start() {
    Grow();
    Board();
}

void VesselGrowth::Grow() {
    auto* ship = GetComponent<Voral::Core::Ship>();
    if (ship == nullptr || ship->Rafts.empty()) {
        throw std::logic_error("VesselGrowth needs a Ship with its first tile on its object");
    }
    auto& connect = ship->GetSystem<Voral::Core::ConnectSystem>();
    struct Placed {
        int x;
        int z;
        Voral::Core::Raft* raft;
    };
    std::vector<Placed> placed{{0, 0, ship->Rafts.front().Get()}};
    for (const BossesDef::Tile& tile : Vessel.Tiles) {
        // The data was checked: every tile has a neighbour among the cells placed before it.
        Voral::Core::Raft* neighbour = nullptr;
        // One neighbour is passed on even when several touch: after (1, 0) and (0, 1), tile (1, 1)
        // connects through (1, 0), the first match.
        for (const Placed& entry : placed) {
            if (std::abs(entry.x - tile.X) + std::abs(entry.z - tile.Z) == 1) {
                neighbour = entry.raft;
                break;
            }
        }
        if (neighbour == nullptr) {
            continue;
        }
        // Cells are 2 units apart in the ship's own space, so cell (2, -1) lies at (4, 0, -2)
        // before the object's position and rotation are applied.
        const Engine::Vector3 at = GetTransform().TransformPoint(
            {kTileSpan * static_cast<float>(tile.X), 0.0f, kTileSpan * static_cast<float>(tile.Z)});
        auto& raft = *Engine::GameObject::Instantiate(tile.Raft, at).GetComponent<Voral::Core::Raft>();
        connect.RaftConnect(*neighbour, raft);
        placed.push_back({tile.X, tile.Z, &raft});
    }
}

void VesselGrowth::Board() {
    if (Vessel.Crew.empty()) {
        return;
    }
    std::vector<Voral::Units::Unit*> units;
    for (const std::string& name : Vessel.Crew) {
        Engine::GameObject& unit =
            Engine::GameObject::Instantiate(name, GetTransform().TransformPoint({0.0f, kUnitStand, 0.0f}),
                                            Engine::kIdentityRotation, &GetTransform());
        if (auto* found = unit.GetComponent<Voral::Units::Unit>()) {
            units.push_back(found);
        }
    }
    // Reuses the boarding component if the ship already has one, so the extra crew joins it
    // instead of a second one.
    auto* boarding = GetComponent<Voral::Units::StartUnitsToShip>();
    if (boarding == nullptr) {
        boarding = &GetGameObject().AddComponent<Voral::Units::StartUnitsToShip>();
    }
    boarding->AddToShipUnits(units);
}

}  // namespace Tilefleet::Content

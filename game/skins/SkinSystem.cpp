/*
 * Holds the look chosen for a ship and applies it at different moments. Setting the fields or
 * calling SetColor changes nothing visible until Paint goes over the rafts and units. Newcomers
 * arrive through ConnectRaftAction and UnitConnect, which paint just that raft or unit from the
 * held values. DisableShip and EnableShip swap RaftMaterial and redraw rails and buildings,
 * leaving units, decks and meshes alone. Init must come first, because painting the ship goes
 * through the non-owning _ship pointer it sets.
 */
#include "game/skins/SkinSystem.h"

#include <stdexcept>

#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "game/core/ShipSystemRegistry.h"
#include "game/skins/RaftSkinRedrawer.h"
#include "game/skins/SkinCollector.h"
#include "game/units/Unit.h"
#include "game/units/UnitSystem.h"

namespace Voral::Skins {

namespace {
const Core::ShipSystemRegistry::Registration<SkinSystem> registration("Voral.Skins.SkinSystem",
                                                                      "Voral.Skins");
}  // namespace

void SkinSystem::Init(Core::SystemConsumer& ship) {
    // Cast before the base Init, so a consumer that is no Ship is refused before the base class
    // takes it.
    _ship = dynamic_cast<Core::Ship*>(&ship);
    if (_ship == nullptr) {
        throw std::logic_error("SkinSystem needs a Ship");
    }
    AbstractShipSystem::Init(ship);
}

void SkinSystem::Paint() {
    for (const Engine::Ref<Core::Raft>& listed : _ship->Rafts) {
        // The list can still hold a raft that is gone; its reference then gives null and is
        // skipped.
        if (Core::Raft* raft = listed.Get()) {
            PaintRaft(*raft);
        }
    }
    // Asked first because GetSystem throws when the system is absent; such a ship still gets its
    // rafts painted.
    if (_ship->HasSystem<Units::UnitSystem>()) {
        for (const Engine::Ref<Units::Unit>& listed : _ship->GetSystem<Units::UnitSystem>().Units) {
            if (Units::Unit* unit = listed.Get()) {
                PaintUnit(*unit);
            }
        }
    }
    // Raised last, so listeners find the new materials already in place.
    _ship->OnShipMaterialChanged.Raise();
}

void SkinSystem::PaintRaft(Core::Raft& raft) const {
    if (raft.TileMesh != nullptr && RaftMesh) {
        raft.TileMesh->SetMesh(RaftMesh);
    }
    PaintTile(raft, RaftMaterial, DeckMaterial);
}

void SkinSystem::PaintTile(const Core::Raft& raft, const std::shared_ptr<Engine::Material>& rails,
                           const std::shared_ptr<Engine::Material>& deck) {
    if (rails) {
        raft.ActionWithBorderRenderer([&](Engine::MeshRenderer* renderer) {
            if (renderer != nullptr) {
                renderer->SetSharedMaterial(rails);
            }
        });
    }
    if (deck && raft.TileMesh != nullptr) {
        if (auto* renderer = raft.TileMesh->GetComponent<Engine::MeshRenderer>()) {
            renderer->SetSharedMaterial(deck);
        }
    }
}

void SkinSystem::SetColor(int id) {
    // The id is kept as given, even outside the table, for EnableShip to look up again. Without a
    // collector both materials become null, and later painting leaves the current look.
    SkinMaterialID = id;
    RaftMaterial = SkinCollector::GetColor(id);
    UnitMaterial = SkinCollector::GetColorUnit(id);
}

void SkinSystem::Wear(std::shared_ptr<Engine::Material> rails, std::shared_ptr<Engine::Material> deck) {
    // A null argument still replaces the held material, but Paint then skips that part and the
    // tiles keep what they wear.
    RaftMaterial = std::move(rails);
    DeckMaterial = std::move(deck);
    Paint();
}

void SkinSystem::ConnectRaftAction(Core::Raft& /*selfRaft*/, Core::Raft& otherRaft) {
    PaintRaft(otherRaft);
}

void SkinSystem::PaintUnit(Units::Unit& unit) const {
    // Set without a test, unlike the material, because 0 is a real value here: it means no hat.
    unit.SetHat(UsedHatId);
    if (UnitMaterial) {
        unit.SetUnitMaterial(UnitMaterial);
    }
}

void SkinSystem::UnitConnect(Units::Unit& unit, Core::Raft& /*raft*/) {
    PaintUnit(unit);
    // The handler is tied to the unit and captures nothing of this system, so it does not rely on
    // the ship when the unit dies.
    unit.OnDie.Add(Engine::Ref<Engine::Object>(&unit), [](Units::Unit& dead) {
        dead.SetHat(0);
        if (const std::shared_ptr<Engine::Material> fallen = SkinCollector::GetDefaultSkinUnit()) {
            dead.SetUnitMaterial(fallen);
        }
    });
}

void SkinSystem::DisableShip() {
    // SkinMaterialID stays untouched, which is how EnableShip finds the colour again. Without a
    // default material the held one remains.
    if (std::shared_ptr<Engine::Material> fallback = SkinCollector::GetDefaultSkin()) {
        RaftMaterial = std::move(fallback);
    }
    RedrawBorders();
}

void SkinSystem::EnableShip() {
    if (std::shared_ptr<Engine::Material> colour = SkinCollector::GetColor(SkinMaterialID)) {
        RaftMaterial = std::move(colour);
    }
    RedrawBorders();
}

void SkinSystem::RedrawBorders() const {
    // PaintTile tolerates a null material, but the redrawers below would be handed it as it is.
    if (!RaftMaterial) {
        return;
    }
    for (const Engine::Ref<Core::Raft>& listed : _ship->Rafts) {
        Core::Raft* raft = listed.Get();
        if (raft == nullptr) {
            continue;
        }
        // The null deck leaves the tile's deck material unchanged.
        PaintTile(*raft, RaftMaterial, nullptr);
        // RaftSkinRedrawer does not derive from Component, so all components are fetched and each
        // is tested by a cast.
        for (Engine::Component* component :
             raft->GetGameObject().GetComponentsInChildren<Engine::Component>(true)) {
            if (auto* redrawer = dynamic_cast<RaftSkinRedrawer*>(component)) {
                redrawer->SetMaterials(RaftMaterial);
            }
        }
    }
}

}  // namespace Voral::Skins

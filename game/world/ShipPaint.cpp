#include "game/world/ShipPaint.h"

#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"

namespace Voral::World {

void ShipPaint::SetColors(Engine::Color rails, Engine::Color deck) {
    _rails = Engine::Material::Create("ShipRails", rails);
    _deck = Engine::Material::Create("ShipDeck", deck);
    PaintAll();
    if (Core::Ship* ship = GetComponent<Core::Ship>()) {
        ship->OnShipMaterialChanged.Raise();
    }
}

Engine::Color ShipPaint::RailColor() const {
    return _rails ? _rails->GetColor() : Engine::Color::White();
}

void ShipPaint::PaintRaft(const Core::Raft& raft, const std::shared_ptr<Engine::Material>& rails,
                          const std::shared_ptr<Engine::Material>& deck) {
    raft.ActionWithBorderRenderer([&](Engine::MeshRenderer* renderer) {
        if (renderer != nullptr) {
            renderer->SetSharedMaterial(rails);
        }
    });
    if (raft.TileMesh != nullptr) {
        if (auto* renderer = raft.TileMesh->GetComponent<Engine::MeshRenderer>()) {
            renderer->SetSharedMaterial(deck);
        }
    }
}

void ShipPaint::Start() {
    PaintAll();
}

// Rafts only ever join a ship, so a longer list than last time means new tiles to paint.
void ShipPaint::LateUpdate() {
    const Core::Ship* ship = GetComponent<Core::Ship>();
    if (ship != nullptr && ship->Rafts.size() != _painted) {
        PaintAll();
    }
}

void ShipPaint::PaintAll() {
    const Core::Ship* ship = GetComponent<Core::Ship>();
    if (ship == nullptr || !_rails) {
        return;
    }
    for (const Engine::Ref<Core::Raft>& raft : ship->Rafts) {
        if (raft) {
            PaintRaft(*raft, _rails, _deck);
        }
    }
    _painted = ship->Rafts.size();
}

}  // namespace Voral::World

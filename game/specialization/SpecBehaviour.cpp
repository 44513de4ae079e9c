/*
 * Ties a building to a ship, its battles, its raft material and the game state. Connecting finds
 * the ship above the given raft and subscribes to two of its events, one leading to
 * OnRaftDisconnect and one to Repaint. Two references to the ship are kept because they end at
 * different times: `_ship` is cleared on disconnecting and decides which battles are heard, while
 * `_paintedBy` lasts until the next connection. Kinds that override OnRaftConnect call this one
 * before using `_ship`, which is set here.
 */
#include "game/specialization/SpecBehaviour.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "game/balance/GSViewer.h"
#include "game/balance/Personality.h"
#include "game/balance/UnlockableEntities.h"
#include "game/battle/BattleSystem.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "game/skins/ShipSkin.h"
#include "game/skins/SkinSystem.h"

namespace Voral::TileSpecialization {

namespace {
// The material a ship's raft tiles wear, which its buildings take on their marked parts: the raft
// material of the ship's skin; none while the ship has no skin.
std::shared_ptr<Engine::Material> RaftMaterialOf(const Core::Ship& ship) {
    const Skins::SkinSystem* skin = Skins::ShipSkin::Find(&ship);
    return skin != nullptr ? skin->RaftMaterial : nullptr;
}
}  // namespace

// Levels below 2 count as one step, so even level 0 yields the full multiplier rather than
// nothing.
float SpecBehaviour::UpgradeFactor(int upgradeLevel, float multiplier) {
    return static_cast<float>(std::max(upgradeLevel - 1, 1)) * multiplier;
}

void SpecBehaviour::OnRaftConnect(Core::Raft& raft) {
    Core::Ship* ship = raft.GetComponentInParent<Core::Ship>();
    if (ship == nullptr) {
        // Thrown before any field changes, so a failed connection leaves the earlier ship and its
        // listeners in place.
        throw std::logic_error("A building's raft joined a raft that belongs to no ship");
    }
    _ship = ship;
    // The method is virtual, so disabling the ship runs the kind's own override, such as the
    // magnet's, which also stops its search.
    _disableListener = ship->OnShipDisable.Add(this, &SpecBehaviour::OnRaftDisconnect);
    // The old listener goes before its id is overwritten; otherwise a ship the building has left
    // would go on triggering repaints.
    if (Core::Ship* previous = _paintedBy.Get()) {
        previous->OnShipMaterialChanged.Remove(_repaintListener);
    }
    _paintedBy = ship;
    _repaintListener = ship->OnShipMaterialChanged.Add(this, &SpecBehaviour::Repaint);
    AddMaterials(*ship);
    OnConnect.Raise(raft);
}

void SpecBehaviour::OnRaftDisconnect() {
    if (Core::Ship* ship = _ship.Get()) {
        ship->OnShipDisable.Remove(_disableListener);
    }
    _ship.Reset();
    // Raised after the reset, so listeners already find ConnectedShip() null.
    OnDisconnect.Raise();
}

void SpecBehaviour::OnBattleStart(Battle::BattleSystem& self, Battle::BattleSystem& enemy) {
    if (HearsBattleOf(self)) {
        BattleStarted(self, enemy);
    }
}

void SpecBehaviour::OnBattleEnd(Battle::BattleSystem& self, Battle::BattleSystem& enemy) {
    if (HearsBattleOf(self)) {
        BattleEnded(self, enemy);
    }
}

// SpecializationSystem does not take a building off its lists when it disconnects, so notices from
// a former ship still arrive here. Comparing the ships drops them.
bool SpecBehaviour::HearsBattleOf(const Battle::BattleSystem& self) const {
    const Core::Ship* ship = _ship.Get();
    return ship != nullptr && self.BattleShip.Get() == ship;
}

int SpecBehaviour::SelfUpgradeLevel() const {
    if (_buildingReference == nullptr) {
        throw std::logic_error("A building of no building type has no upgrade level");
    }
    return Balance::UnlockableEntities::Instance().GetSave().GetBUpgradeLevel(Balance::Personality::Player,
                                                                              *_buildingReference);
}

void SpecBehaviour::HandleGameStateChange(Core::GameState state) {
    _functionalMuted = state != Core::GameState::InGame;
}

void SpecBehaviour::SetFunctionalMuted(bool muted) {
    _functionalMuted = muted;
    OnFunctionalMutedStateChange.Raise(muted);
}

void SpecBehaviour::AddMaterials(Core::Ship& ship) {
    // While the ship has no skin or raft material, the marked parts keep what they wear.
    if (const std::shared_ptr<Engine::Material> material = RaftMaterialOf(ship)) {
        SetMaterials(material);
    }
}

void SpecBehaviour::SetMaterials(const std::shared_ptr<Engine::Material>& material) {
    for (const Skins::SkinMaterialPointer& pointer : _materialPointers) {
        if (Engine::Renderer* renderer = pointer.Renderer.Get()) {
            renderer->SetMaterialAt(pointer.MaterialToRedraw, material);
        }
    }
}

void SpecBehaviour::Repaint() {
    if (Core::Ship* ship = _paintedBy.Get()) {
        AddMaterials(*ship);
    }
}

void SpecBehaviour::Start() {
    if (Balance::GSViewer* viewer = Engine::GameObject::FindObjectOfType<Balance::GSViewer>()) {
        // Applied once by hand, because subscribing alone would leave the building unmuted until
        // the event is next raised, even outside InGame.
        HandleGameStateChange(viewer->ActiveState());
        viewer->OnGameStateChanged.Add(this, &SpecBehaviour::HandleGameStateChange);
    }
}

}  // namespace Voral::TileSpecialization

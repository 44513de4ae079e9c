/*
 * Turns two ship events, a raft connecting and a unit boarding, into floating notes through
 * IGPopUps. Start adds this object to the Ship found on or above it, and OnDestroy takes it out
 * again through the stored handle.
 */
#include "game/support/PickUpNotes.h"

#include "engine/log/Log.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "game/support/IGPopUps.h"
#include "game/units/Unit.h"

namespace InGamePopUps {

void PickUpNotes::Init(Voral::Core::SystemConsumer& /*ship*/) {
    _isInit = true;
}

void PickUpNotes::ConnectRaftAction(Voral::Core::Raft& /*selfRaft*/, Voral::Core::Raft& otherRaft) {
    // Asked first because Instance throws when the scene has no system.
    if (IGPopUps::HasInstance()) {
        IGPopUps::Show(otherRaft.GetTransform(), IGPopUps::Instance().Presets().Default().icon, raftText);
    }
}

void PickUpNotes::UnitConnect(Voral::Units::Unit& unit, Voral::Core::Raft& /*raft*/) {
    if (IGPopUps::HasInstance()) {
        IGPopUps::Show(unit.GetTransform(), PresetType::Unit, unitText);
    }
}

void PickUpNotes::Start() {
    Voral::Core::Ship* ship = GetComponentInParent<Voral::Core::Ship>();
    if (ship == nullptr) {
        Engine::Log::Error("PickUpNotes found no Ship on its object or above it");
        return;
    }
    ship->AddSystem(*this);
    // Set only after AddSystem, so without a ship OnDestroy has nothing to leave.
    _ship = ship;
}

void PickUpNotes::OnDestroy() {
    if (Voral::Core::Ship* ship = _ship.Get()) {
        ship->RemoveSystem(*this);
    }
}

}  // namespace InGamePopUps

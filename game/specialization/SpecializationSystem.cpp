/*
 * Passes a ship's events on to the buildings of the rafts that join it. ConnectRaftAction looks up
 * the components once and sorts them into two lists, which the battle and unit notices then walk.
 * Entries are added here but not removed, so the receiving building has to decide whether a notice
 * still concerns it.
 */
#include "game/specialization/SpecializationSystem.h"

#include "engine/scene/GameObject.h"
#include "game/core/Raft.h"
#include "game/core/ShipSystemRegistry.h"
#include "game/specialization/IBattleSpecialization.h"
#include "game/specialization/IConnectSpecialization.h"
#include "game/specialization/IUnitConnectSpecialization.h"

namespace Voral::TileSpecialization {

namespace {
// Not used by name again: the object exists for what its constructor does with the type and the
// two names during static initialisation.
const Core::ShipSystemRegistry::Registration<SpecializationSystem> registration(
    "Voral.TileSpecialization.SpecializationSystem", "Voral.TileSpecialization");
}  // namespace

SpecializationSystem::SpecializationSystem() {
    // Starting room, not a limit: the lists grow past it.
    Battles.reserve(kCapacity);
    UnitConnects.reserve(kCapacity);
}

void SpecializationSystem::Init(Core::SystemConsumer& /*ship*/) {
    _isInit = true;
}

void SpecializationSystem::ConnectRaftAction(Core::Raft& selfRaft, Core::Raft& connectedRaft) {
    // Buildings are looked up on the joining raft but handed `selfRaft`, because SpecBehaviour
    // searches for its ship above the raft it is given. Entries are not compared, so a raft passed
    // twice would hear every battle twice.
    const Engine::GameObject& object = connectedRaft.GetGameObject();
    for (IBattleSpecialization* building : object.GetComponents<IBattleSpecialization>()) {
        Battles.emplace_back(building);
    }
    for (IUnitConnectSpecialization* building : object.GetComponents<IUnitConnectSpecialization>()) {
        UnitConnects.emplace_back(building);
    }
    for (IConnectSpecialization* building : object.GetComponents<IConnectSpecialization>()) {
        building->OnRaftConnect(selfRaft);
    }
}

void SpecializationSystem::BattleStart(Battle::BattleSystem& self, Battle::BattleSystem& enemy) {
    // A building must not cause a raft to join this ship from its handler: growing the list would
    // invalidate this loop.
    for (const Engine::Ref<IBattleSpecialization>& registered : Battles) {
        if (IBattleSpecialization* building = registered.Get()) {
            building->OnBattleStart(self, enemy);
        }
    }
}

void SpecializationSystem::BattleEnd(Battle::BattleSystem& self, Battle::BattleSystem& enemy) {
    for (const Engine::Ref<IBattleSpecialization>& registered : Battles) {
        if (IBattleSpecialization* building = registered.Get()) {
            building->OnBattleEnd(self, enemy);
        }
    }
}

void SpecializationSystem::UnitConnect(Units::Unit& unit, Core::Raft& /*raft*/) {
    for (const Engine::Ref<IUnitConnectSpecialization>& registered : UnitConnects) {
        if (IUnitConnectSpecialization* building = registered.Get()) {
            building->OnUnitConnect(unit);
        }
    }
}

}  // namespace Voral::TileSpecialization

/*
 * Keeps a ship's crew lists in step with boarding and death. A unit that is not static first
 * passes ConnectPredicator, which may exchange the raft. AddUnit then lists the unit, parents it
 * to the ship and subscribes to its death, after which OnUnitDead moves it from Units to
 * DeadUnits. Init must come first, because these steps rely on the ship it stores.
 */
#include "game/units/UnitSystem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "game/core/IUnitConnectHandler.h"
#include "game/core/IUnitSystem.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "game/core/ShipSystemRegistry.h"
#include "game/units/Unit.h"

namespace Voral::Units {

namespace {
const Core::ShipSystemRegistry::Registration<UnitSystem> registration("Voral.Units.UnitSystem",
                                                                      "Voral.Units");
}  // namespace

void UnitSystem::Init(Core::SystemConsumer& ship) {
    AbstractShipSystem::Init(ship);
    _ship = dynamic_cast<Core::Ship*>(&ship);
    if (_ship == nullptr) {
        throw std::logic_error("UnitSystem needs a Ship");
    }
    _enable = true;
    // The handler is optional and looked up only here, so one added to the ship after Init is not
    // noticed.
    if (_ship->HasSystem<Core::IUnitConnectHandler>()) {
        _connectHandler = &_ship->GetSystem<Core::IUnitConnectHandler>();
    }
}

bool UnitSystem::ConnectPredicator(Unit& /*unit*/, Core::Raft*& raft, bool& connectedToDifferent,
                                   bool useSoundNotConnect) {
    connectedToDifferent = false;
    Core::Raft* other = nullptr;
    if (!raft->HasPlace()) {
        if (!_ship->HasPlace(1, other)) {
            if (useSoundNotConnect && _connectHandler != nullptr) {
                _connectHandler->OnNotConnect();
            }
            return false;
        }
        raft = other;
        connectedToDifferent = true;
    }
    if (_connectHandler != nullptr) {
        _connectHandler->OnConnect();
    }
    return true;
}

void UnitSystem::AddUnit(Unit& unit, Core::Raft& raft) {
    if (!_enable) {
        return;
    }
    // With its contact volume off, a unit aboard no longer triggers boarding by touching rafts.
    unit.SetCollider(false);
    unit.Init();
    Units.emplace_back(&unit);
    unit.GetTransform().SetParent(&_ship->GetTransform(), true);
    // Bound to the ship: a unit that fell overboard may outlive it.
    unit.OnDie.Add(Engine::Ref<Engine::Object>(_ship), [this](Unit& dead) { OnUnitDead(dead); });
    unit.SetCurrentAction(unit.IdleAction());
    if (!unit.IsStatic()) {
        raft.PlaceOnRaft(unit);
    }
    // Announced last, so the systems find the unit already listed, parented and, unless static,
    // placed on its raft.
    _ship->ForEachSystem<Core::IUnitSystem>(
        [&](Core::IUnitSystem& system) { system.UnitConnect(unit, raft); });
}

void UnitSystem::OnUnitDead(Unit& unit) {
    // The listener stays on a unit that left this ship alive and boarded another, or that boarded
    // this one twice; only a unit aboard now counts as dying here.
    const auto aboard = std::find(Units.begin(), Units.end(), Engine::Ref<Unit>(&unit));
    if (aboard == Units.end()) {
        return;
    }
    // Erasing shifts the later units down instead of swapping one in, which keeps the order of
    // arrival.
    Units.erase(aboard);
    DeadUnits.emplace_back(&unit);
}

}  // namespace Voral::Units

/*
 * Keeps a ship's list of opponents and carries each start and end of a battle to the receivers,
 * the commander and, where needed, the other side. StartBattle and EndBattle change the list first
 * and notify afterwards; both rely on what Init fetched from the ship. Two static lists are shared
 * by all instances: ShipsBattleSystem gains an entry in Init, while _existing tracks every
 * constructed system so that a ship being destroyed can be taken out of its battles.
 */
#include "game/battle/BattleSystem.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/routines/Wait.h"
#include "game/core/IAgressorLogic.h"
#include "game/core/IBattleEndReciver.h"
#include "game/core/IBattleStartReciver.h"
#include "game/core/IBattleStats.h"
#include "game/core/ICommander.h"
#include "game/core/MovementSystem.h"
#include "game/core/Ship.h"
#include "game/core/ShipSystemRegistry.h"
#include "game/units/UnitSystem.h"
#include "game/world/ShipDisplayer.h"

namespace Voral::Battle {

namespace {
const Core::ShipSystemRegistry::Registration<BattleSystem> registration("Voral.Battle.BattleSystem",
                                                                        "Voral.Battle");
}  // namespace

BattleSystem::BattleSystem() {
    BattleList.reserve(kBattleCapacity);
    _existing.push_back(this);
}

// _existing holds raw pointers, so this one must leave before the object is gone. The handles are
// matched by id, which does not depend on their still resolving.
BattleSystem::~BattleSystem() {
    std::erase(_existing, this);
    const Engine::ObjectId id = Id();
    std::erase_if(ShipsBattleSystem,
                  [id](const Engine::Ref<BattleSystem>& entry) { return entry.Id() == id; });
}

Engine::Vector3 BattleSystem::WorldPosition() const {
    const Core::Ship* ship = BattleShip.Get();
    return ship != nullptr ? ship->GetTransform().Position() : Engine::Vector3(0.0f);
}

bool BattleSystem::IsAlive() const {
    return BattleShip && Stats != nullptr && Stats->IsAlive();
}

void BattleSystem::Init(Core::SystemConsumer& ship) {
    AbstractShipSystem::Init(ship);
    BattleShip = dynamic_cast<Core::Ship*>(&ship);
    BattleUnits = &ship.GetSystem<Units::UnitSystem>();
    Commander = &ship.GetSystem<Core::ICommander>();
    Stats = &ship.GetSystem<Core::IBattleStats>();
    _enable = true;
    if (!Holds(ShipsBattleSystem, *this)) {
        ShipsBattleSystem.emplace_back(this);
    }
    // Set up again (a test may do so): one end of the battles is enough.
    ship.OnShipDestroy.Remove(this, &BattleSystem::EndBattlesOfGoneShip);
    ship.OnShipDestroy.Add(this, &BattleSystem::EndBattlesOfGoneShip);
}

void BattleSystem::StartBattle(BattleSystem& enemy) {
    if (!enemy.IsAlive() || !IsAlive()) {
        return;
    }
    // The opponent is listed before anyone is told, so the receivers and the commander already
    // find it there.
    BattleList.emplace_back(&enemy);
    _systemConsumer->ForEachSystem<Core::IBattleStartReciver>(
        [&](Core::IBattleStartReciver& receiver) { receiver.BattleStart(*this, enemy); });
    Commander->PreOperate(*this, BattleList);
    BattleShip->StartRoutine(OperateAfterDelay());
    // An enemy with aggressor logic gets no mirrored call. For one without it, the mirrored call
    // goes no further when this ship has aggressor logic itself.
    if (!enemy.HasAgressorLogic()) {
        enemy.StartBattle(*this);
    }
}

void BattleSystem::EndBattle(BattleSystem& enemy) {
    if (!BattleShip) {
        Utility::ShipDisplayer::OnClearCheckEvent.Raise();
        return;
    }
    const auto found = Find(BattleList, enemy);
    if (found == BattleList.end()) {
        return;
    }
    Engine::Log::Info("End battle");
    // Erasing before the mirrored call is what ends the exchange: if the enemy calls back, this
    // side no longer finds it in the list and returns early.
    BattleList.erase(found);
    _systemConsumer->ForEachSystem<Core::IBattleEndReciver>(
        [&](Core::IBattleEndReciver& receiver) { receiver.BattleEnd(*this, enemy); });
    // The commander gets the shortened list, which is empty after the last battle.
    Commander->Operate(*this, BattleList);
    if (!enemy.HasAgressorLogic()) {
        enemy.EndBattle(*this);
    }
    // Comes last, so the receivers, the commander and a mirrored enemy have heard of the end
    // before a beaten ship is disabled. A survivor steers again only when no other battle is
    // running.
    if (!Stats->IsAlive()) {
        BattleShip->Disable();
    } else if (BattleList.empty()) {
        ReleaseMovement();
    }
}

void BattleSystem::HoldMovement() {
    _heldMovement = &_systemConsumer->GetSystem<Core::MovementSystem>();
    _heldMovement->SetEnable(false);
}

// The pointer doubles as a flag: it is null unless HoldMovement was called, so steering that
// something else switched off stays off.
void BattleSystem::ReleaseMovement() {
    if (_heldMovement != nullptr) {
        _heldMovement->SetEnable(true);
        _heldMovement = nullptr;
    }
}

BattleRefs::const_iterator BattleSystem::Find(const BattleRefs& list, const BattleSystem& side) {
    const Engine::ObjectId id = side.Id();
    return std::find_if(list.begin(), list.end(),
                        [id](const Engine::Ref<BattleSystem>& entry) { return entry.Id() == id; });
}

bool BattleSystem::Holds(const BattleRefs& list, const BattleSystem& side) {
    return Find(list, side) != list.end();
}

void BattleSystem::EndBattlesOfGoneShip() {
    // From here on the ship counts as gone: its own side of each end only raises the clear-check
    // event, and nothing starts a new battle with it.
    BattleShip.Reset();
    // A copy: an end may disable a survivor, and whatever that sets off may make battle systems.
    const std::vector<BattleSystem*> sides = _existing;
    // The search goes through the other sides' lists because a battle against a ship with
    // aggressor logic is not mirrored, so this ship's own list may lack an opponent that lists it.
    for (BattleSystem* side : sides) {
        // An earlier end in this loop may have destroyed a system in the copy. The address is
        // therefore looked up in _existing before the pointer is followed.
        const bool exists = std::find(_existing.begin(), _existing.end(), side) != _existing.end();
        if (side != this && exists && Holds(side->BattleList, *this)) {
            side->EndBattle(*this);
        }
    }
}

Engine::Routine BattleSystem::OperateAfterDelay() {
    // The list is read after the wait, so the commander sees battles that began or ended during
    // those 1.3 seconds.
    co_await Engine::WaitForSeconds{c_timeToMove};
    Commander->Operate(*this, BattleList);
}

bool BattleSystem::HasAgressorLogic() const {
    return _systemConsumer->HasSystem<Core::IAgressorLogic>();
}

}  // namespace Voral::Battle

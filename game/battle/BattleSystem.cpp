#include "game/battle/BattleSystem.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/routines/Wait.h"
#include "game/core/IAgressorLogic.h"
#include "game/core/IBattleEndReciver.h"
#include "game/core/IBattleStartReciver.h"
#include "game/core/IBattleStats.h"
#include "game/core/ICommander.h"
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
}

BattleSystem::~BattleSystem() {
    std::erase(ShipsBattleSystem, this);
    // A ship destroyed mid-battle must not stay behind in its opponents' lists.
    for (BattleSystem* other : ShipsBattleSystem) {
        std::erase(other->BattleList, this);
    }
}

bool BattleSystem::Exists(const BattleSystem* system) {
    return std::find(ShipsBattleSystem.begin(), ShipsBattleSystem.end(), system) != ShipsBattleSystem.end();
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
    if (std::find(ShipsBattleSystem.begin(), ShipsBattleSystem.end(), this) == ShipsBattleSystem.end()) {
        ShipsBattleSystem.push_back(this);
    }
}

void BattleSystem::StartBattle(BattleSystem& enemy) {
    if (!enemy.IsAlive() || !IsAlive()) {
        return;
    }
    BattleList.push_back(&enemy);
    for (Core::IBattleStartReciver* receiver : _systemConsumer->GetSystems<Core::IBattleStartReciver>()) {
        receiver->BattleStart(*this, enemy);
    }
    Commander->PreOperate(*this, BattleList);
    BattleShip->StartRoutine(OperateAfterDelay());
    if (!enemy.HasAgressorLogic()) {
        enemy.StartBattle(*this);
    }
}

void BattleSystem::EndBattle(BattleSystem& enemy) {
    if (!BattleShip) {
        Utility::ShipDisplayer::OnClearCheckEvent.Raise();
        return;
    }
    const auto found = std::find(BattleList.begin(), BattleList.end(), &enemy);
    if (found == BattleList.end()) {
        return;
    }
    Engine::Log::Info("End battle");
    BattleList.erase(found);
    for (Core::IBattleEndReciver* receiver : _systemConsumer->GetSystems<Core::IBattleEndReciver>()) {
        receiver->BattleEnd(*this, enemy);
    }
    Commander->Operate(*this, BattleList);
    if (!enemy.HasAgressorLogic()) {
        enemy.EndBattle(*this);
    }
    if (!Stats->IsAlive()) {
        BattleShip->Disable();
    }
}

Engine::Routine BattleSystem::OperateAfterDelay() {
    co_await Engine::WaitForSeconds{c_timeToMove};
    Commander->Operate(*this, BattleList);
}

bool BattleSystem::HasAgressorLogic() const {
    return _systemConsumer->HasSystem<Core::IAgressorLogic>();
}

}  // namespace Voral::Battle

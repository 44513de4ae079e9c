#include "game/world/PlayerActionSoundVibration.h"

#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/routines/Wait.h"
#include "engine/scene/GameObject.h"
#include "game/battle/BattleSystem.h"
#include "game/core/MovementSystem.h"
#include "game/core/Ship.h"
#include "game/core/ShipSystemRegistry.h"
#include "game/core/SystemConsumer.h"
#include "game/world/BattleSounder.h"
#include "game/world/MoveSounder.h"
#include "game/world/Sounder.h"
#include "game/world/VibroMaster.h"

namespace Voral::World {

namespace {
const Core::ShipSystemRegistry::Registration<PlayerActionSoundVibration> registration(
    "Voral.World.PlayerActionSoundVibration", "Voral.World");

template <class T>
T& Required(const Core::SystemConsumer& ship) {
    T* found = ship.GetComponentInChildren<T>(true);
    if (found == nullptr) {
        throw std::logic_error("PlayerActionSoundVibration on '" + ship.GetGameObject().Name() +
                               "' needs a sound player below the ship");
    }
    return *found;
}
}  // namespace

void PlayerActionSoundVibration::Init(Core::SystemConsumer& ship) {
    AbstractShipSystem::Init(ship);
    _sounder = &Required<Sounder>(ship);
    _moveSystem = &ship.GetSystem<Core::MovementSystem>();
    _sounderMove = &Required<MoveSounder>(ship);
    _battleSounder = &Required<BattleSounder>(ship);
}

void PlayerActionSoundVibration::SystemUpdateAction() {
    if (!_sounderMove) {
        return;
    }
    if (Engine::Mathf::SqrMagnitude(_moveSystem->Direction()) > kMoveThreshold) {
        _sounderMove->StartSound();
    } else {
        _sounderMove->EndSound();
    }
}

void PlayerActionSoundVibration::ConnectRaftAction(Core::Raft& /*selfRaft*/, Core::Raft& /*otherRaft*/) {
    VibroMaster::UseHaptic(Engine::HapticKind::RigidImpact);
    _sounder->Shot(kRaftSound);
}

void PlayerActionSoundVibration::OnConnect() {
    VibroMaster::UseHaptic(Engine::HapticKind::RigidImpact);
    _sounder->Shot(kBoardSound);
}

void PlayerActionSoundVibration::OnNotConnect() {
    VibroMaster::UseHaptic(Engine::HapticKind::LightImpact);
    _sounder->Shot(kNoRoomSound);
}

void PlayerActionSoundVibration::BattleStart(Battle::BattleSystem& self, Battle::BattleSystem& /*enemy*/) {
    VibroMaster::UseHaptic(Engine::HapticKind::SoftImpact);
    _systemConsumer->StartRoutine(BattleSoundAfterDelay(&self));
}

// The din starts when the crews engage, as the battle's commanders take over.
Engine::Routine PlayerActionSoundVibration::BattleSoundAfterDelay(Engine::Ref<Battle::BattleSystem> self) {
    co_await Engine::WaitForSeconds{Battle::BattleSystem::c_timeToMove};
    // The battle may be over by now, or the ship beaten: then the din must not start, as no
    // battle end would stop it.
    const Battle::BattleSystem* side = self.Get();
    const auto* ship = side != nullptr ? side->BattleShip.Get() : nullptr;
    if (ship == nullptr || !ship->isEnable || side->BattleList.empty()) {
        co_return;
    }
    if (_battleSounder) {
        _battleSounder->StartBattle();
    }
    if (_sounder) {
        _sounder->Shot(kNoRoomSound);
    }
}

void PlayerActionSoundVibration::BattleEnd(Battle::BattleSystem& self, Battle::BattleSystem& /*enemy*/) {
    if (!self.BattleList.empty()) {
        return;
    }
    if (_sounder) {
        _sounder->Stop();
    }
    if (_battleSounder) {
        _battleSounder->EndBattle();
    }
}

}  // namespace Voral::World

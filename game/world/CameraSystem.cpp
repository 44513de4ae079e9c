/*
 * Feeds the camera's target group, which Init looks up once and the other methods then share, so
 * Init must come first. Rafts and enemy ships join with weight 0, and the regular update raises
 * every weight to 1. An enemy leaves the group again at the end of its battle.
 */
#include "game/world/CameraSystem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/camera/CameraTargetGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/battle/BattleSystem.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "game/core/ShipSystemRegistry.h"

namespace Voral::World {

namespace {
const Core::ShipSystemRegistry::Registration<CameraSystem> registration("Voral.World.CameraSystem",
                                                                        "Voral.World");
}  // namespace

void CameraSystem::Init(Core::SystemConsumer& ship) {
    AbstractShipSystem::Init(ship);
    _group = ship.GetComponentInChildren<Engine::CameraTargetGroup>(true);
    if (!_group) {
        throw std::logic_error("CameraSystem on '" + ship.GetGameObject().Name() +
                               "' needs a CameraTargetGroup below the ship");
    }
}

Engine::CameraTargetGroup& CameraSystem::GetGroup() const {
    return *_group;
}

void CameraSystem::ConnectRaftAction(Core::Raft& /*selfRaft*/, Core::Raft& otherRaft) {
    // Weight 0 keeps the framing from jumping when the raft joins; SystemUpdateAction does the
    // rest.
    _group->AddMember(otherRaft.GetTransform(), 0.0f, kRaftRadius);
}

void CameraSystem::SystemUpdateAction() {
    // At a fixed step of 0.02 s the gain is 0.04, so a new member counts fully after about 25
    // updates.
    const float gain = kFadeInRate * Engine::Time::FixedDeltaTime();
    for (Engine::CameraTargetGroup::Member& member : _group->Members()) {
        if (member.weight < 1.0f) {
            member.weight = std::min(1.0f, member.weight + gain);
        }
    }
}

void CameraSystem::BattleStart(Battle::BattleSystem& /*self*/, Battle::BattleSystem& enemy) {
    if (Core::Ship* ship = enemy.BattleShip.Get()) {
        _group->AddMember(ship->GetTransform(), 0.0f, kEnemyRadius);
    }
}

void CameraSystem::BattleEnd(Battle::BattleSystem& /*self*/, Battle::BattleSystem& enemy) {
    // An enemy ship that is already gone yields null, and there is no transform left to remove by.
    if (Core::Ship* ship = enemy.BattleShip.Get()) {
        _group->RemoveMember(ship->GetTransform());
    }
}

}  // namespace Voral::World

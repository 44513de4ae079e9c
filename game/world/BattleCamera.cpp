/*
 * Gives every member of the ship's camera group one common radius, small from the start of a
 * battle and back to the raft size once no battle is left.
 */
#include "game/world/BattleCamera.h"

#include "engine/camera/CameraTargetGroup.h"
#include "game/battle/BattleSystem.h"
#include "game/core/ShipSystemRegistry.h"
#include "game/core/SystemConsumer.h"
#include "game/world/CameraSystem.h"

namespace Voral::World {

namespace {
const Core::ShipSystemRegistry::Registration<BattleCamera> registration("Voral.World.BattleCamera",
                                                                        "Voral.World");
}  // namespace

void BattleCamera::BattleStart(Battle::BattleSystem& /*self*/, Battle::BattleSystem& /*enemy*/) {
    SetRadius(kBattleRadius);
}

void BattleCamera::BattleEnd(Battle::BattleSystem& self, Battle::BattleSystem& /*enemy*/) {
    // With two battles running, the end of the first keeps the small radius; only an empty list
    // restores 5.
    if (self.BattleList.empty()) {
        SetRadius(CameraSystem::kRaftRadius);
    }
}

void BattleCamera::SetRadius(float radius) const {
    for (Engine::CameraTargetGroup::Member& member :
         _systemConsumer->GetSystem<CameraSystem>().GetGroup().Members()) {
        member.radius = radius;
    }
}

}  // namespace Voral::World

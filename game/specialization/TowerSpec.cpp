/*
 * Shows a turret while its ship is in battle and points it towards the enemy. The base class lets
 * through only battles of the connected ship. The aim is set once at each battle's start and does
 * not follow the enemy afterwards.
 */
#include "game/specialization/TowerSpec.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "game/battle/BattleSystem.h"

namespace Voral::TileSpecialization {

namespace {
// `from` turned towards `to` by at most `maxRadians`, as a unit vector.
Engine::Vector3 RotateTowards(Engine::Vector3 from, Engine::Vector3 to, float maxRadians) {
    const Engine::Vector3 start = Engine::Mathf::Normalized(from);
    const Engine::Vector3 goal = Engine::Mathf::Normalized(to);
    // Without a direction to turn to, as when both ships share a position, the starting direction
    // is kept.
    if (goal == Engine::Vector3(0.0f)) {
        return start;
    }
    // Rounding can push the dot product just past 1, where acos would return NaN.
    const float between = std::acos(std::clamp(Engine::Mathf::Dot(start, goal), -1.0f, 1.0f));
    // Parallel and opposite vectors have no cross product to turn about, so the goal is returned
    // at once, even half a turn away.
    const Engine::Vector3 axis = Engine::Mathf::Normalized(Engine::Mathf::Cross(start, goal));
    if (between <= maxRadians || axis == Engine::Vector3(0.0f)) {
        return goal;
    }
    return Engine::Mathf::Rotate(Engine::Mathf::AngleAxis(maxRadians * Engine::Mathf::Rad2Deg, axis), start);
}
}  // namespace

TowerSpec::TowerSpec(float turnAngle) : angle(turnAngle) {}

void TowerSpec::BattleStarted(Battle::BattleSystem& self, Battle::BattleSystem& enemy) {
    if (_turret == nullptr) {
        return;
    }
    _turret->GetGameObject().SetActive(true);
    const Engine::Vector3 towardsEnemy = enemy.WorldPosition() - self.WorldPosition();
    const Engine::Vector3 aim =
        RotateTowards(GetTransform().Up(), towardsEnemy, angle * 180.0f / Engine::Mathf::PI);
    _turret->SetRotation(Engine::Mathf::LookRotation(aim));
}

void TowerSpec::BattleEnded(Battle::BattleSystem& self, Battle::BattleSystem& /*enemy*/) {
    // With two battles running, the end of the first leaves the turret showing.
    if (_turret != nullptr && self.BattleList.empty()) {
        _turret->GetGameObject().SetActive(false);
    }
}

void TowerSpec::HandleUpgradeLevel(int /*upgradeLevel*/, float /*multiplier*/) {
    Engine::Log::Error("!!!!");
}

}  // namespace Voral::TileSpecialization

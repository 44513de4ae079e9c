/*
 * Plays the bonus stage through injected joystick positions and button presses. Each call of Act
 * reads the stage's state afresh: a started run goes to Aim, which finds a swimmer and turns its
 * position into a stick push, while anything else releases the stick and may press one button.
 * Presses are spaced by a deadline on the unscaled clock, which System also pushes back when it
 * meets a new level system.
 */
#include "app/BonusPilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/scenes/TurretBonusScene.h"
#include "engine/input/InputInjector.h"
#include "engine/publisher/SimulatedPublisherSdk.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/bonus/BonusEnemy.h"
#include "game/bonus/BonusEnemySpawner.h"
#include "game/bonus/BonusLevelSystem.h"
#include "game/bonus/BonusTurretController.h"

namespace Tilefleet {

namespace {
using Content::TurretBonusScene;

// The nearest living swimmer to the tower, or null.
const BonusEnemy* Nearest(const BonusEnemySpawner& spawner) {
    const BonusEnemy* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const Engine::Ref<BonusEnemy>& entry : spawner.liveEnemy) {
        const BonusEnemy* swimmer = entry.Get();
        // The list can still hold emptied references and swimmers already dead, so both are passed
        // over.
        if (swimmer == nullptr || swimmer->dead) {
            continue;
        }
        const Engine::Vector3 at = swimmer->GetTransform().Position();
        // Squared distance from the world origin on the ground plane: (3, 4) gives 25. The order
        // is that of true distances, so no root is needed.
        const float distance = at.x * at.x + at.z * at.z;
        if (distance < best) {
            best = distance;
            nearest = swimmer;
        }
    }
    return nearest;
}
}  // namespace

// Projects the swimmer along its ray from the head to the depth of the unpushed aim point, then
// divides the sideways gap by the turret's scale. With head and aim at x 0, aim 10 ahead, a
// swimmer at x 2 and 5 ahead, and scale 8, the sweep is 2 * 10 / 5 = 4 and the push 0.5.
float BonusPilot::StickFor(const BonusTurretController& turret, Engine::Vector3 at) {
    const Engine::Vector3 head = turret.Head ? turret.Head->GetTransform().Position() : Engine::Vector3(0.0f);
    const Engine::Vector3 aim = turret.AimGoal(0.0f);
    const float aimAhead = aim.z - head.z;
    // A swimmer level with the head or behind it would divide by zero or flip the sweep's sign;
    // the floor prevents both, and the clamp bounds the large result.
    const float ahead = std::max(at.z - head.z, 1e-3f);
    const float sweep = (at.x - head.x) * aimAhead / ahead + head.x - aim.x;
    const float push = turret.scale.x != 0.0f ? std::clamp(sweep / turret.scale.x, -1.0f, 1.0f) : 0.0f;
    // copysign keeps the side of a tiny push; an exact zero becomes +0.001.
    return std::abs(push) < kLeastPush ? std::copysign(kLeastPush, push) : push;
}

BonusLevelSystem* BonusPilot::System() {
    BonusLevelSystem* system = BonusLevelSystem::Instance.Get();
    if (system != nullptr && system->Id() != _seen) {
        // A new scene is looked at before anything is pressed.
        _seen = system->Id();
        _nextPress = Engine::Time::UnscaledElapsed() + kSecondsBetweenPresses;
    }
    return system;
}

void BonusPilot::Act() {
    BonusLevelSystem* system = System();
    if (system == nullptr) {
        Release();
        return;
    }
    if (system->start) {
        Aim(*system);
        return;
    }
    Release();
    // Unscaled time lets the wait run out even when game time is slowed or stopped.
    if (Engine::SimulatedPublisherSdk::CurrentAd() || Engine::Time::UnscaledElapsed() < _nextPress) {
        return;
    }
    if (system->CurrentResult() == BonusLevelSystem::Result::None) {
        // A press that fails leaves _nextPress alone, so it is tried again on the next call.
        Press(TurretBonusScene::kStartButton);
    } else if (system->Win && system->Win->ActiveInHierarchy()) {
        Press(TurretBonusScene::kSimpleMoneyButton);
    }
}

void BonusPilot::Aim(const BonusLevelSystem& system) {
    const auto* turret = system.Tower ? system.Tower->GetComponent<BonusTurretController>() : nullptr;
    const BonusEnemy* swimmer = system.bonus ? Nearest(*system.bonus) : nullptr;
    if (turret == nullptr || swimmer == nullptr) {
        Hold(kLeastPush);
        return;
    }
    Hold(StickFor(*turret, swimmer->GetTransform().Position()));
}

void BonusPilot::Hold(float x) {
    Engine::InputInjector::SetJoystick({x, 0.0f});
    _holding = true;
}

void BonusPilot::Release() {
    // Lets go only of a stick this pilot holds itself, so input injected from elsewhere is not cut
    // off.
    if (_holding) {
        Engine::InputInjector::ReleaseJoystick();
        _holding = false;
    }
}

bool BonusPilot::Press(const char* name) {
    Engine::GameObject* object = Engine::GameObject::Find(name);
    auto* button =
        object != nullptr && object->ActiveInHierarchy() ? object->GetComponent<Engine::Button>() : nullptr;
    if (button == nullptr || !button->IsInteractable() || !button->Press()) {
        return false;
    }
    _nextPress = Engine::Time::UnscaledElapsed() + kSecondsBetweenPresses;
    return true;
}

}  // namespace Tilefleet

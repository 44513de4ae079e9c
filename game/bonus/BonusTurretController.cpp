/*
 * Each frame turns joystick input into aim and fire. The aim point eases toward the goal set by
 * the stick and the head looks at it; the laser and the bullets' hit test then cast rays from the
 * head, so aiming has to run first. One timer paces both bullets and rockets, and an empty rocket
 * template selects bullets. Bullets hurt through a hitter object moved to the ray's hit point,
 * which is parked at the world origin when idle.
 */
#include "game/bonus/BonusTurretController.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace {
bool PressedThisFrame() {
    if (Engine::Input::GetMouseButtonDown(0)) {
        return true;
    }
    const std::vector<Engine::Touch>& touches = Engine::Input::Touches();
    return std::any_of(touches.begin(), touches.end(),
                       [](const Engine::Touch& touch) { return touch.phase == Engine::TouchPhase::Began; });
}
}  // namespace

Engine::Vector3 BonusTurretController::AimGoal(float stickX) const {
    // With scale.x at 4 and distance at zero, a push of 0.5 aims at (2, 0, 1); the other parts of
    // scale play no role.
    return distance + Engine::Vector3(stickX * scale.x, 0.0f, 1.0f);
}

Engine::Vector2 BonusTurretController::Stick() const {
    return joystick ? joystick->Direction() : Engine::Vector2(0.0f);
}

void BonusTurretController::Update() {
    const float frame = Engine::Time::DeltaTime();
    if (laser && PressedThisFrame()) {
        laser->GetGameObject().SetActive(true);
    }
    Aim(frame);
    const Engine::Vector2 stick = Stick();
    const bool pushed = glm::dot(stick, stick) >= kRestSquared;
    if (pushed && !fire) {
        fire = true;
        if (rockets.empty() && bullets) {
            bullets->SetActive(true);
        }
    }
    PointLaser();
    if (fire) {
        bulett += frame;
        if (rockets.empty()) {
            FireBullets();
        } else {
            FireRockets();
        }
    }
    // Checked after firing, so the frame of release still runs the firing step before the hitter
    // is parked.
    if (!pushed && fire) {
        StopFiring();
    }
}

void BonusTurretController::Aim(float frame) {
    if (!Target || !Head) {
        return;
    }
    Engine::Transform& target = Target->GetTransform();
    const Engine::Vector3 goal = AimGoal(Stick().x);
    // The share is capped at 1: a frame of 0.02 s covers a tenth of the gap, and one of 0.2 s or
    // more lands on the goal instead of overshooting it.
    target.SetPosition(
        Engine::Mathf::Lerp(target.Position(), goal, std::clamp(kAimRate * frame, 0.0f, 1.0f)));
    Head->GetTransform().LookAt(target.Position());
}

void BonusTurretController::PointLaser() {
    if (!Head) {
        return;
    }
    const Engine::Transform& head = Head->GetTransform();
    Engine::RaycastHit hit;
    // With no hit, the laser's end points and the bullets' direction keep their last values.
    if (!Engine::Physics::Raycast(head.Position(), head.Forward(), hit, kLaserReach)) {
        return;
    }
    if (laser && laseroffset) {
        laser->SetPosition(0, laseroffset->GetTransform().Position());
        laser->SetPosition(1, hit.point);
    }
    if (bullets) {
        bullets->GetTransform().LookAt(hit.point);
    }
}

void BonusTurretController::FireBullets() {
    if (!Head) {
        return;
    }
    // A long frame still emits one bullet, since the timer restarts from zero.
    if (bulett > kBulletSeconds) {
        if (particleSystem) {
            particleSystem->Emit(1);
        }
        bulett = 0.0f;
    }
    const Engine::Transform& head = Head->GetTransform();
    Engine::RaycastHit hit;
    // Runs on every firing frame, not just on a shot, so the hitter follows the aim between
    // bullets.
    if (!Engine::Physics::Raycast(head.Position(), head.Forward(), hit, kHitReach, layer)) {
        PlaceHitter(Engine::Vector3(0.0f));
    } else if (!rocket) {
        PlaceHitter(hit.point);
    }
}

void BonusTurretController::FireRockets() {
    if (bulett <= trocket || rocketpos.empty() || !Head) {
        return;
    }
    // Restarted before the launch point is checked, so picking an empty one costs a full interval.
    bulett = 0.0f;
    const auto index = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(rocketpos.size())));
    const Engine::Ref<Engine::GameObject>& from = rocketpos[index];
    if (!from) {
        return;
    }
    const Engine::Quaternion rotation = Head->GetTransform().Rotation();
    Engine::GameObject& made =
        Engine::GameObject::Instantiate(rockets, from->GetTransform().Position(), rotation);
    if (auto* body = made.GetComponent<Engine::Rigidbody>()) {
        body->AddForce(kRocketForce * made.GetTransform().Forward());
    }
}

void BonusTurretController::StopFiring() {
    fire = false;
    if (rockets.empty() && bullets) {
        bullets->SetActive(false);
    }
    PlaceHitter(Engine::Vector3(0.0f));
}

void BonusTurretController::PlaceHitter(Engine::Vector3 at) {
    if (Hitter) {
        Hitter->GetTransform().SetPosition(at);
    }
}

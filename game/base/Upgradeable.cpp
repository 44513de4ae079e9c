/*
 * Turns a long press into a drag, and the drop into an attempt to merge. A pointer-down moves the
 * phase from Idle to Pressing, Update counts the time until the drag starts, and lifting the
 * finger ends it. During the drag the building's own collider is off and the camera swipe is
 * locked, so Drop has to restore both.
 */
#include "game/base/Upgradeable.h"

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/base/BuildControl.h"
#include "game/base/CameraSwipeMove.h"

namespace {
bool RayFromFirstTouch(std::uint32_t mask, Engine::RaycastHit& hit) {
    Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr || Engine::Input::TouchCount() == 0) {
        return false;
    }
    const Engine::Ray ray = camera->ScreenPointToRay(Engine::Input::GetTouch(0).position);
    return Engine::Physics::Raycast(ray.Origin(), ray.Direction(), hit, Upgradeable::kRayLength, mask);
}
}  // namespace

void Upgradeable::Awake() {
    if (Soldier) {
        Soldier->SetTrigger("Onboat");
    }
    GetProps();
}

void Upgradeable::GetProps() {
    _collider = GetGameObject().GetComponent<Engine::Collider>();
}

// Both sides must name the same non-empty next template, so a building at the top of its chain
// merges with nothing. On success Drop destroys this building, not `other`.
bool Upgradeable::TryUpgrade(Upgradeable* other) {
    if (other == nullptr || NextUpgrade.empty() || other->NextUpgrade != NextUpgrade) {
        return false;
    }
    BuildControl::Instance->BuyUpgrade(*other, *this);
    return true;
}

void Upgradeable::OnWorldPointerDown(const Engine::WorldPointerEvent&) {
    // Requiring Idle keeps another pointer-down from restarting the timer of a press or turning a
    // running drag back into a press.
    if (CameraSwipeMove::IsMove || !BuildControl::CanBuild || _phase != Phase::Idle) {
        return;
    }
    _phase = Phase::Pressing;
    _pressTime = 0.0f;
}

bool Upgradeable::PointerOnSelf() const {
    Engine::RaycastHit hit;
    return RayFromFirstTouch(BuildingMask, hit) && hit.collider == _collider.Get();
}

void Upgradeable::Update() {
    if (_phase == Phase::Pressing) {
        _pressTime += Engine::Time::DeltaTime();
        // Lifting the finger cancels the press as well as sliding off does: with no touch there is
        // no ray, which counts as a miss.
        if (!PointerOnSelf()) {
            _phase = Phase::Idle;
        } else if (_pressTime >= kPressSeconds) {
            StartDrag();
        }
    } else if (_phase == Phase::Dragging) {
        if (Engine::Input::TouchCount() > 0) {
            FollowPointer();
        } else {
            Drop();
        }
    }
}

void Upgradeable::StartDrag() {
    _phase = Phase::Dragging;
    CameraSwipeMove::SetCanMove(false);
    // With its own collider off, the building cannot be hit by the downward ray in Drop, which has
    // to find the one beneath it.
    if (_collider) {
        _collider->SetEnabled(false);
    }
    _lastPosition = GetTransform().Position();
    if (MoveFX) {
        MoveFX->SetActive(true);
    }
}

void Upgradeable::FollowPointer() {
    Engine::RaycastHit hit;
    if (RayFromFirstTouch(GroundMask, hit)) {
        GetTransform().SetPosition(hit.point + Engine::Vector3(0.0f, kDragLift, 0.0f));
    }
}

void Upgradeable::Drop() {
    _phase = Phase::Idle;
    if (MoveFX) {
        MoveFX->SetActive(false);
    }
    Engine::RaycastHit hit;
    // Starting 10 units higher lets the ray come down on the target from above.
    const Engine::Vector3 above = GetTransform().Position() + Engine::Vector3(0.0f, 10.0f, 0.0f);
    bool merged = false;
    if (Engine::Physics::Raycast(above, {0.0f, -1.0f, 0.0f}, hit, kRayLength, BuildingMask) &&
        hit.collider != nullptr) {
        merged = TryUpgrade(hit.collider->GetGameObject().GetComponentInParent<Upgradeable>());
    }
    CameraSwipeMove::SetCanMove(true);
    if (_collider) {
        _collider->SetEnabled(true);
    }
    // The building goes back to where it was lifted whether or not it merged; a merged one is then
    // destroyed.
    GetTransform().SetPosition(_lastPosition);
    if (merged) {
        Engine::Object::Destroy(&GetGameObject());
    }
}

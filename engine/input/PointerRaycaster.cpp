/*
 * Runs one press at a time against the physics scene. Each Update picks a pointer, lets Press
 * choose the target on the frame it goes down, then sends that same object the drags and the
 * release, even when the pointer has moved off it. _pressed carries the target between frames, and
 * _lastPosition tells whether the pointer moved.
 */
#include "engine/input/PointerRaycaster.h"

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

GameObject* PointerRaycaster::ObjectAt(Vector2 screenPoint) const {
    Camera* camera = _camera ? _camera.Get() : Camera::Main();
    if (camera == nullptr) {
        return nullptr;
    }
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    RaycastHit hit;
    if (!Physics::Raycast(ray.Origin(), ray.Direction(), hit, kMaxDistance, _layerMask) ||
        hit.collider == nullptr) {
        return nullptr;
    }
    return &hit.collider->GetGameObject();
}

std::optional<PointerRaycaster::Pointer> PointerRaycaster::FirstPointer() const {
    if (Input::TouchCount() > 0) {
        const Touch touch = Input::GetTouch(0);
        const bool up = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        return Pointer{touch.fingerId, touch.position, touch.phase == TouchPhase::Began, up};
    }
    // On the release frame the button may no longer count as held, so GetMouseButtonUp is tested
    // too; otherwise the release could be missed.
    if (Input::GetMouseButton(0) || Input::GetMouseButtonUp(0)) {
        return Pointer{-1, Input::MousePosition(), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0)};
    }
    return std::nullopt;
}

template <class Call>
void PointerRaycaster::Deliver(GameObject& target, Call call) {
    // A handler may destroy its object or another handler: take them all first, then check each.
    std::vector<Ref<Component>> handlers;
    for (int i = 0; i < target.ComponentCount(); ++i) {
        Component& component = target.GetComponentAt(i);
        if (dynamic_cast<IWorldPointerHandler*>(&component) != nullptr) {
            handlers.emplace_back(&component);
        }
    }
    for (const Ref<Component>& handler : handlers) {
        // Checked just before each call, so a handler that an earlier one disabled is skipped too.
        if (Component* live = handler.Get(); live != nullptr && live->IsActiveAndEnabled()) {
            call(*dynamic_cast<IWorldPointerHandler*>(live));
        }
    }
}

void PointerRaycaster::Press(const Pointer& pointer) {
    // A press that begins on a widget belongs to the UI until it lifts.
    _pressed = nullptr;
    if (EventSystem::RaycastTopmost(pointer.position) != nullptr) {
        // With _pressed left null, Update sends no drag or release for this press.
        return;
    }
    GameObject* target = ObjectAt(pointer.position);
    if (target == nullptr) {
        return;
    }
    _pressed = target;
    const WorldPointerEvent event{pointer.id, pointer.position, target->GetTransform().Position(), false};
    Deliver(*target, [&event](IWorldPointerHandler& handler) { handler.OnWorldPointerDown(event); });
}

void PointerRaycaster::Update() {
    const std::optional<Pointer> pointer = FirstPointer();
    if (!pointer) {
        // A pointer that vanishes without an up frame ends the press silently, with no
        // OnWorldPointerUp.
        _pressed = nullptr;
        return;
    }
    if (pointer->down) {
        Press(*pointer);
    }
    // Read after Press, so a target chosen on this frame is seen, and one already gone after its
    // press handlers comes back null.
    GameObject* pressed = _pressed.Get();
    // The press frame itself never drags, and a move that arrives together with the release is
    // reported only by the release event.
    if (pressed != nullptr && !pointer->down && pointer->position != _lastPosition && !pointer->up) {
        const WorldPointerEvent event{pointer->id, pointer->position, pressed->GetTransform().Position(),
                                      false};
        Deliver(*pressed, [&event](IWorldPointerHandler& handler) { handler.OnWorldPointerDrag(event); });
    }
    _lastPosition = pointer->position;
    if (!pointer->up) {
        return;
    }
    if (pressed != nullptr) {
        // The ray is cast again at the release point, so handlers can tell a release on the object
        // from one elsewhere.
        const bool over = ObjectAt(pointer->position) == pressed;
        const WorldPointerEvent event{pointer->id, pointer->position, pressed->GetTransform().Position(),
                                      over};
        Deliver(*pressed, [&event](IWorldPointerHandler& handler) { handler.OnWorldPointerUp(event); });
    }
    _pressed = nullptr;
}

}  // namespace Engine

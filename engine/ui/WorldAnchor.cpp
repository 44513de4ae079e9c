/*
 * Projects a target's world point to the screen and moves the widget there, from SetTarget at once
 * and from LateUpdate each frame.
 */
#include "engine/ui/WorldAnchor.h"

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void WorldAnchor::SetTarget(GameObject* target, Vector3 offset) {
    _target = target;
    _offset = offset;
    if (target != nullptr) {
        Place();
    }
}

void WorldAnchor::Place() {
    GameObject* target = _target.Get();
    if (target == nullptr) {
        Object::Destroy(&GetGameObject());
        return;
    }
    const Camera* camera = _camera ? _camera.Get() : Camera::Main();
    // With no camera the widget keeps its last position and visibility.
    if (camera == nullptr) {
        return;
    }
    const Vector3 screen = camera->WorldToScreenPoint(target->GetTransform().Position() + _offset);
    const bool inFront = screen.z > 0.0f;
    // Graphics are touched only when the point changes sides, starting from shown; a z of exactly
    // 0 counts as behind.
    if (inFront != _inFront) {
        _inFront = inFront;
        ShowGraphics(inFront);
    }
    GetTransform().SetPosition({screen.x, screen.y, 0.0f});
}

void WorldAnchor::ShowGraphics(bool shown) {
    for (Graphic* graphic : GetGameObject().GetComponentsInChildren<Graphic>(true)) {
        graphic->SetEnabled(shown);
    }
}

}  // namespace Engine

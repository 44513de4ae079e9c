#include "game/world/CameraLook.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Voral::World {

void CameraLook::Start() {
    BaseLookOffset = lookOffset;
}

void CameraLook::FixedUpdate() {
    Engine::Transform& camera = Moved();
    if (isBattle) {
        camera.SetPosition(glm::mix(camera.Position(), BaseLookOffset + battleTarget, kBattleShare));
        return;
    }
    // A target that is gone (a sunk ship between scene loads) leaves the camera where it is.
    const Engine::GameObject* target = lookTarget.Get();
    if (target == nullptr) {
        return;
    }
    camera.SetPosition(
        glm::mix(camera.Position(), target->GetTransform().Position() + lookOffset, kFollowShare));
    camera.SetEulerAngles(angle);
}

Engine::Transform& CameraLook::Moved() const {
    Engine::GameObject* camera = cameraTransform.Get();
    return camera != nullptr ? camera->GetTransform() : GetTransform();
}

}  // namespace Voral::World

#include "game/world/CameraLook.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraTargetGroup.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Voral::World {

namespace {
constexpr float kDegreesToRadians = 0.017453292f;
// Halvings of the search for the scale at which the group fits.
constexpr int kFramingSteps = 20;
// Nearer than this in front of the camera a point counts as not in view.
constexpr float kNearest = 0.1f;

const Engine::CameraTargetGroup* GroupOf(const Engine::GameObject& target) {
    const auto* group = target.GetComponent<Engine::CameraTargetGroup>();
    return group != nullptr && !group->IsEmpty() ? group : nullptr;
}
}  // namespace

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
    const Engine::CameraTargetGroup* group = GroupOf(*target);
    const Engine::Vector3 aim = group != nullptr ? group->Center() : target->GetTransform().Position();
    camera.SetPosition(glm::mix(camera.Position(), aim + lookOffset * FramingScale(), kFollowShare));
    camera.SetEulerAngles(angle);
}

float CameraLook::FramingScale() const {
    const Engine::GameObject* target = lookTarget.Get();
    const Engine::CameraTargetGroup* group = target != nullptr ? GroupOf(*target) : nullptr;
    if (group == nullptr || Engine::Camera::Main() == nullptr) {
        return 1.0f;
    }
    Engine::Vector3 min;
    Engine::Vector3 max;
    group->BoundingBox(min, max);
    Engine::Vector3 corners[8];
    for (int i = 0; i < 8; ++i) {
        corners[i] = Engine::Vector3((i & 1) != 0 ? max.x : min.x, (i & 2) != 0 ? max.y : min.y,
                                     (i & 4) != 0 ? max.z : min.z);
    }
    const Engine::Vector3 aim = group->Center();
    if (Fits(corners, aim, 1.0f)) {
        return 1.0f;
    }
    // Backing off only ever brings more of the group into view, so the smallest scale that fits
    // can be halved in on.
    float low = 1.0f;
    float high = std::max(1.0f, framing.maxScale);
    if (!Fits(corners, aim, high)) {
        return high;
    }
    for (int i = 0; i < kFramingSteps; ++i) {
        const float middle = 0.5f * (low + high);
        (Fits(corners, aim, middle) ? high : low) = middle;
    }
    return high;
}

bool CameraLook::Fits(const Engine::Vector3 (&corners)[8], Engine::Vector3 aim, float scale) const {
    const Engine::Camera& lens = *Engine::Camera::Main();
    const float tanHalfHeight = std::tan(0.5f * lens.FieldOfView() * kDegreesToRadians);
    const float tanHalfWidth = tanHalfHeight * lens.Aspect();
    const Engine::Quaternion toCamera = glm::inverse(Engine::Mathf::Euler(angle.x, angle.y, angle.z));
    const Engine::Vector3 eye = aim + lookOffset * scale;
    for (const Engine::Vector3& corner : corners) {
        const Engine::Vector3 local = toCamera * (corner - eye);
        if (local.z < kNearest) {
            return false;
        }
        const float x = 0.5f * local.x / (local.z * tanHalfWidth);
        const float y = 0.5f + 0.5f * local.y / (local.z * tanHalfHeight);
        if (std::fabs(x) > framing.side || y < framing.bottom || y > framing.top) {
            return false;
        }
    }
    return true;
}

Engine::Transform& CameraLook::Moved() const {
    Engine::GameObject* camera = cameraTransform.Get();
    return camera != nullptr ? camera->GetTransform() : GetTransform();
}

}  // namespace Voral::World

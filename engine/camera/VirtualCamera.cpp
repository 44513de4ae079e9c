/*
 * Picks which enabled virtual camera is live and works out the position, rotation and lens values
 * it asks for. Enabling puts a camera in one static list, and disabling or destroying takes it
 * out; Live scans that list on each call, so a priority change counts at once. ComputeState goes
 * through AimPoint for both targets, so a target group gives its centre.
 */
#include "engine/camera/VirtualCamera.h"

#include <algorithm>

#include "engine/camera/CameraTargetGroup.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

namespace Engine {

namespace {
std::vector<VirtualCamera*>& Registry() {
    static std::vector<VirtualCamera*> cameras;
    return cameras;
}

std::uint64_t& EnableCounter() {
    static std::uint64_t counter = 0;
    return counter;
}

Transform* TransformOf(const Ref<GameObject>& object) {
    GameObject* target = object.Get();
    return target == nullptr ? nullptr : &target->GetTransform();
}

Ref<GameObject> RefTo(Transform* target) {
    return Ref<GameObject>(target == nullptr ? nullptr : &target->GetGameObject());
}
}  // namespace

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : Registry()) {
        // With priorities 10 and 10 and serials 3 and 7, the camera with serial 7 wins; one of
        // priority 11 beats both whatever its serial.
        if (best == nullptr || camera->_priority > best->_priority ||
            (camera->_priority == best->_priority && camera->_enabledSerial > best->_enabledSerial)) {
            best = camera;
        }
    }
    return best;
}

const std::vector<VirtualCamera*>& VirtualCamera::AllEnabled() {
    return Registry();
}

// The list holds raw pointers, so one left behind would dangle; erasing a pointer that is already
// out does nothing.
VirtualCamera::~VirtualCamera() {
    Unlist();
}

void VirtualCamera::OnEnable() {
    _enabledSerial = ++EnableCounter();
    Registry().push_back(this);
}

void VirtualCamera::OnDisable() {
    Unlist();
}

void VirtualCamera::Unlist() {
    std::erase(Registry(), this);
}

Transform* VirtualCamera::Follow() const {
    return TransformOf(_follow);
}

void VirtualCamera::SetFollow(Transform* target) {
    _follow = RefTo(target);
}

Transform* VirtualCamera::LookAt() const {
    return TransformOf(_lookAt);
}

void VirtualCamera::SetLookAt(Transform* target) {
    _lookAt = RefTo(target);
}

Vector3 VirtualCamera::AimPoint(const Transform& target) {
    if (const auto* group = target.GetGameObject().GetComponent<CameraTargetGroup>()) {
        return group->Center();
    }
    return target.Position();
}

VirtualCamera::State VirtualCamera::ComputeState() const {
    State state;
    state.fieldOfView = _fieldOfView;
    state.orthographicSize = _orthographicSize;
    const Transform* follow = Follow();
    // With the default offset, a target at (3, 2, 0) puts the camera at (3, 2, -10).
    state.position = follow != nullptr ? AimPoint(*follow) + _offset : GetTransform().Position();
    state.rotation = GetTransform().Rotation();
    if (const Transform* lookAt = LookAt()) {
        const Vector3 toTarget = AimPoint(*lookAt) - state.position;
        // Within about 0.00001 units of the target there is no usable direction, so the camera's
        // own rotation set above stays.
        if (Mathf::SqrMagnitude(toTarget) > 1e-10f) {
            state.rotation = Mathf::LookRotation(toTarget);
        }
    }
    return state;
}

}  // namespace Engine

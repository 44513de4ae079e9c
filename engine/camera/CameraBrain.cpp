/*
 * Drives the real camera from whichever virtual camera is live. Each update looks for a change of
 * live camera, records the real camera's state as the start of a blend, and applies either the
 * target or a mix of the two. The target is recomputed every time, so a blend follows a moving
 * target while its start stays fixed.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/Camera.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {
VirtualCamera::State Blend(const VirtualCamera::State& from, const VirtualCamera::State& to, float t) {
    // Ease in and out, so a blend neither jerks away nor stops abruptly.
    const float eased = t * t * (3.0f - 2.0f * t);
    VirtualCamera::State state;
    state.position = Mathf::Lerp(from.position, to.position, eased);
    state.rotation = Mathf::Slerp(from.rotation, to.rotation, eased);
    state.fieldOfView = Mathf::Lerp(from.fieldOfView, to.fieldOfView, eased);
    state.orthographicSize = Mathf::Lerp(from.orthographicSize, to.orthographicSize, eased);
    return state;
}
}  // namespace

void CameraBrain::LateUpdate() {
    UpdateCamera(_ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void CameraBrain::UpdateCamera(float deltaSeconds) {
    VirtualCamera* live = ActiveVirtualCamera();
    // The real camera stays where it is. Forgetting the last live camera makes the next one cut in
    // instead of blending.
    if (live == nullptr) {
        _live.Reset();
        _blending = false;
        return;
    }
    if (_live.Get() != live) {
        // Read before _live is replaced; without a previous camera there is nothing to blend from.
        const bool hadCamera = static_cast<bool>(_live);
        _live = Ref<VirtualCamera>(live);
        _blending = hadCamera && _blendTime > 0.0f;
        _blendElapsed = 0.0f;
        // Taken from the real camera, not from the previous virtual one, so a change in the middle
        // of a blend goes on from the view on screen without a jump.
        _blendFrom = CurrentCameraState();
    } else if (_blending) {
        _blendElapsed += deltaSeconds;
    }
    const VirtualCamera::State target = live->ComputeState();
    // Comes before the division below, so the fraction stays under 1, and a blend time set to 0 in
    // mid-blend ends the blend rather than dividing by zero.
    if (_blending && _blendElapsed >= _blendTime) {
        _blending = false;
    }
    Apply(_blending ? Blend(_blendFrom, target, _blendElapsed / _blendTime) : target);
}

VirtualCamera::State CameraBrain::CurrentCameraState() const {
    VirtualCamera::State state;
    state.position = GetTransform().Position();
    state.rotation = GetTransform().Rotation();
    if (const auto* camera = GetComponent<Camera>()) {
        state.fieldOfView = camera->FieldOfView();
        state.orthographicSize = camera->OrthographicSize();
    }
    return state;
}

void CameraBrain::Apply(const VirtualCamera::State& state) {
    GetTransform().SetPositionAndRotation(state.position, state.rotation);
    if (auto* camera = GetComponent<Camera>()) {
        camera->SetFieldOfView(state.fieldOfView);
        camera->SetOrthographicSize(state.orthographicSize);
    }
}

}  // namespace Engine

#pragma once
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {

// Sits on the real camera and moves it, every LateUpdate, to the live virtual camera's position,
// rotation and lens. When the live camera changes it cuts, or with a blend time eases from where
// the camera was to the new framing over that many seconds.
class CameraBrain : public Component {
public:
    // The live virtual camera (see VirtualCamera::Live), null when none is enabled.
    VirtualCamera* ActiveVirtualCamera() const { return VirtualCamera::Live(); }

    float BlendTime() const { return _blendTime; }
    void SetBlendTime(float seconds) { _blendTime = seconds; }
    // Blends run on real time when set, so they finish while the game is paused.
    bool IgnoreTimeScale() const { return _ignoreTimeScale; }
    void SetIgnoreTimeScale(bool ignore) { _ignoreTimeScale = ignore; }
    bool IsBlending() const { return _blending; }

    void LateUpdate() override;
    // One update of the camera as LateUpdate does it, `deltaSeconds` after the last one.
    void UpdateCamera(float deltaSeconds);

private:
    VirtualCamera::State CurrentCameraState() const;
    void Apply(const VirtualCamera::State& state);

    Ref<VirtualCamera> _live;
    float _blendTime = 0.0f;
    bool _ignoreTimeScale = false;
    bool _blending = false;
    float _blendElapsed = 0.0f;
    VirtualCamera::State _blendFrom;
};

}  // namespace Engine

#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

// Two fingers closing widen the base camera's view, spreading narrows it; the mouse wheel does the
// same on the desktop.
class CameraZoomPinch : public Engine::Component {
public:
    static constexpr float kMinFieldOfView = 15.0f;
    static constexpr float kMaxFieldOfView = 90.0f;

    int speed = 4;
    Engine::Ref<Engine::Camera> selectedCamera;

    void Update() override;
    // Widens (positive steps) or narrows (negative) the view by `speed` degrees per step.
    void Zoom(float steps);
};

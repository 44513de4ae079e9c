/*
 * Changes the camera's field of view from the mouse wheel and from a two-finger pinch. Both inputs
 * go through Zoom, which keeps the result within the limits.
 */
#include "game/base/CameraZoomPinch.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"

void CameraZoomPinch::Zoom(float steps) {
    if (selectedCamera) {
        selectedCamera->SetFieldOfView(
            std::clamp(selectedCamera->FieldOfView() + steps * static_cast<float>(speed), kMinFieldOfView,
                       kMaxFieldOfView));
    }
}

void CameraZoomPinch::Update() {
    // The wheel turned away from the player zooms in, as fingers spreading do.
    if (const float wheel = Engine::Input::MouseScrollDelta().y; wheel != 0.0f) {
        Zoom(-wheel);
    }
    if (Engine::Input::TouchCount() != 2) {
        return;
    }
    const Engine::Touch a = Engine::Input::GetTouch(0);
    const Engine::Touch b = Engine::Input::GetTouch(1);
    // Both fingers must move in the same frame; one finger turning about a resting one does not
    // zoom.
    if (a.phase != Engine::TouchPhase::Moved || b.phase != Engine::TouchPhase::Moved) {
        return;
    }
    const float now = glm::distance(a.position, b.position);
    // Rebuilds last frame's finger distance from the deltas, so no state is kept; only the
    // direction of change counts, one step per frame.
    const float before = glm::distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
    if (now < before) {
        Zoom(1.0f);
    } else if (now > before) {
        Zoom(-1.0f);
    }
}

/*
 * Turns pointer positions on the widget into a steering vector. Pointer events update a stored
 * direction through Follow, release and disabling zero it, and Direction prefers an injected
 * vector and applies the dead zone at reading time.
 */
#include "engine/input/Joystick.h"

#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

namespace Engine {

namespace {
Vector2 ClampToUnit(Vector2 direction) {
    const float length = glm::length(direction);
    return length > 1.0f ? direction / length : direction;
}
}  // namespace

Vector2 Joystick::Direction() const {
    const Vector2 direction = ClampToUnit(Input::InjectedJoystick().value_or(_fromPointer));
    // Lengths outside the dead zone are not rescaled: with a dead zone of 0.2, a length of 0.1
    // reads as zero and 0.5 stays 0.5.
    return glm::length(direction) < _deadZone ? Vector2(0.0f) : direction;
}

void Joystick::SetDeadZone(float deadZone) {
    _deadZone = Mathf::Clamp01(deadZone);
}

void Joystick::SetHandleRange(float range) {
    // The negated test refuses NaN as well.
    if (!(range > 0.0f)) {
        throw std::logic_error("Joystick: the handle range must be positive");
    }
    _handleRange = range;
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    _held = true;
    Follow(event.position);
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (_held) {
        Follow(event.position);
    }
}

void Joystick::OnPointerUp(const PointerEvent&) {
    _held = false;
    _fromPointer = Vector2(0.0f);
}

void Joystick::OnDisable() {
    _held = false;
    _fromPointer = Vector2(0.0f);
}

void Joystick::Follow(Vector2 position) {
    const Rectangle rect = ScreenRect();
    // A 200 by 100 widget with range 1 has a reach of (100, 50), so a finger 50 right of the
    // centre gives (0.5, 0).
    const Vector2 reach = rect.Size() * 0.5f * _handleRange;
    if (reach.x <= 0.0f || reach.y <= 0.0f) {
        _fromPointer = Vector2(0.0f);
        return;
    }
    _fromPointer = ClampToUnit((position - rect.Center()) / reach);
}

}  // namespace Engine

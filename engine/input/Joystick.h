#pragma once
#include "engine/math/Vector.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// The on-screen stick. A press on the widget grabs it; while held, the direction points from the
// widget's centre to the finger, reaching length 1 at `HandleRange` times half the widget's size
// and never beyond; releasing it returns the direction to zero. A direction injected through
// InputInjector::SetJoystick takes the finger's place until released. Directions shorter than the
// dead zone read as zero.
class Joystick : public Selectable {
public:
    Vector2 Direction() const;
    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }

    float DeadZone() const { return _deadZone; }
    // Kept within [0, 1].
    void SetDeadZone(float deadZone);
    float HandleRange() const { return _handleRange; }
    // Must be positive.
    void SetHandleRange(float range);
    bool IsHeld() const { return _held; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDisable() override;

private:
    void Follow(Vector2 position);

    Vector2 _fromPointer{0.0f};
    float _deadZone = 0.0f;
    float _handleRange = 1.0f;
    bool _held = false;
};

}  // namespace Engine

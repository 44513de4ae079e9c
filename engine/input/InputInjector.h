#pragma once
#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

namespace Engine {

// Feeds input to the engine as if it came from the device: tests, the autopilot and the platform's
// event pump call these. Events are queued and take effect at the next poll (the start of the next
// frame); see InputState for how a press and a release queued together are spread over two frames.
class InputInjector {
public:
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    // A press and a release: down for one frame, up the next.
    static void TapKey(KeyCode key);

    static void PressMouseButton(int button);
    static void ReleaseMouseButton(int button);
    static void MoveMouse(Vector2 screenPosition);
    // Turns the mouse wheel by `notches` (y > 0 away from the player) for the next frame.
    static void ScrollMouse(Vector2 notches);

    static void BeginTouch(int fingerId, Vector2 screenPosition);
    static void MoveTouch(int fingerId, Vector2 screenPosition);
    static void EndTouch(int fingerId);
    static void CancelTouch(int fingerId);
    // A finger that comes down at a point (phase Began) and lifts there on the next frame.
    static void Tap(Vector2 screenPosition, int fingerId = 0);

    // The on-screen joystick reads this direction until it is released.
    static void SetJoystick(Vector2 direction);
    static void ReleaseJoystick();
};

}  // namespace Engine

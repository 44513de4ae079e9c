#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector.h"

namespace Engine {

// What the player is doing this frame: touches, mouse, keys and the two steering axes. The state
// changes only when the frame loop polls at the start of a frame; "Down" and "Up" hold for exactly
// that one frame. Events come from InputInjector.
class Input {
public:
    static int TouchCount();
    // Throws std::logic_error for an index outside [0, TouchCount()).
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();

    // Buttons 0 (left), 1 (right), 2 (middle); others throw std::logic_error.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Screen pixels, (0, 0) at the bottom left.
    static Vector2 MousePosition();
    // How far the mouse wheel turned this frame, in notches: y > 0 away from the player (up), x > 0
    // to the right; (0, 0) on a frame without scrolling.
    static Vector2 MouseScrollDelta();
    // While on (the default), the first finger down also presses mouse button 0 and moves the
    // mouse, so code written for clicks works with touches.
    static bool SimulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool simulate);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKeyDown();

    // "Horizontal" (A/D, Left/Right) and "Vertical" (S/W, Down/Up); other names throw
    // std::logic_error. GetAxis is smoothed (see InputAxis), GetAxisRaw is -1, 0 or 1.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);

    // A direction set from outside for the on-screen joystick (the autopilot's steering).
    static std::optional<Vector2> InjectedJoystick();

    // Called by the frame loop at the start of each frame.
    static void Poll();
    // Forgets all state and queued events; a new Application starts from here.
    static void Reset();
};

}  // namespace Engine

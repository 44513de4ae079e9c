#pragma once
#include "engine/math/Vector.h"

namespace Engine {

// Began on the frame the finger came down, Moved or Stationary while it stays, Ended or Canceled on
// the frame it left; the touch is gone the frame after.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen. Positions are in screen pixels, (0, 0) at the bottom left; the delta is
// the movement since the previous frame.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{0.0f};
    Vector2 deltaPosition{0.0f};
};

}  // namespace Engine

#pragma once
#include "engine/math/Vector.h"

namespace Engine {

// One pointer's press as a widget receives it: which pointer (a finger id, or -1 for the mouse),
// where it is now and where it came down, in screen pixels.
struct PointerEvent {
    int pointerId = -1;
    Vector2 position{0.0f};
    Vector2 delta{0.0f};
    Vector2 pressPosition{0.0f};
};

}  // namespace Engine

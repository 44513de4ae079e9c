#pragma once

namespace Engine {

// Space kept free inside a rectangle's edges, in canvas units.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

}  // namespace Engine

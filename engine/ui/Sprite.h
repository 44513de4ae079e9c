#pragma once
#include <string>

#include "engine/ui/Rectangle.h"

namespace Engine {

struct Bitmap;

// The parts of a sprite's picture that a sliced image keeps unstretched, in the picture's pixels.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    bool Empty() const { return left <= 0.0f && bottom <= 0.0f && right <= 0.0f && top <= 0.0f; }
    bool operator==(const SpriteBorder&) const = default;
};

// A named rectangle of a picture: a whole PNG file or one entry of an atlas. `rect` is in the
// picture's pixels, x from the left and y from the top; `picture` is owned by the atlas.
struct Sprite {
    std::string name;
    Rectangle rect;
    SpriteBorder border;
    const Bitmap* picture = nullptr;

    Vector2 Size() const { return rect.Size(); }
};

}  // namespace Engine

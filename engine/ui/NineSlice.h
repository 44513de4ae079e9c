#pragma once
#include <array>

#include "engine/ui/Rectangle.h"

namespace Engine {

struct Sprite;

// How a sliced image covers its rectangle: nine pieces, the four corners at their border's size,
// the edges stretched along one axis and the middle along both. When the rectangle is smaller than
// two borders side by side, both borders shrink in proportion so the corners still meet.
class NineSlice {
public:
    NineSlice() = delete;

    struct Piece {
        // Where it is drawn, in the target's units (y up).
        Rectangle target;
        // What of the picture it shows, as fractions of the picture: x from the left, y from the
        // top, so `y` is the piece's top edge.
        Rectangle uv;
    };

    // The pieces bottom row first, left to right. `unitsPerPixel`: the target's units per picture
    // pixel of the border.
    static std::array<Piece, 9> Lay(const Rectangle& target, const Sprite& sprite, float unitsPerPixel);
};

}  // namespace Engine

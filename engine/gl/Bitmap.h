#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/Color.h"

namespace Engine {

// An RGBA image of bytes, rows from the top down, as screenshots and PNG files hold them.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Bitmap() = default;
    Bitmap(int w, int h)
        : width(w), height(h), rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u) {}

    bool Empty() const { return width <= 0 || height <= 0; }
    // x from the left, y from the top; the point must lie inside.
    Color At(int x, int y) const {
        const std::size_t i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
            4u;
        return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, rgba[i + 3] / 255.0f};
    }
};

}  // namespace Engine

/*
 * Stores one corner and a size and derives the opposite corner, the center and the hit test from
 * them. FromMinMax does not reorder its points, so a max below min gives a negative size, and
 * Contains then accepts no point.
 */
#pragma once
#include "engine/math/Vector.h"

namespace Engine {

// An axis-aligned rectangle: its lower-left corner and its size.
struct Rectangle {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static Rectangle FromMinMax(Vector2 min, Vector2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included.
    bool Contains(Vector2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    bool operator==(const Rectangle&) const = default;
};

}  // namespace Engine

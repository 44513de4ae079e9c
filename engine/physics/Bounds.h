#pragma once
#include "engine/math/Vector.h"

namespace Engine {

// An axis-aligned box in world space, given by its centre and half size.
class Bounds {
public:
    Bounds() = default;
    Bounds(Vector3 center, Vector3 size) : _center(center), _extents(size * 0.5f) {}
    static Bounds FromMinMax(Vector3 min, Vector3 max) { return Bounds((min + max) * 0.5f, max - min); }

    Vector3 Center() const { return _center; }
    Vector3 Size() const { return _extents * 2.0f; }
    Vector3 Extents() const { return _extents; }
    Vector3 Min() const { return _center - _extents; }
    Vector3 Max() const { return _center + _extents; }

    // Points on the surface count as inside, and boxes that only touch intersect.
    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;

private:
    Vector3 _center{0.0f};
    Vector3 _extents{0.0f};
};

}  // namespace Engine

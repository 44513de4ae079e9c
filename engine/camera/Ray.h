#pragma once
#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"

namespace Engine {

// A half-line in world space. The direction is kept at length 1 (zero for a zero direction).
class Ray {
public:
    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : _origin(origin), _direction(Mathf::Normalized(direction)) {}

    Vector3 Origin() const { return _origin; }
    Vector3 Direction() const { return _direction; }
    // The point `distance` units along the ray.
    Vector3 GetPoint(float distance) const { return _origin + _direction * distance; }

private:
    Vector3 _origin{0.0f};
    Vector3 _direction{0.0f, 0.0f, 1.0f};
};

}  // namespace Engine

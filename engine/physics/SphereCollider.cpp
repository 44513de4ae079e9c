/*
 * Supplies a ball shape whose radius follows the object's scale.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

Collider::Shape SphereCollider::ShapeFor(Vector3 scale) const {
    Shape shape;
    shape.kind = Shape::Kind::Sphere;
    // Radius -0.5 at scale (1, 3, 2) gives 0.5 * 3 = 1.5.
    shape.radius = std::abs(_radius) * std::max({scale.x, scale.y, scale.z});
    return shape;
}

}  // namespace Engine

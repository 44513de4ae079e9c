#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
    _direction = direction;
    ShapeChanged();
}

Collider::Shape CapsuleCollider::ShapeFor(Vector3 scale) const {
    const int axis = static_cast<int>(_direction);
    Shape shape;
    shape.kind = Shape::Kind::Capsule;
    shape.axis = axis;
    // The radius grows with the wider of the two cross axes, the length with the capsule's own.
    shape.radius = std::abs(_radius) * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    shape.halfHeight = std::max(0.0f, std::abs(_height) * scale[axis] * 0.5f - shape.radius);
    return shape;
}

}  // namespace Engine

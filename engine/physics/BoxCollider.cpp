/*
 * Describes a box collider to the physics world.
 */
#include "engine/physics/BoxCollider.h"

namespace Engine {

void BoxCollider::SetSize(Vector3 size) {
    _size = size;
    ShapeChanged();
}

Collider::Shape BoxCollider::ShapeFor(Vector3 scale) const {
    Shape shape;
    shape.kind = Shape::Kind::Box;
    // Size 2 at scale 3 gives half extent 3; a negative size counts as positive.
    shape.halfExtents = glm::abs(_size) * scale * 0.5f;
    return shape;
}

}  // namespace Engine

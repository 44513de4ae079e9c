/*
 * Passes a collider's changes to the physics world and reports where the collider is. Enabling
 * registers it and disabling removes it; _entry is non-null in between, and setters called outside
 * that time only store their value. The world queues changes until its next flush, which
 * AttachedRigidbody forces, while GetBounds needs none because it works from the transform.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace Engine {

void Collider::SetIsTrigger(bool trigger) {
    if (_isTrigger == trigger) {
        return;
    }
    _isTrigger = trigger;
    if (_entry != nullptr) {
        // Passing true makes the world attach the collider anew, since a body keeps triggers and
        // solid parts in separate lists.
        PhysicsWorld::Current().ColliderChanged(*this, true);
    }
}

void Collider::SetCenter(Vector3 center) {
    _center = center;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (_entry != nullptr) {
        PhysicsWorld::Current().ColliderChanged(*this, false);
    }
}

Bounds Collider::GetBounds() const {
    const Transform& transform = GetTransform();
    const Shape shape = ShapeFor(glm::abs(transform.LossyScale()));
    const glm::mat3 turn = glm::mat3_cast(transform.Rotation());
    // Half size of the turned volume along each world axis.
    Vector3 extents(0.0f);
    switch (shape.kind) {
        case Shape::Kind::Box:
            for (int axis = 0; axis < 3; ++axis) {
                // Each column of the matrix is a local axis in world space: half extents (1, 1, 1)
                // turned 45 degrees about Z reach about 1.41 along X and Y.
                extents += glm::abs(turn[axis]) * shape.halfExtents[axis];
            }
            break;
        case Shape::Kind::Sphere:
            extents = Vector3(shape.radius);
            break;
        case Shape::Kind::Capsule:
            extents = glm::abs(turn[shape.axis]) * shape.halfHeight + Vector3(shape.radius);
            break;
    }
    return Bounds(transform.TransformPoint(_center), extents * 2.0f);
}

Rigidbody* Collider::AttachedRigidbody() const {
    if (_entry == nullptr) {
        return nullptr;
    }
    PhysicsWorld::Current().Flush();  // a new parent may have given it another body
    return _body;
}

void Collider::OnEnable() {
    PhysicsWorld::Current().AddCollider(*this);
}

void Collider::OnDisable() {
    // Current() throws when there is no world, and a collider may be disabled after the world has
    // gone.
    if (PhysicsWorld::Exists()) {
        PhysicsWorld::Current().RemoveCollider(*this);
    }
}

}  // namespace Engine

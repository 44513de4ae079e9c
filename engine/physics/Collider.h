#pragma once
#include <cstdint>

#include "engine/math/Vector.h"
#include "engine/physics/Bounds.h"
#include "engine/scene/Component.h"

namespace Engine {

class Rigidbody;
struct ColliderEntry;

// A volume of its object in the physics world while it is enabled and its object active. Below a
// rigidbody it is a part of that body (a trigger moves with the body instead); with no rigidbody
// above it, it is a static collider that follows its transform when moved. Triggers only report
// overlaps; solid colliders also collide.
class Collider : public Component {
public:
    // The geometry in world units, from which the physics world builds its shape.
    struct Shape {
        enum class Kind : std::uint8_t { Box, Sphere, Capsule };
        Kind kind = Kind::Box;
        Vector3 halfExtents{0.0f};  // box
        float radius = 0.0f;        // sphere, capsule
        float halfHeight = 0.0f;    // capsule: half the distance between the centres of its ends
        int axis = 1;               // capsule: 0, 1, 2 for X, Y, Z of the object
        bool operator==(const Shape&) const = default;
    };

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    // Offset of the volume's centre in the object's local space.
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);

    // The world box around the volume where its transform puts it now.
    Bounds GetBounds() const;
    // The rigidbody this collider is a part of (or moves with), null while static or out of the
    // world.
    Rigidbody* AttachedRigidbody() const;

    // The shape for an object whose world scale has these absolute values.
    virtual Shape ShapeFor(Vector3 scale) const = 0;

    void OnEnable() final;
    void OnDisable() final;

protected:
    Collider() = default;
    // Subclasses call this when a parameter of their shape changes.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    ColliderEntry* _entry = nullptr;
    Rigidbody* _body = nullptr;
    std::uint64_t _serial = 0;  // this stay in the world; a collider that leaves and comes back is new
    Vector3 _center{0.0f};
    bool _isTrigger = false;
};

}  // namespace Engine

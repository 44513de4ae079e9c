#pragma once
#include "engine/math/Vector.h"

namespace Engine {

class Collider;

// Where a ray met a collider. The collider is the one that was hit, also when it is one part of
// a rigidbody's body. Valid until objects are destroyed.
struct RaycastHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
};

}  // namespace Engine

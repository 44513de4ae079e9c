#pragma once
#include "engine/math/Vector.h"

namespace Engine {

class Collider;
class Rigidbody;
class GameObject;

// A collision that has just begun, as one side sees it. Valid during the callback only.
struct Collision {
    Collider* collider = nullptr;      // the other side's collider
    Rigidbody* rigidbody = nullptr;    // the other side's rigidbody, null for a static collider
    GameObject* gameObject = nullptr;  // the object of the other side's collider
    Collider* thisCollider = nullptr;  // this side's collider
    Vector3 point{0.0f};               // a contact point in world space
    Vector3 normal{0.0f};              // from the other side towards this one
    Vector3 relativeVelocity{0.0f};    // this side's velocity minus the other side's
};

}  // namespace Engine

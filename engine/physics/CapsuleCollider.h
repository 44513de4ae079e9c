#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

enum class CapsuleDirection : int { X = 0, Y = 1, Z = 2 };

// A capsule around `Center` along one of the object's axes. `Height` is its whole length, ends
// included; a height below twice the radius makes a ball.
class CapsuleCollider final : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    CapsuleDirection Direction() const { return _direction; }
    void SetDirection(CapsuleDirection direction);

    Shape ShapeFor(Vector3 scale) const override;

private:
    float _radius = 0.5f;
    float _height = 2.0f;
    CapsuleDirection _direction = CapsuleDirection::Y;
};

}  // namespace Engine

#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

// A ball around `Center`; the object's largest scale axis scales its radius.
class SphereCollider final : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    Shape ShapeFor(Vector3 scale) const override;

private:
    float _radius = 0.5f;
};

}  // namespace Engine

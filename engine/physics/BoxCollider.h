#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

// A box of `Size` (in the object's local units) around `Center`, turned with the object.
class BoxCollider final : public Collider {
public:
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);

    Shape ShapeFor(Vector3 scale) const override;

private:
    Vector3 _size{1.0f};
};

}  // namespace Engine

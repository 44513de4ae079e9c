#pragma once
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Engine {

// Holds the mesh its object's renderer draws; swapping it changes the object's shape.
class MeshFilter : public Component {
public:
    const std::shared_ptr<const Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { _mesh = std::move(mesh); }

private:
    std::shared_ptr<const Mesh> _mesh;
};

}  // namespace Engine

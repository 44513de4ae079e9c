#pragma once
#include <memory>
#include <string>

#include "engine/math/Vector.h"

namespace Engine {

// A handle to a procedural mesh: the renderer builds the geometry from the name. The local bounds
// (centre and size of the box around it) are what the engine itself needs to know.
class Mesh {
public:
    explicit Mesh(std::string name, Vector3 boundsCenter = Vector3(0.0f), Vector3 boundsSize = Vector3(1.0f));

    static std::shared_ptr<const Mesh> Create(std::string name, Vector3 boundsCenter = Vector3(0.0f),
                                              Vector3 boundsSize = Vector3(1.0f));

    const std::string& Name() const { return _name; }
    Vector3 BoundsCenter() const { return _boundsCenter; }
    Vector3 BoundsSize() const { return _boundsSize; }

private:
    std::string _name;
    Vector3 _boundsCenter;
    Vector3 _boundsSize;
};

}  // namespace Engine

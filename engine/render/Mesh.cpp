/*
 * Builds named mesh handles with fixed bounds; Create returns a shared pointer to const, so
 * holders can share one handle unchanged.
 */
#include "engine/render/Mesh.h"

namespace Engine {

Mesh::Mesh(std::string name, Vector3 boundsCenter, Vector3 boundsSize)
    : _name(std::move(name)), _boundsCenter(boundsCenter), _boundsSize(boundsSize) {}

std::shared_ptr<const Mesh> Mesh::Create(std::string name, Vector3 boundsCenter, Vector3 boundsSize) {
    return std::make_shared<const Mesh>(std::move(name), boundsCenter, boundsSize);
}

}  // namespace Engine

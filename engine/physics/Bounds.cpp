/*
 * Compares minimum and maximum corners on all three axes, so one separated axis is enough to rule
 * out contact.
 */
#include "engine/physics/Bounds.h"

namespace Engine {

bool Bounds::Contains(Vector3 point) const {
    return glm::all(glm::lessThanEqual(Min(), point)) && glm::all(glm::lessThanEqual(point, Max()));
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(Min(), other.Max())) &&
           glm::all(glm::lessThanEqual(other.Min(), Max()));
}

}  // namespace Engine

#pragma once
// The engine's vector and rotation types. Game code uses these names, never glm's directly.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline const Quaternion kIdentityRotation{1.0f, 0.0f, 0.0f, 0.0f};

}  // namespace Engine

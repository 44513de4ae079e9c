#pragma once
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

class Collider;

// Whether a query sees trigger colliders. UseGlobal is the game's default and sees them.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// Questions to the physics world of the running application, and its layer collision matrix.
// Layer masks have bit n set for layer n. Queries see the scene as it is at the call, including
// transforms written since the last step.
class Physics {
public:
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The first collider along the ray from `origin` within `maxDistance`. Rays that start inside a
    // collider do not hit it.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        std::uint32_t layerMask = kAllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                        std::uint32_t layerMask = kAllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(
        Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
        std::uint32_t layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The colliders that touch or overlap the ball.
    static std::vector<Collider*> OverlapSphere(
        Vector3 center, float radius, std::uint32_t layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The same into `results`, without allocating: returns how many were stored, at most its size.
    static int OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results,
                                     std::uint32_t layerMask = kAllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Colliders on layers a and b neither collide nor report contacts. Pairs touching now follow the
    // new setting from the next step on.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);

    static Vector3 Gravity();
    static void SetGravity(Vector3 gravity);
};

}  // namespace Engine

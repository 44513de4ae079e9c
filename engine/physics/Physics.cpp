/*
 * Forwards static calls to the one current PhysicsWorld, whose Current() throws std::logic_error
 * when none is running. Ray and sphere queries first flush pending scene changes there, so they
 * can be costlier after many objects have moved. The functions here keep no state; they turn the
 * trigger option into a bool and adapt the world's results to the caller's containers.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

namespace {
bool SeesTriggers(QueryTriggerInteraction triggers) {
    // UseGlobal gives the same result as Collide.
    return triggers != QueryTriggerInteraction::Ignore;
}
}  // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    // `hit` is written only when something is hit; after a miss it keeps its old contents.
    return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, layerMask, SeesTriggers(triggers),
                                           &hit);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, layerMask, SeesTriggers(triggers),
                                           nullptr);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    // The direction need not have unit length, as the world normalizes it. A near-zero direction
    // or a distance that is not positive gives an empty list, and infinity is cut to 100000 units.
    PhysicsWorld::Current().RaycastAll(origin, direction, maxDistance, layerMask, SeesTriggers(triggers),
                                       hits);
    return hits;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> found;
    // The world takes a plain function pointer, so the lambda captures nothing and reaches the
    // vector through `context`.
    PhysicsWorld::Current().OverlapSphere(
        center, radius, layerMask, SeesTriggers(triggers),
        [](void* context, Collider& collider) {
            static_cast<std::vector<Collider*>*>(context)->push_back(&collider);
        },
        &found);
    return found;
}

int Physics::OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results,
                                   std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    struct Sink {
        std::span<Collider*> results;
        std::size_t count = 0;
    } sink{results};
    PhysicsWorld::Current().OverlapSphere(
        center, radius, layerMask, SeesTriggers(triggers),
        [](void* context, Collider& collider) {
            auto& target = *static_cast<Sink*>(context);
            // Colliders beyond the span's size are dropped and not counted: three touching
            // colliders and room for two return 2, so a full result may be incomplete.
            if (target.count < target.results.size()) {
                target.results[target.count++] = &collider;
            }
        },
        &sink);
    return static_cast<int>(sink.count);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    // The setting is symmetric, so the order of the layers does not matter. A layer outside 0 to
    // 31 throws std::logic_error.
    PhysicsWorld::Current().IgnoreLayerCollision(a, b, ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    return PhysicsWorld::Current().GetIgnoreLayerCollision(a, b);
}

Vector3 Physics::Gravity() {
    return PhysicsWorld::Current().Gravity();
}

void Physics::SetGravity(Vector3 gravity) {
    // The world passes the new value to sleeping bodies too, but does not wake them.
    PhysicsWorld::Current().SetGravity(gravity);
}

}  // namespace Engine

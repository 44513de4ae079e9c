#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Collider;
class Rigidbody;
class GameObject;
enum class ForceMode;
struct ColliderEntry;
struct BodyEntry;

// The rigid-body world of the running application (one per Application), on Bullet. Components
// register while enabled and active; scene changes (moved transforms, new parents, changed
// shapes) are only noted when they happen and are brought into Bullet by Flush, which every step
// and query runs first. Step advances the simulation by one fixed step, writes the moved bodies'
// poses to their objects and delivers the contact callbacks.
class PhysicsWorld final : private Transform::PhysicsObserver {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Current();
    static bool Exists() { return _current != nullptr; }

    Vector3 Gravity() const { return _gravity; }
    void SetGravity(Vector3 gravity);

    void Step(float seconds);
    void Flush();

    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool GetIgnoreLayerCollision(int a, int b) const;

    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask, bool triggers,
                 RaycastHit* hit);
    void RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                    bool triggers, std::vector<RaycastHit>& hits);
    // Calls `found(context, collider)` for each collider touching the ball.
    void OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask, bool triggers,
                       void (*found)(void* context, Collider& collider), void* context);

    // For the components.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void ColliderChanged(Collider& collider, bool kindChanged);
    void AddBody(Rigidbody& rigidbody);
    void RemoveBody(Rigidbody& rigidbody);
    void BodySettingsChanged(Rigidbody& rigidbody, bool typeChanged);
    Vector3 BodyVelocity(const Rigidbody& rigidbody, bool angular) const;
    void SetBodyVelocity(Rigidbody& rigidbody, Vector3 velocity, bool angular);
    void AddBodyForce(Rigidbody& rigidbody, Vector3 force, ForceMode mode);
    void MoveBody(Rigidbody& rigidbody, const Vector3* position, const Quaternion* rotation);
    void SetBodySleeping(Rigidbody& rigidbody, bool sleeping);
    bool BodySleeping(const Rigidbody& rigidbody) const;

private:
    struct Native;
    struct Side;

    void PoseChanged(Transform& transform, bool scaleChanged) override;
    void ParentChanged(Transform& transform) override;
    void MarkBelow(GameObject& object, std::uint8_t colliderFlags, std::uint8_t bodyFlags);
    void MarkCollider(ColliderEntry& entry, std::uint8_t flags);
    void MarkBody(BodyEntry& entry, std::uint8_t flags);

    void FlushColliders();
    void FlushBodies();
    void Rebind(ColliderEntry& entry);
    void Attach(ColliderEntry& entry, BodyEntry* owner, bool trigger);
    void Detach(ColliderEntry& entry);
    void Place(ColliderEntry& entry);
    void PlaceTrigger(ColliderEntry& entry);
    bool RefreshShape(ColliderEntry& entry);
    void RebuildCompound(BodyEntry& body);
    void RebuildTriggers(BodyEntry& body);
    void RefitTriggers(BodyEntry& body);
    void UpdateMass(BodyEntry& body);
    void ApplySettings(BodyEntry& body);
    void Reinsert(BodyEntry& body);
    void Teleport(BodyEntry& body);
    void MoveTriggers(BodyEntry& body);
    void ReinsertAll();
    // The body of the nearest object at or above `start` that has one.
    BodyEntry* OwnerOf(const GameObject* start) const;
    void FollowParents();

    void BeginStep();
    void SyncBack();
    void WriteTransform(BodyEntry& body);
    void GatherContacts();

    Side Describe(const void* object) const;
    bool ShouldPair(const Side& a, const Side& b) const;
    bool LayersCollide(std::uint32_t a, std::uint32_t b) const;
    bool Accepts(const ColliderEntry& entry, std::uint32_t layerMask, bool triggers) const;

    static inline PhysicsWorld* _current = nullptr;

    std::unique_ptr<Native> _native;
    Vector3 _gravity{0.0f, -9.81f, 0.0f};
    std::array<std::uint32_t, 32> _collides;  // bit b of entry a: layers a and b collide
    std::vector<std::unique_ptr<ColliderEntry>> _colliders;
    std::vector<std::unique_ptr<BodyEntry>> _bodies;
    std::vector<Ref<Collider>> _colliderQueue;
    std::vector<Ref<Rigidbody>> _bodyQueue;
    std::uint64_t _nextSerial = 1;
    int _nestedBodies = 0;
    bool _syncing = false;
    bool _reinsertAll = false;
    ContactTracker _contacts;
};

}  // namespace Engine

#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {

// What a Bullet collision object stands for, in its user index: one collider, a body's solid
// parts, or the triggers that ride on a body.
constexpr int kColliderObject = 1;
constexpr int kBodyObject = 2;
constexpr int kTriggerSetObject = 3;

// Pending work on a collider: find its owner again, and bring its shape and pose up to date.
enum : std::uint8_t { kRebind = 1, kPlace = 2 };
// Pending work on a body: put it where its object is, rebuild its compound shape, find the body
// above it again, rebuild its trigger set, refit the trigger set's box after a trigger moved on it.
enum : std::uint8_t { kTeleport = 1, kCompound = 2, kParent = 4, kTriggers = 8, kTriggerPoses = 16 };

// Rays longer than this are cut; Bullet works in single precision.
constexpr float kMaxRayDistance = 1.0e5f;
// Bullet's default margin, made smaller for thin boxes, whose margin must stay inside them.
constexpr float kBoxMargin = 0.04f;
// Speeds below which a body may fall asleep: low enough that a slowly drifting ship stays awake.
constexpr float kSleepThreshold = 0.05f;

btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}

Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

btQuaternion ToBt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}

Quaternion FromBt(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

btTransform PoseOf(const Transform& transform) {
    return btTransform(ToBt(transform.Rotation()), ToBt(transform.Position()));
}

btTransform PoseOf(const Collider& collider) {
    const Transform& transform = collider.GetTransform();
    return btTransform(ToBt(transform.Rotation()), ToBt(transform.TransformPoint(collider.Center())));
}

std::uint32_t LayerBit(const Collider& collider) {
    return 1u << collider.GetGameObject().Layer();
}

void CheckLayer(int layer) {
    if (layer < 0 || layer > 31) {
        throw std::logic_error("A layer is a number from 0 to 31");
    }
}

// Game engines define drag as v *= 1 / (1 + drag * dt) per step; Bullet damps by
// v *= (1 - damping)^dt. This is the damping that loses the same speed in one fixed step.
btScalar BulletDamping(float drag) {
    const float step = Time::FixedDeltaTime();
    const float kept = std::pow(1.0f + drag * step, -1.0f / step);
    return std::clamp(1.0f - kept, 0.0f, 1.0f);
}

btVector3 FreeAxes(RigidbodyConstraints constraints, RigidbodyConstraints x, RigidbodyConstraints y,
                   RigidbodyConstraints z) {
    return {HasConstraint(constraints, x) ? 0.0f : 1.0f, HasConstraint(constraints, y) ? 0.0f : 1.0f,
            HasConstraint(constraints, z) ? 0.0f : 1.0f};
}

std::unique_ptr<btCollisionShape> MakeShape(const Collider::Shape& shape) {
    switch (shape.kind) {
        case Collider::Shape::Kind::Box: {
            auto box = std::make_unique<btBoxShape>(ToBt(shape.halfExtents));
            const float thinnest = std::min({shape.halfExtents.x, shape.halfExtents.y, shape.halfExtents.z});
            box->setMargin(std::min(kBoxMargin, thinnest * 0.25f));
            return box;
        }
        case Collider::Shape::Kind::Sphere:
            return std::make_unique<btSphereShape>(shape.radius);
        case Collider::Shape::Kind::Capsule:
            if (shape.axis == 0) {
                return std::make_unique<btCapsuleShapeX>(shape.radius, shape.halfHeight * 2.0f);
            }
            if (shape.axis == 2) {
                return std::make_unique<btCapsuleShapeZ>(shape.radius, shape.halfHeight * 2.0f);
            }
            return std::make_unique<btCapsuleShape>(shape.radius, shape.halfHeight * 2.0f);
    }
    throw std::logic_error("Unknown collider shape");
}

// Whether a ball, given in the shape's own frame, touches or overlaps the shape.
bool TouchesBall(const Collider::Shape& shape, const btVector3& center, btScalar radius) {
    switch (shape.kind) {
        case Collider::Shape::Kind::Box: {
            const btVector3 half = ToBt(shape.halfExtents);
            btVector3 nearest = center;
            nearest.setMax(-half);
            nearest.setMin(half);
            return (center - nearest).length2() <= radius * radius;
        }
        case Collider::Shape::Kind::Sphere:
            return center.length2() <= (radius + shape.radius) * (radius + shape.radius);
        case Collider::Shape::Kind::Capsule: {
            btVector3 nearest(0.0f, 0.0f, 0.0f);
            nearest[shape.axis] = std::clamp(center[shape.axis], -shape.halfHeight, shape.halfHeight);
            return (center - nearest).length2() <= (radius + shape.radius) * (radius + shape.radius);
        }
    }
    return false;
}

// Removes an entry from a list that keeps each entry's position in it, in constant time.
template <class Entry>
void SwapRemove(std::vector<Entry*>& list, Entry& entry, int Entry::*index) {
    const auto at = static_cast<std::size_t>(entry.*index);
    list[at] = list.back();
    list[at]->*index = static_cast<int>(at);
    list.pop_back();
    entry.*index = -1;
}

template <class Entry>
std::unique_ptr<Entry> SwapRelease(std::vector<std::unique_ptr<Entry>>& list, Entry& entry) {
    const auto at = static_cast<std::size_t>(entry.slot);
    std::unique_ptr<Entry> owned = std::move(list[at]);
    if (at + 1 != list.size()) {
        list[at] = std::move(list.back());
        list[at]->slot = static_cast<int>(at);
    }
    list.pop_back();
    return owned;
}

}  // namespace

// A collider in the world. Its shape is its own; a solid collider below a rigidbody is a child of
// that body's compound shape, a trigger below one a child of the body's trigger set (at its pose
// relative to the body, `offset`), any other has a collision object of its own.
struct ColliderEntry {
    explicit ColliderEntry(Collider& owner) : collider(&owner) {}

    Collider* collider;
    BodyEntry* body = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    Collider::Shape built;
    btTransform offset = btTransform::getIdentity();
    int slot = -1;   // in the world's list
    int index = -1;  // in the body's members or triggers, and in the compound once it is rebuilt
    std::uint8_t pending = 0;
    bool attached = false;
    bool trigger = false;  // the kind it was attached as
};

// A rigidbody in the world. Its triggers are one collision object without contact response, a
// compound of their shapes that moves with the body, so that a step moves one broadphase proxy
// per body however many triggers ride on it.
struct BodyEntry {
    explicit BodyEntry(Rigidbody& owner) : rigidbody(&owner) {}

    Rigidbody* rigidbody;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> triggerShape;
    std::unique_ptr<btCollisionObject> triggerSet;  // in the world while it has triggers
    std::vector<ColliderEntry*> members;
    std::vector<ColliderEntry*> triggers;
    std::uint32_t triggerLayers = 0;  // of its triggers
    BodyEntry* parent = nullptr;      // the body of an object above this one
    btTransform target = btTransform::getIdentity();
    btVector3 velocityBefore{0.0f, 0.0f, 0.0f};  // at the start of the step: the speed of an impact
    std::uint32_t layers = 0;                    // of its members
    int slot = -1;
    std::uint8_t pending = 0;
    bool moveQueued = false;
    bool moved = false;  // put somewhere by MovePosition for this step
    bool awake = false;  // simulated in this step
    bool triggersInWorld = false;
};

struct PhysicsWorld::Side {
    const BodyEntry* body;
    std::uint32_t layers;
    bool trigger;
    bool dynamic;
};

struct PhysicsWorld::Native {
    // The one pair filter: Bullet asks it before it keeps any pair of overlapping boxes.
    class Filter final : public btOverlapFilterCallback {
    public:
        explicit Filter(const PhysicsWorld& world) : _world(world) {}
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
            return _world.ShouldPair(_world.Describe(a->m_clientObject), _world.Describe(b->m_clientObject));
        }

    private:
        const PhysicsWorld& _world;
    };

    class RayCallback final : public btCollisionWorld::RayResultCallback {
    public:
        RayCallback(const PhysicsWorld& world, const btVector3& from, const btVector3& to, float length,
                    std::uint32_t layerMask, bool triggers, std::vector<RaycastHit>* all)
            : _world(world),
              _from(from),
              _to(to),
              _length(length),
              _layerMask(layerMask),
              _triggers(triggers),
              _all(all) {}

        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (object->getUserIndex() == kBodyObject) {
                return (static_cast<const BodyEntry*>(object->getUserPointer())->layers & _layerMask) != 0;
            }
            if (object->getUserIndex() == kTriggerSetObject) {
                return _triggers && (static_cast<const BodyEntry*>(object->getUserPointer())->triggerLayers &
                                     _layerMask) != 0;
            }
            return _world.Accepts(*static_cast<const ColliderEntry*>(object->getUserPointer()), _layerMask,
                                  _triggers);
        }

        btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
            const int child =
                result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
            const ColliderEntry* entry = EntryOf(result.m_collisionObject, child);
            if (entry == nullptr || !_world.Accepts(*entry, _layerMask, _triggers)) {
                return m_closestHitFraction;
            }
            const btVector3 normal =
                normalInWorldSpace
                    ? result.m_hitNormalLocal
                    : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
            RaycastHit hit;
            hit.point = FromBt(_from.lerp(_to, result.m_hitFraction));
            hit.normal = FromBt(normal.normalized());
            hit.distance = result.m_hitFraction * _length;
            hit.collider = entry->collider;
            if (_all != nullptr) {
                _all->push_back(hit);
                return m_closestHitFraction;
            }
            best = hit;
            m_closestHitFraction = result.m_hitFraction;
            m_collisionObject = result.m_collisionObject;
            return result.m_hitFraction;
        }

        RaycastHit best;

    private:
        const PhysicsWorld& _world;
        btVector3 _from;
        btVector3 _to;
        float _length;
        std::uint32_t _layerMask;
        bool _triggers;
        std::vector<RaycastHit>* _all;
    };

    class BallQuery final : public btBroadphaseAabbCallback {
    public:
        BallQuery(const PhysicsWorld& world, const btVector3& center, float radius, std::uint32_t layerMask,
                  bool triggers, void (*found)(void*, Collider&), void* context)
            : _world(world),
              _center(center),
              _radius(radius),
              _layerMask(layerMask),
              _triggers(triggers),
              _found(found),
              _context(context) {}

        bool process(const btBroadphaseProxy* proxy) override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (object->getUserIndex() == kBodyObject) {
                const auto& body = *static_cast<const BodyEntry*>(object->getUserPointer());
                ProcessParts(*body.compound, *object, body.layers);
            } else if (object->getUserIndex() == kTriggerSetObject) {
                const auto& body = *static_cast<const BodyEntry*>(object->getUserPointer());
                if (_triggers) {
                    ProcessParts(*body.triggerShape, *object, body.triggerLayers);
                }
            } else {
                Test(*static_cast<const ColliderEntry*>(object->getUserPointer()),
                     object->getWorldTransform());
            }
            return true;
        }

    private:
        void ProcessParts(const btCompoundShape& compound, const btCollisionObject& object,
                          std::uint32_t layers) {
            if ((layers & _layerMask) == 0) {
                return;
            }
            const btTransform& pose = object.getWorldTransform();
            for (int i = 0; i < compound.getNumChildShapes(); ++i) {
                const auto* member =
                    static_cast<const ColliderEntry*>(compound.getChildShape(i)->getUserPointer());
                Test(*member, pose * compound.getChildTransform(i));
            }
        }

        void Test(const ColliderEntry& entry, const btTransform& pose) {
            if (_world.Accepts(entry, _layerMask, _triggers) &&
                TouchesBall(entry.built, pose.invXform(_center), _radius)) {
                _found(_context, *entry.collider);
            }
        }

        const PhysicsWorld& _world;
        btVector3 _center;
        float _radius;
        std::uint32_t _layerMask;
        bool _triggers;
        void (*_found)(void*, Collider&);
        void* _context;
    };

    explicit Native(PhysicsWorld& owner) : filter(owner) {}

    // The collider behind a collision object; for a body or a trigger set, the collider of compound
    // child `child`.
    static ColliderEntry* EntryOf(const btCollisionObject* object, int child) {
        if (object->getUserIndex() == kColliderObject) {
            return static_cast<ColliderEntry*>(object->getUserPointer());
        }
        const auto* compound = static_cast<const btCompoundShape*>(object->getCollisionShape());
        if (child < 0 || child >= compound->getNumChildShapes()) {
            return nullptr;
        }
        return static_cast<ColliderEntry*>(compound->getChildShape(child)->getUserPointer());
    }

    static bool HasTrigger(const btBroadphasePair& pair) {
        return !static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject)->hasContactResponse() ||
               !static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject)->hasContactResponse();
    }

    // The step's own contact search, for solid pairs only: pairs with a trigger are tested once the
    // triggers have followed their bodies, in TestTriggerPairs.
    static void SolidPairsOnly(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                               const btDispatcherInfo& info) {
        if (!HasTrigger(pair)) {
            btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
        }
    }

    // Tests each pair with a trigger afresh at the poses after the step. Its manifolds are emptied
    // first: Bullet keeps a point from an earlier step and only measures it again along its old
    // normal, which stays negative when a trigger has passed right through a shape, and adds no
    // point for shapes that are apart. Pairs of two resting objects keep their points, as Bullet
    // does not test them.
    void TestTriggerPairs() {
        btBroadphasePairArray& pairs = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
        for (int i = 0; i < pairs.size(); ++i) {
            btBroadphasePair& pair = pairs[i];
            auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
            auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
            if (!HasTrigger(pair) || !dispatcher.needsCollision(a, b)) {
                continue;
            }
            if (pair.m_algorithm != nullptr) {
                manifolds.resize(0);  // keeps its capacity
                pair.m_algorithm->getAllContactManifolds(manifolds);
                for (int j = 0; j < manifolds.size(); ++j) {
                    manifolds[j]->clearManifold();
                }
            }
            btCollisionDispatcher::defaultNearCallback(pair, dispatcher, world.getDispatchInfo());
        }
    }

    // Parts of a body's compound shape meet other shapes only when their own layers collide.
    static bool ChildPairAllowed(const btCollisionShape* a, const btCollisionShape* b) {
        const auto* first = static_cast<const ColliderEntry*>(a->getUserPointer());
        const auto* second = static_cast<const ColliderEntry*>(b->getUserPointer());
        if (first == nullptr || second == nullptr || _current == nullptr) {
            return true;
        }
        return _current->LayersCollide(LayerBit(*first->collider), LayerBit(*second->collider));
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    Filter filter;
    // Shapes that left a compound whose rebuild is still to come; deleted at the end of Flush.
    std::vector<std::unique_ptr<btCollisionShape>> retired;
    btManifoldArray manifolds;  // of one pair, in TestTriggerPairs
};

PhysicsWorld::PhysicsWorld() {
    if (_current != nullptr) {
        throw std::logic_error("Only one PhysicsWorld can exist at a time");
    }
    _native = std::make_unique<Native>(*this);
    _collides.fill(0xFFFFFFFFu);
    btDiscreteDynamicsWorld& world = _native->world;
    world.setGravity(ToBt(_gravity));
    world.getPairCache()->setOverlapFilterCallback(&_native->filter);
    _native->dispatcher.setNearCallback(&Native::SolidPairsOnly);
    // Static colliders sleep and are moved by us, so Bullet need not recompute their boxes.
    world.setForceUpdateAllAabbs(false);
    gCompoundChildShapePairCallback = &Native::ChildPairAllowed;
    gCompoundCompoundChildShapePairCallback = &Native::ChildPairAllowed;
    _colliderQueue.reserve(256);
    _bodyQueue.reserve(64);
    _current = this;
    Transform::SetPhysicsObserver(this);
}

PhysicsWorld::~PhysicsWorld() {
    Transform::SetPhysicsObserver(nullptr);
    while (!_bodies.empty()) {
        RemoveBody(*_bodies.back()->rigidbody);
    }
    while (!_colliders.empty()) {
        RemoveCollider(*_colliders.back()->collider);
    }
    gCompoundChildShapePairCallback = nullptr;
    gCompoundCompoundChildShapePairCallback = nullptr;
    _current = nullptr;
}

PhysicsWorld& PhysicsWorld::Current() {
    if (_current == nullptr) {
        throw std::logic_error("No PhysicsWorld is running");
    }
    return *_current;
}

void PhysicsWorld::SetGravity(Vector3 gravity) {
    _gravity = gravity;
    _native->world.setGravity(ToBt(gravity));
    // Bullet only passes the new gravity to awake bodies.
    for (const auto& body : _bodies) {
        UpdateMass(*body);
    }
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    CheckLayer(a);
    CheckLayer(b);
    const std::array<std::uint32_t, 32> before = _collides;
    if (ignore) {
        _collides[a] &= ~(1u << b);
        _collides[b] &= ~(1u << a);
    } else {
        _collides[a] |= 1u << b;
        _collides[b] |= 1u << a;
    }
    // Bullet keeps the pairs it has; only new ones pass the filter again.
    _reinsertAll = _reinsertAll || before != _collides;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    CheckLayer(a);
    CheckLayer(b);
    return (_collides[a] & (1u << b)) == 0;
}

bool PhysicsWorld::LayersCollide(std::uint32_t a, std::uint32_t b) const {
    for (std::uint32_t rest = a; rest != 0; rest &= rest - 1) {
        if ((_collides[std::countr_zero(rest)] & b) != 0) {
            return true;
        }
    }
    return false;
}

PhysicsWorld::Side PhysicsWorld::Describe(const void* clientObject) const {
    const auto* object = static_cast<const btCollisionObject*>(clientObject);
    if (object->getUserIndex() == kBodyObject) {
        const auto* body = static_cast<const BodyEntry*>(object->getUserPointer());
        return {body, body->layers, false, !body->rigidbody->IsKinematic()};
    }
    if (object->getUserIndex() == kTriggerSetObject) {
        const auto* body = static_cast<const BodyEntry*>(object->getUserPointer());
        return {body, body->triggerLayers, true, false};
    }
    const auto* entry = static_cast<const ColliderEntry*>(object->getUserPointer());
    return {entry->body, LayerBit(*entry->collider), entry->trigger, false};
}

// Static colliders never meet each other; triggers report when a rigidbody (kinematic ones too)
// is on at least one side; solid colliders collide only when a dynamic body is on one side. Parts
// of one body never meet.
bool PhysicsWorld::ShouldPair(const Side& a, const Side& b) const {
    if (a.body == b.body) {
        return false;
    }
    if (!a.trigger && !b.trigger && !a.dynamic && !b.dynamic) {
        return false;
    }
    return LayersCollide(a.layers, b.layers);
}

bool PhysicsWorld::Accepts(const ColliderEntry& entry, std::uint32_t layerMask, bool triggers) const {
    return (triggers || !entry.trigger) && (LayerBit(*entry.collider) & layerMask) != 0;
}

// Registration.

void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider._entry != nullptr) {
        return;
    }
    auto* entry = _colliders.emplace_back(std::make_unique<ColliderEntry>(collider)).get();
    entry->slot = static_cast<int>(_colliders.size()) - 1;
    collider._entry = entry;
    collider._serial = _nextSerial++;
    collider.GetTransform().AddPhysicsCount(1);
    MarkCollider(*entry, kRebind | kPlace);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    ColliderEntry* entry = collider._entry;
    if (entry == nullptr) {
        return;
    }
    Detach(*entry);
    if (entry->shape) {
        _native->retired.push_back(std::move(entry->shape));
    }
    collider._entry = nullptr;
    collider._serial = 0;
    collider._body = nullptr;
    collider.GetTransform().AddPhysicsCount(-1);
    SwapRelease(_colliders, *entry);
}

void PhysicsWorld::ColliderChanged(Collider& collider, bool kindChanged) {
    if (collider._entry != nullptr) {
        MarkCollider(*collider._entry, kindChanged ? kRebind | kPlace : kPlace);
    }
}

void PhysicsWorld::AddBody(Rigidbody& rigidbody) {
    if (rigidbody._entry != nullptr) {
        return;
    }
    auto* entry = _bodies.emplace_back(std::make_unique<BodyEntry>(rigidbody)).get();
    entry->slot = static_cast<int>(_bodies.size()) - 1;
    entry->compound = std::make_unique<btCompoundShape>(true);
    btRigidBody::btRigidBodyConstructionInfo info(rigidbody.Mass(), nullptr, entry->compound.get());
    entry->body = std::make_unique<btRigidBody>(info);
    btRigidBody& body = *entry->body;
    body.setUserPointer(entry);
    body.setUserIndex(kBodyObject);
    body.setSleepingThresholds(kSleepThreshold, kSleepThreshold);
    entry->triggerShape = std::make_unique<btCompoundShape>(true);
    entry->triggerSet = std::make_unique<btCollisionObject>();
    btCollisionObject& triggers = *entry->triggerSet;
    triggers.setCollisionShape(entry->triggerShape.get());
    triggers.setUserPointer(entry);
    triggers.setUserIndex(kTriggerSetObject);
    triggers.setCollisionFlags(triggers.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    triggers.forceActivationState(DISABLE_DEACTIVATION);
    const btTransform pose = PoseOf(rigidbody.GetTransform());
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    rigidbody._entry = entry;
    ApplySettings(*entry);
    body.setLinearVelocity(ToBt(rigidbody._velocity) * body.getLinearFactor());
    body.setAngularVelocity(ToBt(rigidbody._angularVelocity) * body.getAngularFactor());
    _native->world.addRigidBody(&body, -1, -1);
    rigidbody.GetTransform().AddPhysicsCount(1);
    // The colliders below now belong to this body, and bodies below are nested in it.
    MarkBelow(rigidbody.GetGameObject(), kRebind | kPlace, kParent);
}

void PhysicsWorld::RemoveBody(Rigidbody& rigidbody) {
    BodyEntry* entry = rigidbody._entry;
    if (entry == nullptr) {
        return;
    }
    btRigidBody& body = *entry->body;
    rigidbody._velocity = FromBt(body.getLinearVelocity());
    rigidbody._angularVelocity = FromBt(body.getAngularVelocity());
    // The colliders find their new owner (a body further up, or none) at the next flush; those
    // that are going out with this object leave the world before that.
    if (entry->triggersInWorld) {
        _native->world.removeCollisionObject(entry->triggerSet.get());
    }
    for (auto* list : {&entry->members, &entry->triggers}) {
        for (ColliderEntry* collider : *list) {
            collider->attached = false;
            collider->body = nullptr;
            collider->index = -1;
            collider->collider->_body = nullptr;
            MarkCollider(*collider, kRebind | kPlace);
        }
    }
    _native->world.removeRigidBody(&body);
    if (entry->parent != nullptr) {
        --_nestedBodies;
    }
    for (const auto& other : _bodies) {
        if (other->parent == entry) {
            other->parent = nullptr;
            --_nestedBodies;
            MarkBody(*other, kParent);
        }
    }
    rigidbody._entry = nullptr;
    rigidbody.GetTransform().AddPhysicsCount(-1);
    SwapRelease(_bodies, *entry);
}

void PhysicsWorld::BodySettingsChanged(Rigidbody& rigidbody, bool typeChanged) {
    if (rigidbody._entry == nullptr) {
        return;
    }
    Flush();
    if (typeChanged) {
        Reinsert(*rigidbody._entry);
    } else {
        ApplySettings(*rigidbody._entry);
    }
}

// Scene changes are only noted here; Flush brings them into Bullet.

void PhysicsWorld::PoseChanged(Transform& transform, bool scaleChanged) {
    if (_syncing) {
        return;  // our own write of a body's pose after a step
    }
    GameObject& object = transform.GetGameObject();
    if (!scaleChanged) {
        if (auto* rigidbody = object.GetComponent<Rigidbody>();
            rigidbody != nullptr && rigidbody->_entry != nullptr) {
            // The whole body moves: its parts keep their places in it.
            MarkBody(*rigidbody->_entry, kTeleport);
            if (_nestedBodies > 0) {
                MarkBelow(object, 0, kTeleport);
            }
            return;
        }
    }
    MarkBelow(object, kPlace, kTeleport | kCompound);
}

void PhysicsWorld::ParentChanged(Transform& transform) {
    MarkBelow(transform.GetGameObject(), kRebind | kPlace, kParent | kTeleport | kCompound);
}

void PhysicsWorld::MarkBelow(GameObject& object, std::uint8_t colliderFlags, std::uint8_t bodyFlags) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.GetComponentAt(i);
        if (auto* collider = component.As<Collider>(); collider != nullptr && collider->_entry != nullptr) {
            MarkCollider(*collider->_entry, colliderFlags);
        } else if (auto* rigidbody = component.As<Rigidbody>();
                   rigidbody != nullptr && rigidbody->_entry != nullptr) {
            MarkBody(*rigidbody->_entry, bodyFlags);
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        GameObject& child = object.GetChild(i);
        if (child.GetTransform().PhysicsCount() > 0) {
            MarkBelow(child, colliderFlags, bodyFlags);
        }
    }
}

void PhysicsWorld::MarkCollider(ColliderEntry& entry, std::uint8_t flags) {
    if (flags == 0) {
        return;
    }
    if (entry.pending == 0) {
        _colliderQueue.emplace_back(entry.collider);
    }
    entry.pending |= flags;
}

void PhysicsWorld::MarkBody(BodyEntry& entry, std::uint8_t flags) {
    if (flags == 0) {
        return;
    }
    if (entry.pending == 0) {
        _bodyQueue.emplace_back(entry.rigidbody);
    }
    entry.pending |= flags;
}

// Bringing Bullet up to date.

void PhysicsWorld::Flush() {
    // Colliders first: joining or leaving a body marks the body for a rebuild.
    if (!_colliderQueue.empty()) {
        FlushColliders();
    }
    if (!_bodyQueue.empty()) {
        FlushBodies();
    }
    if (_reinsertAll) {
        ReinsertAll();
    }
    _native->retired.clear();
}

void PhysicsWorld::FlushColliders() {
    // Index loop: entries are looked up again by handle, the queue holds no pointers.
    for (std::size_t i = 0; i < _colliderQueue.size(); ++i) {
        Collider* collider = _colliderQueue[i].Get();
        if (collider == nullptr || collider->_entry == nullptr || collider->_entry->pending == 0) {
            continue;
        }
        ColliderEntry& entry = *collider->_entry;
        const std::uint8_t flags = entry.pending;
        entry.pending = 0;
        if ((flags & kRebind) != 0) {
            Rebind(entry);
        }
        Place(entry);
    }
    _colliderQueue.clear();
}

void PhysicsWorld::FlushBodies() {
    for (std::size_t i = 0; i < _bodyQueue.size(); ++i) {
        Rigidbody* rigidbody = _bodyQueue[i].Get();
        if (rigidbody == nullptr || rigidbody->_entry == nullptr || rigidbody->_entry->pending == 0) {
            continue;
        }
        BodyEntry& body = *rigidbody->_entry;
        const std::uint8_t flags = body.pending;
        body.pending = 0;
        if ((flags & kParent) != 0) {
            const bool wasNested = body.parent != nullptr;
            body.parent = OwnerOf(rigidbody->GetGameObject().Parent());
            _nestedBodies += static_cast<int>(body.parent != nullptr) - static_cast<int>(wasNested);
        }
        if ((flags & kCompound) != 0) {
            RebuildCompound(body);
        }
        if ((flags & kTriggers) != 0) {
            RebuildTriggers(body);
        } else if ((flags & kTriggerPoses) != 0) {
            RefitTriggers(body);
        }
        if ((flags & kTeleport) != 0) {
            Teleport(body);
        }
    }
    _bodyQueue.clear();
}

BodyEntry* PhysicsWorld::OwnerOf(const GameObject* start) const {
    for (const GameObject* object = start; object != nullptr; object = object->Parent()) {
        if (auto* rigidbody = object->GetComponent<Rigidbody>();
            rigidbody != nullptr && rigidbody->_entry != nullptr) {
            return rigidbody->_entry;
        }
    }
    return nullptr;
}

void PhysicsWorld::Rebind(ColliderEntry& entry) {
    BodyEntry* owner = OwnerOf(&entry.collider->GetGameObject());
    const bool trigger = entry.collider->IsTrigger();
    if (entry.attached && owner == entry.body && trigger == entry.trigger) {
        return;
    }
    Detach(entry);
    Attach(entry, owner, trigger);
}

void PhysicsWorld::Attach(ColliderEntry& entry, BodyEntry* owner, bool trigger) {
    RefreshShape(entry);
    entry.body = owner;
    entry.trigger = trigger;
    entry.attached = true;
    entry.collider->_body = owner != nullptr ? owner->rigidbody : nullptr;
    if (owner != nullptr) {
        auto& list = trigger ? owner->triggers : owner->members;
        entry.index = static_cast<int>(list.size());
        list.push_back(&entry);
        MarkBody(*owner, trigger ? kTriggers : kCompound);
        return;
    }
    entry.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *entry.object;
    object.setCollisionShape(entry.shape.get());
    object.setUserPointer(&entry);
    object.setUserIndex(kColliderObject);
    object.setWorldTransform(PoseOf(*entry.collider));
    if (trigger) {
        object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    object.forceActivationState(ISLAND_SLEEPING);
    _native->world.addCollisionObject(&object, -1, -1);
}

void PhysicsWorld::Detach(ColliderEntry& entry) {
    if (!entry.attached) {
        return;
    }
    if (entry.object) {
        _native->world.removeCollisionObject(entry.object.get());
        entry.object.reset();
    } else if (entry.body != nullptr) {
        // The compound still holds the shape until the body's rebuild in this flush or the next.
        SwapRemove(entry.trigger ? entry.body->triggers : entry.body->members, entry, &ColliderEntry::index);
        MarkBody(*entry.body, entry.trigger ? kTriggers : kCompound);
    }
    entry.attached = false;
    entry.body = nullptr;
    entry.collider->_body = nullptr;
}

void PhysicsWorld::Place(ColliderEntry& entry) {
    if (!entry.attached) {
        return;
    }
    if (!entry.object) {
        if (entry.trigger) {
            PlaceTrigger(entry);
        } else {
            MarkBody(*entry.body, kCompound);  // the rebuild places the body's parts
        }
        return;
    }
    if (RefreshShape(entry)) {
        entry.object->setCollisionShape(entry.shape.get());
        _native->broadphase.getOverlappingPairCache()->cleanProxyFromPairs(
            entry.object->getBroadphaseHandle(), &_native->dispatcher);
    }
    entry.object->setWorldTransform(PoseOf(*entry.collider));
    _native->world.updateSingleAabb(entry.object.get());
}

// A trigger of a body keeps its pose relative to the body; until its set is rebuilt (after a
// trigger joined or left, or a shape changed) the compound's child indices do not match.
void PhysicsWorld::PlaceTrigger(ColliderEntry& entry) {
    BodyEntry& body = *entry.body;
    entry.offset = PoseOf(body.rigidbody->GetTransform()).inverse() * PoseOf(*entry.collider);
    if (RefreshShape(entry) || (body.pending & kTriggers) != 0 || !body.triggersInWorld) {
        MarkBody(body, kTriggers);
        return;
    }
    body.triggerShape->updateChildTransform(entry.index, entry.offset, false);
    MarkBody(body, kTriggerPoses);
}

void PhysicsWorld::RebuildTriggers(BodyEntry& body) {
    btCompoundShape& set = *body.triggerShape;
    for (int i = set.getNumChildShapes() - 1; i >= 0; --i) {
        set.removeChildShapeByIndex(i);
    }
    std::uint32_t layers = 0;
    for (ColliderEntry* trigger : body.triggers) {
        set.addChildShape(trigger->offset, trigger->shape.get());
        layers |= LayerBit(*trigger->collider);
    }
    set.recalculateLocalAabb();
    btCollisionObject& object = *body.triggerSet;
    const bool wanted = !body.triggers.empty();
    // The pair filter reads the layers when a pair first forms; new layers need the set put back.
    if (body.triggersInWorld && (!wanted || layers != body.triggerLayers)) {
        _native->world.removeCollisionObject(&object);
        body.triggersInWorld = false;
    }
    body.triggerLayers = layers;
    object.setWorldTransform(body.body->getWorldTransform());
    if (!wanted) {
        return;
    }
    if (!body.triggersInWorld) {
        _native->world.addCollisionObject(&object, -1, -1);
        body.triggersInWorld = true;
        return;
    }
    // Pairs hold child indices, which the rebuild may have changed.
    _native->broadphase.getOverlappingPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(),
                                                                       &_native->dispatcher);
    _native->world.updateSingleAabb(&object);
}

void PhysicsWorld::RefitTriggers(BodyEntry& body) {
    if (body.triggersInWorld) {
        body.triggerShape->recalculateLocalAabb();
        _native->world.updateSingleAabb(body.triggerSet.get());
    }
}

bool PhysicsWorld::RefreshShape(ColliderEntry& entry) {
    const Collider::Shape wanted =
        entry.collider->ShapeFor(glm::abs(entry.collider->GetTransform().LossyScale()));
    if (entry.shape && wanted == entry.built) {
        return false;
    }
    if (entry.shape) {
        _native->retired.push_back(std::move(entry.shape));
    }
    entry.shape = MakeShape(wanted);
    entry.shape->setUserPointer(&entry);
    entry.built = wanted;
    return true;
}

void PhysicsWorld::RebuildCompound(BodyEntry& body) {
    btCompoundShape& compound = *body.compound;
    for (int i = compound.getNumChildShapes() - 1; i >= 0; --i) {
        compound.removeChildShapeByIndex(i);
    }
    const btTransform toBody = PoseOf(body.rigidbody->GetTransform()).inverse();
    std::uint32_t layers = 0;
    for (ColliderEntry* member : body.members) {
        RefreshShape(*member);
        compound.addChildShape(toBody * PoseOf(*member->collider), member->shape.get());
        layers |= LayerBit(*member->collider);
    }
    compound.recalculateLocalAabb();
    UpdateMass(body);
    btRigidBody& native = *body.body;
    if (layers != body.layers) {
        // The pair filter reads the layers when a pair first forms; let it see the new ones.
        body.layers = layers;
        Reinsert(body);
    } else {
        _native->world.updateSingleAabb(&native);
        _native->broadphase.getOverlappingPairCache()->cleanProxyFromPairs(native.getBroadphaseHandle(),
                                                                           &_native->dispatcher);
    }
    if (!body.rigidbody->IsKinematic()) {
        native.activate(true);
    }
}

void PhysicsWorld::UpdateMass(BodyEntry& body) {
    btRigidBody& native = *body.body;
    const Rigidbody& rigidbody = *body.rigidbody;
    if (rigidbody.IsKinematic()) {
        native.setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
    } else {
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        if (body.compound->getNumChildShapes() > 0) {
            body.compound->calculateLocalInertia(rigidbody.Mass(), inertia);
        }
        native.setMassProps(rigidbody.Mass(), inertia);
    }
    native.updateInertiaTensor();
    // Bullet keeps gravity as a force, so it follows the mass.
    if (rigidbody.UseGravity() && !rigidbody.IsKinematic()) {
        native.setFlags(native.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        native.setGravity(ToBt(_gravity));
    } else {
        native.setFlags(native.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        native.setGravity(btVector3(0.0f, 0.0f, 0.0f));
    }
}

void PhysicsWorld::ApplySettings(BodyEntry& body) {
    btRigidBody& native = *body.body;
    const Rigidbody& rigidbody = *body.rigidbody;
    const RigidbodyConstraints constraints = rigidbody.Constraints();
    int flags = native.getCollisionFlags();
    flags = rigidbody.IsKinematic() ? flags | btCollisionObject::CF_KINEMATIC_OBJECT
                                    : flags & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    native.setCollisionFlags(flags);
    UpdateMass(body);
    native.setDamping(BulletDamping(rigidbody.Drag()), BulletDamping(rigidbody.AngularDrag()));
    native.setLinearFactor(FreeAxes(constraints, RigidbodyConstraints::FreezePositionX,
                                    RigidbodyConstraints::FreezePositionY,
                                    RigidbodyConstraints::FreezePositionZ));
    native.setAngularFactor(FreeAxes(constraints, RigidbodyConstraints::FreezeRotationX,
                                     RigidbodyConstraints::FreezeRotationY,
                                     RigidbodyConstraints::FreezeRotationZ));
    native.setLinearVelocity(native.getLinearVelocity() * native.getLinearFactor());
    native.setAngularVelocity(native.getAngularVelocity() * native.getAngularFactor());
    if (rigidbody.IsKinematic()) {
        native.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        if (native.getActivationState() == DISABLE_DEACTIVATION) {
            native.forceActivationState(ACTIVE_TAG);
        }
        native.activate(true);
    }
}

// Bullet files a body as static, kinematic or dynamic when it is added, so a change of kind (or of
// what the pair filter would say) needs the body taken out and put back.
void PhysicsWorld::Reinsert(BodyEntry& body) {
    btRigidBody& native = *body.body;
    _native->world.removeRigidBody(&native);
    ApplySettings(body);
    _native->world.addRigidBody(&native, -1, -1);
    if (body.rigidbody->IsKinematic()) {
        native.forceActivationState(DISABLE_DEACTIVATION);
    }
}

void PhysicsWorld::ReinsertAll() {
    _reinsertAll = false;
    for (const auto& entry : _colliders) {
        if (entry->object) {
            _native->world.removeCollisionObject(entry->object.get());
            _native->world.addCollisionObject(entry->object.get(), -1, -1);
        }
    }
    for (const auto& body : _bodies) {
        Reinsert(*body);
        if (body->triggersInWorld) {
            _native->world.removeCollisionObject(body->triggerSet.get());
            _native->world.addCollisionObject(body->triggerSet.get(), -1, -1);
        }
    }
}

void PhysicsWorld::Teleport(BodyEntry& body) {
    btRigidBody& native = *body.body;
    const btTransform pose = PoseOf(body.rigidbody->GetTransform());
    native.setWorldTransform(pose);
    native.setInterpolationWorldTransform(pose);
    if (!body.rigidbody->IsKinematic()) {
        native.activate(true);
    }
    _native->world.updateSingleAabb(&native);
    MoveTriggers(body);
}

void PhysicsWorld::MoveTriggers(BodyEntry& body) {
    if (body.triggersInWorld) {
        body.triggerSet->setWorldTransform(body.body->getWorldTransform());
        _native->world.updateSingleAabb(body.triggerSet.get());
    }
}

// Bodies as components see them.

Vector3 PhysicsWorld::BodyVelocity(const Rigidbody& rigidbody, bool angular) const {
    if (rigidbody._entry == nullptr) {
        return angular ? rigidbody._angularVelocity : rigidbody._velocity;
    }
    const btRigidBody& native = *rigidbody._entry->body;
    return FromBt(angular ? native.getAngularVelocity() : native.getLinearVelocity());
}

void PhysicsWorld::SetBodyVelocity(Rigidbody& rigidbody, Vector3 velocity, bool angular) {
    if (rigidbody._entry == nullptr) {
        (angular ? rigidbody._angularVelocity : rigidbody._velocity) = velocity;
        return;
    }
    if (rigidbody.IsKinematic()) {
        return;  // a kinematic body's velocity comes from how it is moved
    }
    btRigidBody& native = *rigidbody._entry->body;
    if (angular) {
        native.setAngularVelocity(ToBt(velocity) * native.getAngularFactor());
    } else {
        native.setLinearVelocity(ToBt(velocity) * native.getLinearFactor());
    }
    native.activate(true);
}

void PhysicsWorld::AddBodyForce(Rigidbody& rigidbody, Vector3 force, ForceMode mode) {
    if (rigidbody._entry == nullptr || rigidbody.IsKinematic()) {
        return;
    }
    btRigidBody& native = *rigidbody._entry->body;
    const btVector3 amount = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            native.applyCentralForce(amount);
            break;
        case ForceMode::Acceleration:
            native.applyCentralForce(amount * rigidbody.Mass());
            break;
        case ForceMode::Impulse:
            native.applyCentralImpulse(amount);
            break;
        case ForceMode::VelocityChange:
            native.setLinearVelocity(native.getLinearVelocity() + amount * native.getLinearFactor());
            break;
    }
    native.activate(true);
}

void PhysicsWorld::MoveBody(Rigidbody& rigidbody, const Vector3* position, const Quaternion* rotation) {
    BodyEntry* body = rigidbody._entry;
    if (body == nullptr) {
        if (position != nullptr) {
            rigidbody.GetTransform().SetPosition(*position);
        }
        if (rotation != nullptr) {
            rigidbody.GetTransform().SetRotation(*rotation);
        }
        return;
    }
    if (!body->moveQueued) {
        body->target = PoseOf(rigidbody.GetTransform());
        body->moveQueued = true;
    }
    if (position != nullptr) {
        body->target.setOrigin(ToBt(*position));
    }
    if (rotation != nullptr) {
        body->target.setRotation(ToBt(*rotation));
    }
}

void PhysicsWorld::SetBodySleeping(Rigidbody& rigidbody, bool sleeping) {
    if (rigidbody._entry == nullptr || rigidbody.IsKinematic()) {
        return;
    }
    btRigidBody& native = *rigidbody._entry->body;
    if (sleeping) {
        native.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
        native.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
        native.setActivationState(ISLAND_SLEEPING);
    } else {
        native.activate(true);
    }
}

bool PhysicsWorld::BodySleeping(const Rigidbody& rigidbody) const {
    return rigidbody._entry != nullptr && rigidbody._entry->body->getActivationState() == ISLAND_SLEEPING;
}

// The step.

void PhysicsWorld::Step(float seconds) {
    Flush();
    BeginStep();
    _native->world.stepSimulation(seconds, 0, seconds);
    SyncBack();
    GatherContacts();
}

void PhysicsWorld::BeginStep() {
    for (const auto& body : _bodies) {
        btRigidBody& native = *body->body;
        const bool kinematic = body->rigidbody->IsKinematic();
        if (body->moveQueued) {
            // A kinematic body keeps its previous pose as the start of its sweep, which gives it
            // the velocity it pushes with; a dynamic one is simply put there.
            native.setWorldTransform(body->target);
            if (!kinematic) {
                native.setInterpolationWorldTransform(body->target);
                native.activate(true);
            }
            _native->world.updateSingleAabb(&native);
            body->moveQueued = false;
            body->moved = true;
        }
        body->awake = !kinematic && native.isActive();
        body->velocityBefore = native.getLinearVelocity();
    }
}

void PhysicsWorld::SyncBack() {
    _syncing = true;
    for (const auto& body : _bodies) {
        if (body->parent == nullptr && (body->awake || body->moved)) {
            WriteTransform(*body);
        }
    }
    if (_nestedBodies > 0) {
        FollowParents();
    }
    _syncing = false;
    for (const auto& body : _bodies) {
        if (body->awake || body->moved) {
            MoveTriggers(*body);
        }
        body->moved = false;
    }
}

// Bodies below another body's object come after it: a simulated one writes its own pose, a
// kinematic one is carried along by its parent object.
void PhysicsWorld::FollowParents() {
    for (const auto& body : _bodies) {
        if (body->parent == nullptr) {
            continue;
        }
        if (body->awake || body->moved) {
            WriteTransform(*body);
        } else if (body->rigidbody->IsKinematic()) {
            Teleport(*body);
        }
    }
}

void PhysicsWorld::WriteTransform(BodyEntry& body) {
    const btTransform& pose = body.body->getWorldTransform();
    body.rigidbody->GetTransform().SetPositionAndRotation(FromBt(pose.getOrigin()),
                                                          FromBt(pose.getRotation()));
}

// Pairs with a trigger as they touch after the step, solid pairs as the step found them.
void PhysicsWorld::GatherContacts() {
    _native->TestTriggerPairs();
    _contacts.BeginStep();
    btCollisionDispatcher& dispatcher = _native->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const btManifoldPoint* touching = nullptr;
        for (int j = 0; j < manifold.getNumContacts() && touching == nullptr; ++j) {
            if (manifold.getContactPoint(j).getDistance() < 0.0f) {
                touching = &manifold.getContactPoint(j);
            }
        }
        if (touching == nullptr) {
            continue;  // Bullet keeps points a little apart too
        }
        ColliderEntry* a = Native::EntryOf(manifold.getBody0(), touching->m_index0);
        ColliderEntry* b = Native::EntryOf(manifold.getBody1(), touching->m_index1);
        if (a == nullptr || b == nullptr) {
            continue;
        }
        // The solver has already stopped what hit something; a kinematic body's velocity comes from
        // this step's move.
        auto velocity = [](const ColliderEntry& entry) {
            if (entry.body == nullptr) {
                return Vector3(0.0f);
            }
            return FromBt(entry.body->rigidbody->IsKinematic() ? entry.body->body->getLinearVelocity()
                                                               : entry.body->velocityBefore);
        };
        _contacts.Add({a->collider, b->collider, a->trigger || b->trigger,
                       FromBt(touching->getPositionWorldOnB()), FromBt(touching->m_normalWorldOnB),
                       velocity(*a), velocity(*b)});
    }
    _contacts.EndStep();
}

// Queries.

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                           bool triggers, RaycastHit* hit) {
    Flush();
    const float length = glm::length(direction);
    if (!(length > 1e-6f) || !(maxDistance > 0.0f)) {
        return false;
    }
    const float distance = std::min(maxDistance, kMaxRayDistance);
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + direction * (distance / length));
    Native::RayCallback callback(*this, from, to, distance, layerMask, triggers, nullptr);
    _native->world.rayTest(from, to, callback);
    if (!callback.hasHit()) {
        return false;
    }
    if (hit != nullptr) {
        *hit = callback.best;
    }
    return true;
}

void PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                              bool triggers, std::vector<RaycastHit>& hits) {
    Flush();
    hits.clear();
    const float length = glm::length(direction);
    if (!(length > 1e-6f) || !(maxDistance > 0.0f)) {
        return;
    }
    const float distance = std::min(maxDistance, kMaxRayDistance);
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + direction * (distance / length));
    Native::RayCallback callback(*this, from, to, distance, layerMask, triggers, &hits);
    _native->world.rayTest(from, to, callback);
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
}

void PhysicsWorld::OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask, bool triggers,
                                 void (*found)(void*, Collider&), void* context) {
    Flush();
    const float reach = std::max(radius, 0.0f);
    Native::BallQuery query(*this, ToBt(center), reach, layerMask, triggers, found, context);
    _native->broadphase.aabbTest(ToBt(center - Vector3(reach)), ToBt(center + Vector3(reach)), query);
}

}  // namespace Engine

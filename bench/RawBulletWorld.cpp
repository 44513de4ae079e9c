/*
 * Builds a Bullet world from the colliders and rigidbodies the scene holds at that moment, then
 * advances it on request. The constructor works in two passes: the first turns each enabled solid
 * collider into a shape and either adds it as a still object or collects it in its rigidbody's
 * compound; the second makes one Bullet body from each finished compound. Native owns what Bullet
 * points to. Nothing is written back, so Step does not move the engine's scene.
 */
#include "bench/RawBulletWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace {

using Engine::Collider;
using Engine::Rigidbody;

btVector3 ToBt(Engine::Vector3 v) {
    return {v.x, v.y, v.z};
}

// A btTransform holds no scale; that goes into the shape through ShapeFor. The origin is passed
// separately because a collider's centre may lie away from its transform's position.
btTransform PoseOf(const Engine::Transform& transform, Engine::Vector3 point) {
    const Engine::Quaternion q = transform.Rotation();
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBt(point));
}

std::unique_ptr<btCollisionShape> MakeShape(const Collider::Shape& shape) {
    switch (shape.kind) {
        case Collider::Shape::Kind::Box:
            return std::make_unique<btBoxShape>(ToBt(shape.halfExtents));
        case Collider::Shape::Kind::Sphere:
            return std::make_unique<btSphereShape>(shape.radius);
        case Collider::Shape::Kind::Capsule:
            // Bullet wants the distance between the centres of the end caps, not the full height:
            // halfHeight 0.5 and radius 0.3 make a capsule 1.6 tall.
            return std::make_unique<btCapsuleShape>(shape.radius, shape.halfHeight * 2.0f);
    }
    return nullptr;
}

// Bullet's group and mask of an object on `layer`, from the game's layer matrix.
int GroupOf(int layer) {
    // Layer 9 gives 512. The shift is unsigned because layer 31 lands on the sign bit.
    return static_cast<int>(1u << layer);
}
int MaskOf(int layer) {
    std::uint32_t mask = 0;
    for (int other = 0; other < 32; ++other) {
        // Bullet pairs two objects only if each one's group is in the other's mask. The matrix is
        // read while the world is built, so later changes to it do not arrive here.
        if (!Engine::Physics::GetIgnoreLayerCollision(layer, other)) {
            mask |= 1u << other;
        }
    }
    return static_cast<int>(mask);
}

btVector3 Free(bool frozen) {
    return btVector3(frozen ? 0.0f : 1.0f, frozen ? 0.0f : 1.0f, frozen ? 0.0f : 1.0f);
}

}  // namespace

// Members are destroyed from the bottom up: objects before the compounds they use, compounds
// before their child shapes, and the world before the solver, broadphase and dispatcher it points
// to.
struct RawBulletWorld::Native {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCompoundShape>> compounds;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    // Points into `objects`; stays null if the ship has no enabled solid collider.
    btRigidBody* ship = nullptr;

    ~Native() {
        // The world is destroyed after the objects and its destructor visits those still in it, so
        // they are taken out first.
        for (const auto& object : objects) {
            world.removeCollisionObject(object.get());
        }
    }
};

RawBulletWorld::RawBulletWorld(const Rigidbody& ship) : _native(std::make_unique<Native>()) {
    Native& native = *_native;
    native.world.setGravity(btVector3(0.0f, 0.0f, 0.0f));
    // As a Bullet world is best set up for a sea of still objects: they sleep and their boxes are
    // not recomputed every step.
    native.world.setForceUpdateAllAabbs(false);
    std::map<const Rigidbody*, btCompoundShape*> compounds;
    std::map<const Rigidbody*, int> layers;
    for (const Collider* collider : Engine::GameObject::FindObjectsOfType<Collider>()) {
        if (!collider->Enabled() || collider->IsTrigger()) {
            continue;
        }
        const Engine::Transform& transform = collider->GetTransform();
        const btTransform pose = PoseOf(transform, transform.TransformPoint(collider->Center()));
        btCollisionShape* shape =
            native.shapes.emplace_back(MakeShape(collider->ShapeFor(glm::abs(transform.LossyScale())))).get();
        const Rigidbody* body = collider->AttachedRigidbody();
        if (body == nullptr) {
            auto& object = native.objects.emplace_back(std::make_unique<btCollisionObject>());
            object->setCollisionShape(shape);
            object->setWorldTransform(pose);
            object->forceActivationState(ISLAND_SLEEPING);
            const int layer = collider->GetGameObject().Layer();
            native.world.addCollisionObject(object.get(), GroupOf(layer), MaskOf(layer));
            continue;
        }
        // A Bullet body has one group and one mask, so the collider visited last sets the layer
        // for the whole body.
        layers[body] = collider->GetGameObject().Layer();
        btCompoundShape*& compound = compounds[body];
        if (compound == nullptr) {
            compound = native.compounds.emplace_back(std::make_unique<btCompoundShape>(true)).get();
        }
        // The child's pose is relative to the body: with an unrotated body at (60, 0, 0), a
        // collider centred at (54, 0, -6) becomes a child at (-6, 0, -6).
        compound->addChildShape(
            PoseOf(body->GetTransform(), body->GetTransform().Position()).inverse() * pose, shape);
    }
    for (const auto& [rigidbody, compound] : compounds) {
        const bool kinematic = rigidbody->IsKinematic();
        // Zero mass tells Bullet that forces cannot move the body. For the others the inertia is
        // computed only now, when the compound has all its children.
        const float mass = kinematic ? 0.0f : rigidbody->Mass();
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        if (!kinematic) {
            compound->calculateLocalInertia(mass, inertia);
        }
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, compound, inertia);
        info.m_startWorldTransform = PoseOf(rigidbody->GetTransform(), rigidbody->GetTransform().Position());
        auto body = std::make_unique<btRigidBody>(info);
        if (kinematic) {
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        }
        body->forceActivationState(DISABLE_DEACTIVATION);
        const Engine::RigidbodyConstraints constraints = rigidbody->Constraints();
        using Engine::HasConstraint;
        using Engine::RigidbodyConstraints;
        body->setLinearFactor(btVector3(
            1.0f, HasConstraint(constraints, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f, 1.0f));
        body->setAngularFactor(Free(HasConstraint(constraints, RigidbodyConstraints::FreezeRotation)));
        if (rigidbody == &ship) {
            native.ship = body.get();
        }
        const int layer = layers[rigidbody];
        native.world.addRigidBody(body.get(), GroupOf(layer), MaskOf(layer));
        native.objects.push_back(std::move(body));
    }
}

// Defaulted here, where Native is complete, because unique_ptr needs the full type to delete it.
RawBulletWorld::~RawBulletWorld() = default;

void RawBulletWorld::Step(Engine::Vector3 velocity) {
    if (_native->ship != nullptr) {
        // setLinearVelocity does not apply the linear factor, so frozen axes are cleared here: (5,
        // 1, 0) with factor (1, 0, 1) becomes (5, 0, 0).
        _native->ship->setLinearVelocity(ToBt(velocity) * _native->ship->getLinearFactor());
    }
    // With zero substeps Bullet takes one step of exactly the first argument and carries no
    // leftover time over.
    _native->world.stepSimulation(0.02f, 0, 0.02f);
}

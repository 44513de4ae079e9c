/*
 * Passes a rigidbody's motion calls on to the current PhysicsWorld, while position and rotation go
 * through the object's Transform instead. Setters store their value in the component first and
 * then notify the world through SettingsChanged. OnEnable registers the body and OnDisable takes
 * it out again.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <stdexcept>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace Engine {

Vector3 Rigidbody::Velocity() const {
    return PhysicsWorld::Current().BodyVelocity(*this, false);
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    PhysicsWorld::Current().SetBodyVelocity(*this, velocity, false);
}

Vector3 Rigidbody::AngularVelocity() const {
    return PhysicsWorld::Current().BodyVelocity(*this, true);
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    PhysicsWorld::Current().SetBodyVelocity(*this, velocity, true);
}

Vector3 Rigidbody::Position() const {
    return GetTransform().Position();
}

void Rigidbody::SetPosition(Vector3 position) {
    GetTransform().SetPosition(position);
}

Quaternion Rigidbody::Rotation() const {
    return GetTransform().Rotation();
}

void Rigidbody::SetRotation(Quaternion rotation) {
    GetTransform().SetRotation(rotation);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    // Setting the same value again does nothing; only a real switch is reported as a type change.
    if (_isKinematic != kinematic) {
        _isKinematic = kinematic;
        SettingsChanged(true);
    }
}

void Rigidbody::SetUseGravity(bool use) {
    _useGravity = use;
    SettingsChanged(false);
}

void Rigidbody::SetMass(float mass) {
    // The negated test also refuses NaN, which compares false with everything; infinity passes it
    // and needs isfinite. Throwing before the assignment keeps the old mass.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        throw std::logic_error("A rigidbody's mass must be above zero");
    }
    _mass = mass;
    SettingsChanged(false);
}

void Rigidbody::SetDrag(float drag) {
    // NaN fails this comparison and throws too; zero is accepted.
    if (!(drag >= 0.0f)) {
        throw std::logic_error("Drag cannot be negative");
    }
    _drag = drag;
    SettingsChanged(false);
}

void Rigidbody::SetAngularDrag(float drag) {
    if (!(drag >= 0.0f)) {
        throw std::logic_error("Drag cannot be negative");
    }
    _angularDrag = drag;
    SettingsChanged(false);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    _constraints = constraints;
    SettingsChanged(false);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    PhysicsWorld::Current().AddBodyForce(*this, force, mode);
}

void Rigidbody::MovePosition(Vector3 position) {
    // Null stands for the part that was not given. The pointer is to this call's parameter, so it
    // is valid only until MoveBody returns.
    PhysicsWorld::Current().MoveBody(*this, &position, nullptr);
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    PhysicsWorld::Current().MoveBody(*this, nullptr, &rotation);
}

void Rigidbody::Sleep() {
    PhysicsWorld::Current().SetBodySleeping(*this, true);
}

void Rigidbody::WakeUp() {
    PhysicsWorld::Current().SetBodySleeping(*this, false);
}

bool Rigidbody::IsSleeping() const {
    return PhysicsWorld::Current().BodySleeping(*this);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Current().AddBody(*this);
}

void Rigidbody::OnDisable() {
    // Disabling can happen when no world exists, and then there is nothing to leave.
    if (PhysicsWorld::Exists()) {
        PhysicsWorld::Current().RemoveBody(*this);
    }
}

void Rigidbody::SettingsChanged(bool typeChanged) {
    // Without an entry the new value just stays in the component's fields.
    if (_entry != nullptr) {
        PhysicsWorld::Current().BodySettingsChanged(*this, typeChanged);
    }
}

}  // namespace Engine

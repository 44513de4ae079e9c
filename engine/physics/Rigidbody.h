#pragma once
#include <cstdint>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

struct BodyEntry;

enum class ForceMode {
    Force,           // newtons, over the next step
    Acceleration,    // metres per second squared, over the next step, whatever the mass
    Impulse,         // newton seconds, at once
    VelocityChange,  // metres per second, at once, whatever the mass
};

// Axes a rigidbody may not move along or turn about, in world space.
enum class RigidbodyConstraints : std::uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flags) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flags)) ==
           static_cast<std::uint32_t>(flags);
}

// Makes its object a rigid body of the physics world: the solid colliders on the object and below
// it (down to the next rigidbody) are its shape. Dynamic bodies are moved by the simulation, which
// writes their transforms after each step; kinematic ones move only when told and never sleep.
// Writing the object's transform puts the body there before the next step.
class Rigidbody final : public Component {
public:
    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    // Radians per second.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 velocity);

    // The object's world position and rotation; setting them moves the object (and the body).
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);

    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool use);
    // Kilograms, above zero.
    float Mass() const { return _mass; }
    void SetMass(float mass);
    // Each step the velocity is multiplied by 1 / (1 + drag * step length), as game engines define it.
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    RigidbodyConstraints Constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);

    // Does nothing on a kinematic body.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // Moves the body to the target during the next step: a kinematic body sweeps there, pushing what
    // is in the way; a dynamic one is put there.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    void SettingsChanged(bool typeChanged);

    BodyEntry* _entry = nullptr;
    Vector3 _velocity{0.0f};  // kept while the body is out of the world
    Vector3 _angularVelocity{0.0f};
    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    bool _isKinematic = false;
    bool _useGravity = true;
};

}  // namespace Engine

#pragma once
#include <string_view>

#include "engine/math/Vector.h"

namespace Engine {

class GameObject;

// Position, rotation and scale of a game object relative to its parent, and the hierarchy seen
// from the transform. World values are derived from the parent chain when asked for.
class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return _owner; }

    Transform* Parent() const;
    // Moves the object under `parent` (null: a root of its scene), last among its new siblings.
    // With keepWorld the world position, rotation and scale stay as they were.
    void SetParent(Transform* parent, bool keepWorld = true);
    int ChildCount() const;
    Transform& GetChild(int index) const;
    Transform& Root();
    bool IsChildOf(const Transform& ancestor) const;
    // Direct child with that name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    // World scale as the product of the local scales (exact without rotated non-uniform parents).
    Vector3 LossyScale() const;
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 Forward() const;
    Vector3 Right() const;
    Vector3 Up() const;

    Matrix4 LocalMatrix() const;
    Matrix4 LocalToWorldMatrix() const;
    Matrix4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Directions are rotated only; vectors are rotated and scaled.
    Vector3 TransformDirection(Vector3 local) const;
    Vector3 InverseTransformDirection(Vector3 world) const;
    Vector3 TransformVector(Vector3 local) const;

    // Moves by `delta` in world space, or in the object's own axes when `relativeToSelf`.
    void Translate(Vector3 delta, bool relativeToSelf = true);
    // Turns by Euler angles in degrees, about the object's own axes or the world's.
    void Rotate(Vector3 degrees, bool relativeToSelf = true);
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3(0.0f, 1.0f, 0.0f));

    // For the physics world only, which keeps its bodies and colliders where their objects are: it
    // counts what it has in the world at and below each object, and hears of every pose or parent
    // change of an object whose count is not zero.
    class PhysicsObserver {
    public:
        virtual ~PhysicsObserver() = default;
        virtual void PoseChanged(Transform& transform, bool scaleChanged) = 0;
        // The object now has another parent; called before its activity is brought up to date.
        virtual void ParentChanged(Transform& transform) = 0;
    };
    static void SetPhysicsObserver(PhysicsObserver* observer) { _physicsObserver = observer; }
    // Adds `delta` to the count of this object and of each of its ancestors.
    void AddPhysicsCount(int delta);
    int PhysicsCount() const { return _physicsCount; }

private:
    friend class GameObject;

    // Called by GameObject when the object has moved under another parent.
    void ParentChanged(Transform* oldParent);
    void PoseChanged(bool scaleChanged) {
        if (_physicsCount > 0 && _physicsObserver != nullptr) {
            _physicsObserver->PoseChanged(*this, scaleChanged);
        }
    }

    static inline PhysicsObserver* _physicsObserver = nullptr;

    GameObject& _owner;
    Vector3 _localPosition{0.0f};
    Quaternion _localRotation = kIdentityRotation;
    Vector3 _localScale{1.0f};
    int _physicsCount = 0;
};

}  // namespace Engine

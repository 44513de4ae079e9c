/*
 * Computes positions, rotations and scales along the parent chain and moves objects within it.
 * Only local values are stored; the hierarchy itself belongs to GameObject, which Parent() and
 * GetChild() consult. World getters recurse up to the root on each call without caching, so their
 * cost grows with depth. World setters convert into the parent's space and go through the local
 * setters, which store the value and call PoseChanged. A count of physics items is also kept for
 * each subtree and moves with it on reparenting.
 */
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

namespace Engine {

namespace {
// Component-wise division that treats a zero divisor as "no scale" instead of producing infinity.
Vector3 SafeDivide(Vector3 a, Vector3 b) {
    // For example, 6 over 2 gives 3, while 6 over 0 stays 6.
    auto div = [](float x, float y) { return y == 0.0f ? x : x / y; };
    return {div(a.x, b.x), div(a.y, b.y), div(a.z, b.z)};
}
}  // namespace

Transform* Transform::Parent() const {
    GameObject* parent = _owner.Parent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    // The world pose must be read before Reparent, since afterwards the same getters would go
    // through the new parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    _owner.Reparent(parent != nullptr ? &parent->GetGameObject() : nullptr);
    if (keepWorld) {
        SetPosition(position);
        SetRotation(rotation);
        const Transform* newParent = Parent();
        // Divides out the new parent's scale: a world scale of 6 under a parent of scale 2 becomes
        // a local 3.
        _localScale = newParent != nullptr ? SafeDivide(scale, newParent->LossyScale()) : scale;
    }
}

int Transform::ChildCount() const {
    return _owner.ChildCount();
}

Transform& Transform::GetChild(int index) const {
    return _owner.GetChild(index).GetTransform();
}

Transform& Transform::Root() {
    Transform* root = this;
    while (Transform* parent = root->Parent()) {
        root = parent;
    }
    return *root;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->Parent()) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

// Follows one name per level, so "A/B" looks for A among the children and then for B below it.
// Only the first child with a matching name is followed; if B is missing there, a second child
// named A is not tried.
Transform* Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (int i = 0; i < ChildCount(); ++i) {
        Transform& child = GetChild(i);
        if (child.GetGameObject().Name() == head) {
            return slash == std::string_view::npos ? &child : child.Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

// Adds to this transform and every ancestor, so each count covers the whole subtree below it.
void Transform::AddPhysicsCount(int delta) {
    for (Transform* t = this; t != nullptr; t = t->Parent()) {
        t->_physicsCount += delta;
    }
}

// Must run after the new parent is in place, because Parent() is read as the new one. With a count
// of 3, the old chain loses 3 and the new chain gains 3; ancestors common to both end up
// unchanged. This transform's own count stays as it is.
void Transform::ParentChanged(Transform* oldParent) {
    if (_physicsCount == 0) {
        return;
    }
    // The count moves with the subtree, so the ancestors keep counting what is really below them.
    if (oldParent != nullptr) {
        oldParent->AddPhysicsCount(-_physicsCount);
    }
    if (Transform* parent = Parent()) {
        parent->AddPhysicsCount(_physicsCount);
    }
    if (_physicsObserver != nullptr) {
        _physicsObserver->ParentChanged(*this);
    }
}

void Transform::SetLocalPosition(Vector3 position) {
    _localPosition = position;
    PoseChanged(false);
}

void Transform::SetLocalRotation(Quaternion rotation) {
    // Keeps the rotation at unit length, which mat4_cast relies on and which repeated
    // multiplication in Rotate would slowly erode.
    _localRotation = glm::normalize(rotation);
    PoseChanged(false);
}

void Transform::SetLocalScale(Vector3 scale) {
    _localScale = scale;
    // The scale setter passes true here, unlike the position and rotation setters.
    PoseChanged(true);
}

Vector3 Transform::LocalEulerAngles() const {
    return Mathf::ToEuler(_localRotation);
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    SetLocalRotation(Mathf::Euler(degrees.x, degrees.y, degrees.z));
}

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = Parent();
    // World rotation is parent * local, so the local part is the parent's inverse applied from the
    // left. Swapping the factors gives a different rotation.
    SetLocalRotation(parent != nullptr ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

Vector3 Transform::EulerAngles() const {
    return Mathf::ToEuler(Rotation());
}

void Transform::SetEulerAngles(Vector3 degrees) {
    SetRotation(Mathf::Euler(degrees.x, degrees.y, degrees.z));
}

// A per-axis product up the chain, such as 2 * 3 = 6. It ignores rotation, so under a rotated,
// unevenly scaled parent it only approximates the true world scale.
Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->LossyScale() * _localScale : _localScale;
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::Forward() const {
    return Rotation() * Vector3(0.0f, 0.0f, 1.0f);
}

Vector3 Transform::Right() const {
    return Rotation() * Vector3(1.0f, 0.0f, 0.0f);
}

Vector3 Transform::Up() const {
    return Rotation() * Vector3(0.0f, 1.0f, 0.0f);
}

Matrix4 Transform::LocalMatrix() const {
    // Read from right to left: scale, then rotate, then translate. In another order the offset
    // itself would be scaled or rotated.
    return glm::translate(Matrix4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
           glm::scale(Matrix4(1.0f), _localScale);
}

Matrix4 Transform::LocalToWorldMatrix() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

Matrix4 Transform::WorldToLocalMatrix() const {
    return glm::inverse(LocalToWorldMatrix());
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // w = 1 makes the translation apply. TransformVector passes 0 to leave it out but keep the
    // scale, and TransformDirection uses the rotation alone, so length is preserved.
    return Vector3(LocalToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return Vector3(WorldToLocalMatrix() * Vector4(world, 1.0f));
}

Vector3 Transform::TransformDirection(Vector3 local) const {
    return Rotation() * local;
}

Vector3 Transform::InverseTransformDirection(Vector3 world) const {
    return glm::inverse(Rotation()) * world;
}

Vector3 Transform::TransformVector(Vector3 local) const {
    return Vector3(LocalToWorldMatrix() * Vector4(local, 0.0f));
}

void Transform::Translate(Vector3 delta, bool relativeToSelf) {
    // The delta is turned but not scaled, so moving by 2 covers 2 world units even under a scaled
    // parent.
    SetPosition(Position() + (relativeToSelf ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 degrees, bool relativeToSelf) {
    const Quaternion turn = Mathf::Euler(degrees.x, degrees.y, degrees.z);
    if (relativeToSelf) {
        // Multiplying on the right turns about the object's own axes; on the left, as below, about
        // the world axes.
        SetLocalRotation(_localRotation * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    SetRotation(Mathf::LookRotation(worldTarget - Position(), worldUp));
}

}  // namespace Engine

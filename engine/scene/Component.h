#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routines/RoutineHandle.h"

namespace Engine {

class GameObject;
class Transform;
class Routine;
class Collider;
struct Collision;

// Behaviour attached to a game object. The frame loop calls the lifecycle methods below; a
// component only pays for FixedUpdate, Update and LateUpdate when its class overrides them.
// Construct components with GameObject::AddComponent<T>(); the owner is already known inside
// the constructor.
class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Shorthands for the owner's lookups.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Lifecycle. Public so that AddComponent can tell which ones a class overrides.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Contacts, delivered after each physics step to every component on the collider's object,
    // enabled or not (collision enter also to the rigidbody's object). `other` is the collider on
    // the other side.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collision& /*collision*/) {}

    // Routines run on this component: the first segment runs inside this call. They stop when the
    // object is deactivated or destroyed. Starting one on an inactive object logs an error and
    // returns a handle that is not running.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Calls `action` once, `delay` seconds of scaled time from now, unless the component is gone
    // or CancelInvoke was called first. Not stopped by deactivation.
    void Invoke(std::function<void()> action, float delay);
    void CancelInvoke();
    bool IsInvoking() const;

protected:
    Component();

private:
    friend class GameObject;
    friend class UpdateLists;

    void DestroyNow() override;
    // Delivers Awake and OnEnable as the object becomes active (or the component is added to an
    // active object), OnDisable as it stops being so.
    void Activate();
    void Deactivate();
    void DeliverEnable();
    void DeliverDisable();

    GameObject* _gameObject;
    std::vector<RoutineHandle> _routines;
    std::uint8_t _phases = 0;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _live = false;  // OnEnable delivered and not yet matched by OnDisable
    bool _startQueued = false;
    bool _destroyed = false;
    int _slots[3] = {-1, -1, -1};
};

}  // namespace Engine

// The lookups above are defined with GameObject.
#include "engine/scene/GameObject.h"

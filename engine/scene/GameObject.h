/*
 * Holds the scene tree node and the template code that creates and finds components on it. Objects
 * own their children and components through unique_ptr, while _parent and _scene are plain back
 * pointers. AddComponent publishes the owner in a static, constructs the component, then passes it
 * to Attach with a mask of the frame callbacks its type overrides. Searches start at one object,
 * or at the roots that CollectRoots gathers, and go down depth first, skipping inactive branches
 * unless told otherwise. The private members are driven by Transform and Scene as friends.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Scene;
class Template;

// A node of the scene: a name, a tag, a layer, a transform, components and children. Owned by its
// parent or, at the root, by its scene. Deactivating it deactivates everything below it.
class GameObject final : public Object {
public:
    // A new, active object at the origin: a child of `parent`, or a root of the active scene.
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);
    // A new object tree built by the named template, placed at a world position and rotation.
    // Awake and OnEnable of the whole tree run after it has been built and placed.
    static GameObject& Instantiate(std::string_view templateName, Vector3 position = Vector3(0.0f),
                                   Quaternion rotation = kIdentityRotation, Transform* parent = nullptr);
    static GameObject& Instantiate(const Template& source, Vector3 position = Vector3(0.0f),
                                   Quaternion rotation = kIdentityRotation, Transform* parent = nullptr);
    // Keeps a root object (and what is below it) alive across scene loads.
    static void DontDestroyOnLoad(GameObject& object);

    // Lookups over the loaded scenes, active objects only.
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    static GameObject* Find(std::string_view name);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    ~GameObject() override;

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    Scene& GetScene() const { return *_scene; }
    GameObject* Parent() const { return _parent; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    // Throws std::out_of_range for a bad index. A negative one is caught too, since the cast turns
    // -1 into the largest size_t.
    GameObject& GetChild(int index) const { return *_children.at(static_cast<std::size_t>(index)); }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Self first, then the ancestors, whatever their activity.
    template <class T>
    T* GetComponentInParent() const;
    // Self first, then the descendants depth first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Appends to `out` without clearing it, so a caller can reuse one buffer.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;

    int ComponentCount() const { return static_cast<int>(_components.size()); }
    Component& GetComponentAt(int index) const { return *_components.at(static_cast<std::size_t>(index)); }

private:
    // Transform::SetParent calls Reparent and Scene::DestroyAll calls DestroyNow, so changes to
    // the signature or effect of either reach into those classes.
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class Component;

    GameObject(std::string name, Scene& scene, GameObject* parent, bool staged);
    static GameObject& Place(std::unique_ptr<GameObject> object);
    void DestroyNow() override;
    void Attach(std::unique_ptr<Component> component, std::uint8_t phases);
    void Detach(Component& component);
    void Reparent(GameObject* newParent);
    bool IsAncestorOf(const GameObject& other) const;
    void SetScene(Scene& scene);
    void UpdateActivity();
    bool ParentAllowsActivity() const;
    void MarkDying();
    void DeliverDestroy();
    std::unique_ptr<GameObject> ReleaseChild(GameObject& child);
    static void CollectRoots(std::vector<GameObject*>& roots);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;
    template <class T>
    T* FirstInChildren(bool includeInactive) const;

    // Held by value, so a Transform lives exactly as long as its object and its address stays
    // fixed.
    Transform _transform;
    // GetScene dereferences this unchecked, so it must never be null.
    Scene* _scene;
    // Does not own. Null for a root, which is how GetComponentInParent and the Transform walks
    // know where to stop.
    GameObject* _parent;
    // The vector may reallocate as children are added, but the objects themselves stay put, so
    // references to them remain valid.
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _tag = "Untagged";
    int _layer = 0;
    // The object's own switch. It can be true while _activeInHierarchy is false, for instance
    // under an inactive parent.
    bool _activeSelf = true;
    // The effective state, and the one the searches below test. It starts false, so a new object
    // is hidden from active-only searches until this is raised.
    bool _activeInHierarchy = false;
    bool _staged;         // being built by a template: inactive until placed
    bool _dying = false;  // its destruction has begun: inactive for good

    // AddComponent hands the owner to Component's constructor through this.
    static inline GameObject* _constructingOwner = nullptr;
};

namespace Detail {
// Single bits, so that one byte can carry any combination of phases to Attach.
enum : std::uint8_t { kFixedPhase = 1, kUpdatePhase = 2, kLatePhase = 4 };

// Works out at compile time which frame callbacks T overrides. A pointer to an inherited member
// has the type of the class that declares it, so &T::Update is a Component pointer only if neither
// T nor a base between them redeclares it. A type overriding Update and LateUpdate gives 2 | 4 =
// 6, one overriding none gives 0. The three names must be accessible from here and not overloaded
// in T, or this does not compile.
template <class T>
constexpr std::uint8_t PhasesOf() {
    std::uint8_t phases = 0;
    if (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) {
        phases |= kFixedPhase;
    }
    if (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) {
        phases |= kUpdatePhase;
    }
    if (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) {
        phases |= kLatePhase;
    }
    return phases;
}
}  // namespace Detail

// Component's constructor takes no owner argument; it finds the owner in _constructingOwner. The
// earlier value is saved and put back because a constructor may itself add components, to this or
// another object, and the outer construction must then see its own owner again.
template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
    GameObject* const previous = _constructingOwner;
    _constructingOwner = this;
    std::unique_ptr<T> component;
    try {
        component = std::make_unique<T>(std::forward<Args>(args)...);
    } catch (...) {
        // Restored on failure as well, otherwise later constructions would see a stale owner.
        // Nothing has been attached at this point.
        _constructingOwner = previous;
        throw;
    }
    _constructingOwner = previous;
    // Taken before the move. Handing over the unique_ptr does not relocate the component, so the
    // reference still refers to it.
    T& result = *component;
    Attach(std::move(component), Detail::PhasesOf<T>());
    return result;
}

// Returns the first match in _components order, or null. With several matches, GetComponents gives
// them all.
template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : _components) {
        if (auto* found = component->template As<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : _components) {
        if (auto* match = component->template As<T>()) {
            found.push_back(match);
        }
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object != nullptr; object = object->_parent) {
        if (T* found = object->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

// An inactive object ends the search of its whole branch, not just of itself. That is enough
// because nothing below an inactive object can be active. It also applies to the starting object:
// called on an inactive one, the search adds nothing even if that object holds a T.
template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) {
        return;
    }
    for (const auto& component : _components) {
        if (auto* match = component->template As<T>()) {
            out.push_back(match);
        }
    }
    for (const auto& child : _children) {
        child->CollectInChildren(out, includeInactive);
    }
}

// The same walk and pruning as CollectInChildren, but it stops at the first match. A first child's
// grandchild is therefore found before a second child.
template <class T>
T* GameObject::FirstInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) {
        return nullptr;
    }
    if (T* found = GetComponent<T>()) {
        return found;
    }
    for (const auto& child : _children) {
        if (T* found = child->FirstInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    return FirstInChildren<T>(includeInactive);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    CollectInChildren(out, includeInactive);
}

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    std::vector<GameObject*> roots;
    CollectRoots(roots);
    for (GameObject* root : roots) {
        if (T* found = root->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<GameObject*> roots;
    CollectRoots(roots);
    std::vector<T*> found;
    for (GameObject* root : roots) {
        // Appends to the same vector for each root, so the results stay grouped by root. T is
        // deduced from the type of `found`.
        root->GetComponentsInChildren(found, includeInactive);
    }
    return found;
}

// These members of Component are defined here because they need the complete GameObject. Code that
// calls them must include this header, not just Component.h.
template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInParent() const {
    return _gameObject->GetComponentInParent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}

}  // namespace Engine

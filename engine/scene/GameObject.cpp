/*
 * Keeps the object tree and its ownership: a unique_ptr to each object sits in its parent's child
 * list or, for a root, in its scene, and moves between them when the object is reparented.
 * _activeInHierarchy is a cached answer that UpdateActivity refreshes from the top down and turns
 * into component callbacks. Template building and destruction hold objects inactive through the
 * _staged and _dying flags, which ParentAllowsActivity checks. The searches walk only active
 * objects under the loaded roots.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Guarded.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateLibrary.h"

namespace Engine {

GameObject::GameObject(std::string name, Scene& scene, GameObject* parent, bool staged)
    : _transform(*this), _scene(&scene), _parent(parent), _staged(staged) {
    SetName(std::move(name));
    // Set without callbacks, as there are no components yet. A staged object starts inactive
    // whatever its parent is.
    _activeInHierarchy = ParentAllowsActivity();
}

GameObject::~GameObject() = default;

GameObject& GameObject::Place(std::unique_ptr<GameObject> object) {
    // Moving the unique_ptr leaves the object at its address, so this reference outlives the move.
    GameObject& placed = *object;
    if (placed._parent != nullptr) {
        placed._parent->_children.push_back(std::move(object));
    } else {
        placed._scene->Adopt(std::move(object));
    }
    return placed;
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    GameObject* parentObject = parent != nullptr ? &parent->GetGameObject() : nullptr;
    Scene& scene = parentObject != nullptr ? *parentObject->_scene : SceneManager::Current().ActiveScene();
    return Place(std::unique_ptr<GameObject>(new GameObject(std::move(name), scene, parentObject, false)));
}

GameObject& GameObject::Instantiate(std::string_view templateName, Vector3 position, Quaternion rotation,
                                    Transform* parent) {
    return Instantiate(TemplateLibrary::Get(templateName), position, rotation, parent);
}

GameObject& GameObject::Instantiate(const Template& source, Vector3 position, Quaternion rotation,
                                    Transform* parent) {
    GameObject* parentObject = parent != nullptr ? &parent->GetGameObject() : nullptr;
    Scene& scene = parentObject != nullptr ? *parentObject->_scene : SceneManager::Current().ActiveScene();
    // Built while staged, so components attached by Build are not activated one by one.
    // UpdateActivity wakes them below, when the whole object exists and its position and rotation
    // are set.
    GameObject& object =
        Place(std::unique_ptr<GameObject>(new GameObject(source.Name(), scene, parentObject, true)));
    try {
        source.Build(object);
    } catch (...) {
        // Takes the half-built object out of the tree again. Its components were never awoken, so
        // they get no OnDestroy.
        object.DestroyNow();
        throw;
    }
    object._transform.SetPositionAndRotation(position, rotation);
    object._staged = false;
    object.UpdateActivity();
    return object;
}

void GameObject::DontDestroyOnLoad(GameObject& object) {
    if (object._parent != nullptr) {
        Log::Error("DontDestroyOnLoad only works for root objects: '" + object.Name() + "'");
        return;
    }
    Scene& persistent = SceneManager::Current().PersistentScene();
    if (object._scene == &persistent) {
        return;
    }
    // Between the two scenes this local is the only owner and keeps the object alive.
    std::unique_ptr<GameObject> owned = object._scene->Release(object);
    object.SetScene(persistent);
    persistent.Adopt(std::move(owned));
}

namespace {
// Walks the active objects below and including `object` depth first; `keepGoing` answers whether
// to go on. Returns false once the walk was stopped.
template <class Visit>
bool VisitActive(GameObject& object, Visit& keepGoing) {
    // Nothing below an inactive object is active, so the whole branch is skipped without stopping
    // the walk.
    if (!object.ActiveInHierarchy()) {
        return true;
    }
    if (!keepGoing(object)) {
        return false;
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (!VisitActive(object.GetChild(i), keepGoing)) {
            return false;
        }
    }
    return true;
}

template <class Visit>
void VisitAllActive(Visit keepGoing) {
    for (GameObject* root : SceneManager::Current().LoadedRoots()) {
        if (!VisitActive(*root, keepGoing)) {
            return;
        }
    }
}
}  // namespace

// Returns the first match depth first, a parent before its children, or null when no active object
// has the tag.
GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    VisitAllActive([&](GameObject& object) {
        if (object.CompareTag(tag)) {
            found = &object;
        }
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    VisitAllActive([&](GameObject& object) {
        if (object.CompareTag(tag)) {
            found.push_back(&object);
        }
        return true;
    });
    return found;
}

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    VisitAllActive([&](GameObject& object) {
        if (object.Name() == name) {
            found = &object;
        }
        return found == nullptr;
    });
    return found;
}

void GameObject::CollectRoots(std::vector<GameObject*>& roots) {
    roots = SceneManager::Current().LoadedRoots();
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    _activeSelf = active;
    UpdateActivity();
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        throw std::logic_error("A layer is a number from 0 to 31");
    }
    _layer = layer;
}

bool GameObject::ParentAllowsActivity() const {
    // Reads the parent's cached flag rather than climbing to the root, so a parent must be updated
    // before its children.
    return !_staged && !_dying && (_parent == nullptr || _parent->_activeInHierarchy);
}

void GameObject::UpdateActivity() {
    const bool active = _activeSelf && ParentAllowsActivity();
    // An unchanged result means nothing changes below either. A child's own _activeSelf is left
    // alone: switched off under an inactive parent, it stays off when the parent returns.
    if (active == _activeInHierarchy) {
        return;
    }
    _activeInHierarchy = active;
    // Callbacks may switch the object again; the nested call then finishes the job, so stop here.
    for (std::size_t i = 0; i < _components.size() && _activeInHierarchy == active; ++i) {
        if (active) {
            // A component added by an earlier callback was already activated in Attach and is met
            // again here; _awoken and _live keep its Awake and OnEnable from running twice.
            _components[i]->Activate();
        } else {
            _components[i]->Deactivate();
        }
    }
    for (std::size_t i = 0; i < _children.size() && _activeInHierarchy == active; ++i) {
        _children[i]->UpdateActivity();
    }
}

void GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t phases) {
    Component& attached = *component;
    attached._phases = phases;
    attached.DynamicType();  // numbered here, where it is whole, before any lookup can meet it
    // In the list before Activate, so Awake runs with the component attached. On an inactive
    // object, activation waits for UpdateActivity.
    _components.push_back(std::move(component));
    if (_activeInHierarchy) {
        attached.Activate();
    }
}

void GameObject::Detach(Component& component) {
    auto it = std::find_if(_components.begin(), _components.end(),
                           [&](const auto& owned) { return owned.get() == &component; });
    if (it != _components.end()) {
        _components.erase(it);
    }
}

bool GameObject::IsAncestorOf(const GameObject& other) const {
    // Starts at the parent, so an object is not its own ancestor; Reparent tests that case
    // separately.
    for (const GameObject* object = other._parent; object != nullptr; object = object->_parent) {
        if (object == this) {
            return true;
        }
    }
    return false;
}

std::unique_ptr<GameObject> GameObject::ReleaseChild(GameObject& child) {
    auto it = std::find_if(_children.begin(), _children.end(),
                           [&](const auto& owned) { return owned.get() == &child; });
    // The child must be in this list. Callers reach this object through the child's own _parent,
    // which ensures it.
    std::unique_ptr<GameObject> owned = std::move(*it);
    _children.erase(it);
    return owned;
}

void GameObject::SetScene(Scene& scene) {
    _scene = &scene;
    for (auto& child : _children) {
        child->SetScene(scene);
    }
}

void GameObject::Reparent(GameObject* newParent) {
    if (newParent == _parent) {
        return;
    }
    if (newParent == this || (newParent != nullptr && IsAncestorOf(*newParent))) {
        throw std::logic_error("SetParent: an object cannot be put under itself or its own children");
    }
    // Has to happen while _parent still names the old owner. Place below reads the new _parent to
    // choose the list that takes the object over.
    std::unique_ptr<GameObject> owned =
        _parent != nullptr ? _parent->ReleaseChild(*this) : _scene->Release(*this);
    GameObject* const oldParent = _parent;
    _parent = newParent;
    // An object that becomes a root stays in the scene it was in.
    if (newParent != nullptr && newParent->_scene != _scene) {
        SetScene(*newParent->_scene);
    }
    Place(std::move(owned));
    // Physics hears of the move while the colliders below are still registered as they were, so
    // that colliders the activity change switches on or off are counted under the new parent.
    _transform.ParentChanged(oldParent != nullptr ? &oldParent->_transform : nullptr);
    UpdateActivity();
}

void GameObject::MarkDying() {
    // The whole subtree is marked before any callback runs. From then on SetActive cannot wake a
    // part of it, and DestroyNow on a descendant returns at once, leaving the child lists intact.
    _dying = true;
    for (auto& child : _children) {
        child->MarkDying();
    }
}

void GameObject::DeliverDestroy() {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        if (component._destroyed) {
            continue;
        }
        // Set before OnDestroy, so a Component::DestroyNow called from there returns early and
        // does not erase from the list being walked.
        component._destroyed = true;
        component.StopAllRoutines();
        if (component._awoken) {
            Guarded([&] { component.OnDestroy(); });
        }
    }
    for (std::size_t i = 0; i < _children.size(); ++i) {
        _children[i]->DeliverDestroy();
    }
}

void GameObject::DestroyNow() {
    if (_dying) {
        return;
    }
    MarkDying();
    // The subtree's OnDisable callbacks run here, before its first OnDestroy.
    UpdateActivity();
    DeliverDestroy();
    // Out of the owner's list first, so destructors run when the tree no longer holds the object.
    // The reset deletes this object, and no member may be used after it.
    std::unique_ptr<GameObject> owned =
        _parent != nullptr ? _parent->ReleaseChild(*this) : _scene->Release(*this);
    owned.reset();
}

}  // namespace Engine

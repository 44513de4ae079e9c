/*
 * Drives a component's lifecycle. The game object calls Activate and Deactivate, SetEnabled
 * switches the component alone, and all of them lead to DeliverEnable and DeliverDisable, where
 * _live keeps OnEnable and OnDisable paired. Callbacks run through Guarded and may switch the
 * component again, so the flags change before each call. The scheduler owns the routines; the
 * component keeps only handles, to stop them with.
 */
#include "engine/scene/Component.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Guarded.h"
#include "engine/log/Log.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/UpdateLists.h"

namespace Engine {

// The owner is read from a static of GameObject, so derived constructors need not pass it on.
Component::Component() : _gameObject(GameObject::_constructingOwner) {
    if (_gameObject == nullptr) {
        throw std::logic_error("Components are made with GameObject::AddComponent");
    }
}

Component::~Component() {
    // Once the application is gone there is no scheduler or update list left to sign off from.
    if (Application::Exists()) {
        StopAllRoutines();
        Application::Current().Updates().Unregister(*this);
    }
}

Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    // On an inactive object only the flag changes; Activate reads it later.
    if (!_gameObject->ActiveInHierarchy()) {
        return;
    }
    if (enabled) {
        DeliverEnable();
    } else {
        DeliverDisable();
    }
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _gameObject->ActiveInHierarchy();
}

void Component::Activate() {
    if (!_awoken) {
        _awoken = true;
        Guarded([this] { Awake(); });
        // Awake may have deactivated the object again or disabled us.
        if (!_gameObject->ActiveInHierarchy() || _destroyed) {
            return;
        }
    }
    if (_enabled) {
        DeliverEnable();
    }
}

void Component::Deactivate() {
    DeliverDisable();
    // Routines end with the object's activity, not with the enabled flag: SetEnabled(false) leaves
    // them running. Stopping comes after OnDisable, which may still have started one.
    StopAllRoutines();
}

void Component::DeliverEnable() {
    if (_live || _destroyed) {
        return;
    }
    _live = true;
    Guarded([this] { OnEnable(); });
    if (!_live) {
        return;  // OnEnable switched us off again
    }
    UpdateLists& updates = Application::Current().Updates();
    // The first enabling queues Start; once started, a component goes straight back to the update
    // lists.
    if (_started) {
        updates.Register(*this);
    } else {
        updates.QueueStart(*this);
    }
}

void Component::DeliverDisable() {
    if (!_live) {
        return;
    }
    _live = false;
    Application::Current().Updates().Unregister(*this);
    Guarded([this] { OnDisable(); });
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_gameObject->ActiveInHierarchy() || _destroyed) {
        Log::Error("Routine not started: the object '" + _gameObject->Name() + "' is inactive");
        return {};
    }
    std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    const RoutineHandle handle = Application::Current().Routines().Start(std::move(routine));
    // A routine that finished in its first segment needs no entry.
    if (handle.IsRunning()) {
        _routines.push_back(handle);
    }
    return handle;
}

void Component::StopRoutine(RoutineHandle handle) {
    Application::Current().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (_routines.empty()) {
        return;
    }
    // Stopping destroys routine frames, whose locals may start or stop routines of ours.
    std::vector<RoutineHandle> running;
    running.swap(_routines);
    RoutineScheduler& routines = Application::Current().Routines();
    for (const RoutineHandle& handle : running) {
        routines.Stop(handle);
    }
}

void Component::Invoke(std::function<void()> action, float delay) {
    Application::Current().Routines().Invoke(*this, std::move(action), delay);
}

void Component::CancelInvoke() {
    Application::Current().Routines().CancelInvokes(*this);
}

bool Component::IsInvoking() const {
    return Application::Current().Routines().HasInvokes(*this);
}

void Component::DestroyNow() {
    if (_destroyed) {
        return;
    }
    if (_gameObject->ActiveInHierarchy()) {
        Deactivate();
    }
    _destroyed = true;
    // A component that never received Awake gets no OnDestroy either.
    if (_awoken) {
        Guarded([this] { OnDestroy(); });
    }
    StopAllRoutines();
    _gameObject->Detach(*this);  // deletes this
}

}  // namespace Engine

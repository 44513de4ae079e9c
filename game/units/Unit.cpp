/*
 * Holds what all units share: health, boarding, drifting and a machine with one current action.
 * Update runs that action's step while its predicate holds and otherwise selects the idle action.
 * Boarding leads from contact with a raft through TryConnectTo and ConnectTo to the ship's
 * UnitSystem, which calls back into Init and so enables the unit. Derived classes supply the
 * actions and extend ConnectTo and Die.
 */
#include "game/units/Unit.h"

#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/Container.h"
#include "game/core/GameLayers.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "game/publisher/TumoSDKManager.h"
#include "game/units/UnitSystem.h"

namespace Voral::Units {

namespace {
constexpr float kMoveScatter = 0.3f;
// Loose units start drifting home one unit inside the play area's border.
constexpr float kDriftMargin = 1.0f;
}  // namespace

void Unit::SetHealty(float healty) {
    _healty = healty;
    if (healty <= 0.0f) {
        Die();
    }
}

// Health is not clamped: draining 3 from a target with 2 leaves -1 and calls Die.
void Unit::Drain(Unit& target, float amount) {
    target._healty -= amount;
    if (target._healty <= 0.0f) {
        target.Die();
    }
}

void Unit::SetCurrentAction(const UnitAction& action) {
    if (action == _currentAction) {
        return;
    }
    // The ending action may select another one; the copy keeps its callbacks alive meanwhile.
    const UnitAction ending = _currentAction;
    if (ending.OnEnd) {
        ending.OnEnd();
    }
    // Stored before OnStart runs, so OnStart already sees the new action as current and may itself
    // select another.
    _currentAction = action;
    if (_currentAction.OnStart) {
        const UnitAction started = _currentAction;
        started.OnStart();
    }
}

void Unit::Init() {
    SetCurrentAction(IdleAction());
    _isInit = true;
    Enable = true;
}

void Unit::Disable() {
    _isInit = false;
}

void Unit::MoveTo(Engine::Vector3 place) {
    if (_canMove) {
        // Every call draws a new offset, so units sent to the same place get different targets.
        SetMoveTarget(place + Engine::Random::OnUnitSphere() * kMoveScatter);
    }
}

void Unit::SetCurrentContainer(Core::Container* container) {
    Reassign(Engine::Ref<Unit>(this), _currentContainer, container);
}

void Unit::Die() {
    // Done before OnDie is raised, so that listeners find the place already freed.
    SetCurrentContainer(nullptr);
    OnDie.Raise(*this);
}

void Unit::ConnectTo(UnitSystem& system, Core::Raft& raft) {
    system.AddUnit(*this, raft);
    SetBridgeFlags();
}

void Unit::SetCollider(bool state) {
    if (_collider != nullptr) {
        _collider->SetEnabled(state);
    }
}

bool Unit::TryConnectTo(UnitSystem& system, Core::Raft& raft, bool useSoundNotConnect) {
    SetBridgeFlags();
    if (IsStatic()) {
        ConnectTo(system, raft);
        return true;
    }
    Core::Raft* target = &raft;
    bool connectedToDifferent = false;
    if (!system.ConnectPredicator(*this, target, connectedToDifferent, useSoundNotConnect)) {
        return false;
    }
    if (connectedToDifferent) {
        // The free place is on another raft than the one touched, so the unit is moved there
        // before it is parented to the ship and placed.
        _transform->SetPosition(target->WorldPosition());
    }
    if (_animator != nullptr) {
        _animator->SetTrigger("Onboat");
    }
    ConnectTo(system, *target);
    return true;
}

// Caches the components once. A unit may lack an animator or a collider, so code using these two
// pointers tests them for null.
void Unit::Awake() {
    _transform = &GetTransform();
    _animator = GetComponent<Engine::Animator>();
    _collider = GetComponent<Engine::Collider>();
}

void Unit::Update() {
    if (Enable) {
        // A copy: the step may replace the current action, and with it these callbacks.
        const UnitAction current = _currentAction;
        if (!current.Predicator || current.Predicator()) {
            if (current.Action) {
                current.Action();
            }
        } else {
            SetCurrentAction(IdleAction());
        }
    } else if (!_isInit && !IsStatic()) {
        DriftIntoArea();
    }
}

void Unit::DriftIntoArea() {
    const Engine::Vector3 position = _transform->Position();
    // With a MaxAreaSize of 20 the edge is 19: a unit at x = 25 moves one unit per second, and
    // stops once both x and z are within 19 of the centre.
    const float edge = MaxAreaSize - kDriftMargin;
    if (std::abs(position.x) > edge || std::abs(position.z) > edge) {
        _transform->Translate(Engine::Mathf::Normalized(-position) * Engine::Time::DeltaTime());
    }
}

void Unit::OnTriggerEnter(Engine::Collider& other) {
    if (!other.GetGameObject().CompareTag(Core::GameLayers::RaftTag)) {
        return;
    }
    // The ship may be any ancestor of the touched collider, but the Raft must sit on the
    // collider's own object.
    Core::Ship* ship = other.GetComponentInParent<Core::Ship>();
    Core::Raft* raft = other.GetComponent<Core::Raft>();
    if (ship != nullptr && raft != nullptr) {
        TryConnectTo(ship->GetSystem<UnitSystem>(), *raft, true);
    }
}

void Unit::PaintSkinnedRenderers(const std::shared_ptr<Engine::Material>& material) const {
    for (Engine::SkinnedMeshRenderer* renderer :
         GetGameObject().GetComponentsInChildren<Engine::SkinnedMeshRenderer>()) {
        renderer->SetSharedMaterial(material);
    }
}

// These flags are static, not per unit, and TryConnectTo sets them even when the unit then finds
// no room.
void Unit::SetBridgeFlags() {
    Orix::TumoSDKManager::isNoTouch = true;
    Orix::TumoSDKManager::isFightPanelCanShow = false;
}

}  // namespace Voral::Units

/*
 * Runs a unit that ignores move orders and only idles or attacks. Start sets its health, damage
 * and reach, builds the actions and selects the idle one. SetAttackTarget makes the attack
 * current, and from then on Unit's Update tests CanAttack before each step. Once that test fails,
 * Update selects idle again, and the ending attack clears CurrentTarget, which the attack
 * callbacks share.
 */
#include "game/units/StaticUnit.h"

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace Voral::Units {

namespace {
constexpr float kStartHealty = 5.0f;
constexpr float kStartDamage = 5.0f;
constexpr float kReach = 10000.0f;
constexpr float kShotShare = 0.3f;
constexpr float kDeathShownSeconds = 2.0f;
}  // namespace

void StaticUnit::Start() {
    SetHealty(kStartHealty);
    Damage = kStartDamage;
    Radious = kReach;
    UnitRenderer = GetComponent<Engine::MeshRenderer>();
    // Until this call AttackAction is empty and therefore equal to the idle action, so an attack
    // order given earlier starts nothing.
    InitActions();
    SetCurrentAction(IdleAction());
}

Engine::Vector3 StaticUnit::WorldPosition() const {
    return _transform->Position();
}

Engine::Vector3 StaticUnit::LocalPosition() const {
    return _transform->LocalPosition();
}

void StaticUnit::InitActions() {
    MoveAction = UnitAction{};
    // Each call wraps the lambdas anew, so an attack action built here is not equal to one from an
    // earlier call.
    AttackAction = UnitAction{[this] { return CanAttack(); }, [this] { AttackStep(); },
                              [this] { AttackStarts(); }, [this] { AttackEnds(); }};
}

bool StaticUnit::CanAttack() const {
    const Unit* target = CurrentTarget.Get();
    if (Healty() <= 0.0f || target == nullptr) {
        return false;
    }
    const Engine::Vector3 offset = target->WorldPosition() - WorldPosition();
    // Comparing squares avoids a square root: a reach of 10000 gives a limit of 100000000, and a
    // target exactly at the reach is already out.
    return glm::dot(offset, offset) < Radious * Radious && target->Healty() > 0.0f;
}

void StaticUnit::AttackStep() {
    Unit& target = *CurrentTarget;
    Engine::Transform& head = _rotationObject != nullptr ? *_rotationObject : *_transform;
    head.LookAt(target.WorldPosition());
    // A killing drain does not end the attack here; CanAttack sees the health at 0 or below on the
    // next Update.
    Drain(target, Damage * Engine::Time::FixedDeltaTime() * kShotShare);
}

void StaticUnit::AttackStarts() {
    if (!_enableAttackBool.empty() && _animator != nullptr) {
        _animator->SetBool(_enableAttackBool, true);
    }
    Unit& target = *CurrentTarget;
    _bulletParticleHandler.ResetLifetimeAccordingToNewTarget(WorldPosition(), target.WorldPosition());
    OnAtackStarts.Raise(target);
}

void StaticUnit::AttackEnds() {
    // The target may be gone already; the listeners are told about it while it still exists.
    if (Unit* target = CurrentTarget.Get()) {
        OnAttackEnds.Raise(*target);
    }
    CurrentTarget.Reset();
    if (!_enableAttackBool.empty() && _animator != nullptr) {
        _animator->SetBool(_enableAttackBool, false);
    }
}

void StaticUnit::SetAttackTarget(Unit& target) {
    // The target must be set first, since selecting the action runs AttackStarts at once, which
    // dereferences it.
    CurrentTarget = &target;
    SetCurrentAction(AttackAction);
}

void StaticUnit::ConnectTo(UnitSystem& system, Core::Raft& raft) {
    if (!_onBoatTrigger.empty() && _animator != nullptr) {
        _animator->SetTrigger(_onBoatTrigger);
    }
    Unit::ConnectTo(system, raft);
}

void StaticUnit::Die() {
    if (!_onDieTrigger.empty() && _animator != nullptr) {
        _animator->SetTrigger(_onDieTrigger);
    }
    Invoke([this] { Deactivate(); }, kDeathShownSeconds);
    Unit::Die();
}

void StaticUnit::Deactivate() {
    GetGameObject().SetActive(false);
}

void StaticUnit::SetUnitMaterial(std::shared_ptr<Engine::Material> material) {
    PaintSkinnedRenderers(std::move(material));
}

}  // namespace Voral::Units

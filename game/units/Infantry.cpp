/*
 * Drives a foot soldier through idle, move and attack actions, and throws some of the dead off
 * their raft. InitActions builds the three actions; IdleStep picks between attack and move, and
 * the animator flags are switched as an action starts and ends. SetMoveTarget and SetAttackTarget
 * supply what CanMove and CanAttack test. Die either hides the unit or starts OutOfBoatProcess,
 * which runs over many frames: it detaches the unit, looks for a free landing spot, flies it there
 * and restores its health.
 */
#include "game/units/Infantry.h"

#include <array>

#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routines/Wait.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/units/HatCosmetic.h"

namespace Voral::Units {

namespace {
constexpr float kReach = 10000.0f;
constexpr float kWalkSpeed = 3.0f;
constexpr float kDeckHeight = 0.5f;
// Compared with a squared distance, so a unit counts as arrived within 0.1 of its target.
constexpr float kArrivedSqr = 0.01f;
constexpr float kTurnDegreesPerSpeed = 450.0f;
constexpr float kShotShare = 0.3f;
constexpr float kLandingRadius = 2.0f;
constexpr int kLandingCandidates = 10;
constexpr float kJumpSpeed = 5.0f;
const Engine::Vector3 kUp(0.0f, 1.0f, 0.0f);

}  // namespace

Infantry::Infantry(float healtyScore, float damageScore, std::uint32_t deadOverlapMask)
    : DeadOverlapMask(deadOverlapMask) {
    // Only stored here; Awake turns the scores into health and damage.
    HealtyScore = healtyScore;
    DamageScore = damageScore;
}

void Infantry::Awake() {
    Unit::Awake();
    UnitHatCosmetic = GetComponentInChildren<HatCosmetic>(true);
    SetHealty(HealtyScore);
    Damage = DamageScore;
    Radious = kReach;
    Speed = kWalkSpeed;
    UnitRenderer = GetComponent<Engine::MeshRenderer>();
    // Must come before SetCurrentAction, since IdleActionSaved gets its step here.
    InitActions();
    SetCurrentAction(IdleActionSaved);
}

Engine::Vector3 Infantry::WorldPosition() const {
    return _transform->Position();
}

Engine::Vector3 Infantry::LocalPosition() const {
    return _transform->LocalPosition();
}

void Infantry::InitActions() {
    // The four slots are the condition, the step, what runs at the start and what runs at the end.
    IdleActionSaved = UnitAction{{}, [this] { IdleStep(); }, {}, {}};
    MoveAction = UnitAction{[this] { return CanMove(); }, [this] { MoveStep(); },
                            [this] {
                                if (CanMove()) {
                                    SetAnimatorBool("Run", true);
                                }
                            },
                            [this] { SetAnimatorBool("Run", false); }};
    AttackAction = UnitAction{[this] { return CanAttack(); }, [this] { AttackStep(); },
                              [this] { SetAnimatorBool("Shoot", true); },
                              [this] {
                                  // Ending an attack forgets the target, so IdleStep does not go
                                  // back to it.
                                  CurrentTarget.Reset();
                                  SetAnimatorBool("Shoot", false);
                              }};
}

bool Infantry::CanMove() const {
    return Engine::Mathf::SqrMagnitude(_dirMove) > kArrivedSqr;
}

bool Infantry::CanAttack() const {
    const Unit* target = CurrentTarget.Get();
    return Healty() > 0.0f && target != nullptr &&
           Engine::Mathf::SqrMagnitude(target->WorldPosition() - WorldPosition()) < Radious * Radious &&
           target->Healty() > 0.0f;
}

void Infantry::IdleStep() {
    // Attack is tested first, so a unit that could do both fights before it walks.
    if (CanAttack()) {
        SetCurrentAction(AttackAction);
    } else if (CanMove()) {
        SetCurrentAction(MoveAction);
    }
}

void Infantry::MoveStep() {
    if (!CanMove()) {
        return;
    }
    const float dt = Engine::Time::DeltaTime();
    _transform->Translate(Engine::Vector3(0.0f, 0.0f, 1.0f) * (dt * Speed));
    // The turn is capped at 450 * 3 = 1350 degrees a second: with a 0.02 s frame, 27 degrees while
    // the unit walks 0.06.
    _transform->SetLocalRotation(Engine::Mathf::RotateTowards(_transform->LocalRotation(),
                                                              Engine::Mathf::LookRotation(_dirMove, kUp),
                                                              dt * kTurnDegreesPerSpeed * Speed));
    const Engine::Vector3 local = _transform->LocalPosition();
    // Measured again after the step, so that CanMove turns false on arrival; the height difference
    // to the deck counts in that distance.
    _dirMove = Engine::Vector3(_moveTarget.x - local.x, kDeckHeight - local.y, _moveTarget.z - local.z);
}

void Infantry::AttackStep() {
    // Needs a live reference: CanAttack, the action's condition, is what checks for a target.
    Unit& target = *CurrentTarget;
    _transform->LookAt(target.WorldPosition());
    // With Damage 10 and a fixed step of 0.02 s, one call drains 10 * 0.02 * 0.3 = 0.06.
    Drain(target, Damage * Engine::Time::FixedDeltaTime() * kShotShare);
}

void Infantry::SetMoveTarget(Engine::Vector3 target) {
    _moveTarget = target;
    // The target is in the parent's local space, like LocalPosition, so it stays valid while the
    // raft moves.
    const Engine::Vector3 local = _transform->LocalPosition();
    _dirMove = Engine::Vector3(target.x - local.x, 0.0f, target.z - local.z);
}

void Infantry::SetAttackTarget(Unit& target) {
    CurrentTarget = &target;
    SetCurrentAction(AttackAction);
}

void Infantry::ConnectTo(UnitSystem& system, Core::Raft& raft) {
    if (_animator != nullptr) {
        _animator->SetTrigger("Onboat");
    }
    Engine::Vector3 local = _transform->LocalPosition();
    local.y = kDeckHeight;
    _transform->SetLocalPosition(local);
    Unit::ConnectTo(system, raft);
}

void Infantry::SetUnitMaterial(std::shared_ptr<Engine::Material> material) {
    PaintSkinnedRenderers(std::move(material));
}

void Infantry::SetHat(int id) {
    if (UnitHatCosmetic != nullptr) {
        UnitHatCosmetic->SetHat(id);
    }
}

void Infantry::Die() {
    // A second call starts no second throw, though Unit::Die below still runs.
    if (Enable) {
        Enable = false;
        if (Engine::Random::Value() > 0.5f) {
            // Read before the routine starts, because its change of action ends an attack and
            // clears CurrentTarget.
            const Unit* target = CurrentTarget.Get();
            const Engine::Vector3 dir =
                target != nullptr ? Engine::Mathf::Normalized(WorldPosition() - target->WorldPosition())
                                  : Engine::Random::OnUnitSphere();
            StartRoutine(OutOfBoatProcess(dir));
        } else {
            GetGameObject().SetActive(false);
        }
    }
    Unit::Die();
}

Engine::Routine Infantry::OutOfBoatProcess(Engine::Vector3 dir) {
    const Engine::Vector3 start = _transform->Position();
    // Always true and doing nothing: ends whatever the unit was doing.
    SetCurrentAction(UnitAction{[] { return true; }, {}, {}, {}});
    // Without a parent the unit is no longer carried by the raft, and the flight below can use
    // world positions.
    _transform->SetParent(nullptr, true);
    // Off during the search, so the unit's own collider cannot make a spot look taken.
    SetCollider(false);
    if (_animator != nullptr) {
        _animator->SetTrigger("Fall");
    }

    int freeCandidate = -1;
    std::array<Engine::Collider*, 2> hits{};
    // Tests one spot a frame, one unit of distance apart, beginning at the start position, and
    // stops at the first with no hits.
    for (int k = 0; k < kLandingCandidates && freeCandidate < 0; ++k) {
        const Engine::Vector3 centre = start + dir * static_cast<float>(k);
        if (Engine::Physics::OverlapSphereNonAlloc(centre, kLandingRadius, hits, DeadOverlapMask,
                                                   Engine::QueryTriggerInteraction::Collide) == 0) {
            freeCandidate = k;
        }
        co_await Engine::NextFrame{};
    }
    // One step beyond the free spot, so the unit lands clear of what it was thrown from.
    Engine::Vector3 landing =
        start + dir * static_cast<float>(freeCandidate >= 0 ? freeCandidate + 1 : kLandingCandidates);
    // The direction may point up or down, so the height is dropped. Free spot 3 puts the landing 4
    // steps out; with none free it is 10.
    landing.y = 0.0f;

    Engine::Vector3 position = _transform->Position();
    const float total = glm::length(landing - position);
    const Engine::Vector3 middle((position.x + landing.x) * 0.5f, 0.0f, (position.z + landing.z) * 0.5f);
    _transform->LookAt(landing);
    // The flight is limited by time: a path of 10 takes 10 / 5 = 2 seconds. A path of 0 skips the
    // loop, and with it the division by total.
    for (float elapsed = 0.0f; elapsed < total / kJumpSpeed;) {
        // The largest step grows with elapsed time, so the unit starts slowly and speeds up.
        position = Engine::Mathf::MoveTowards(_transform->Position(), landing, elapsed / total);
        elapsed += Engine::Time::DeltaTime();
        // On a path of 10, a point 5 from the middle gets height 0 and a point 3 from it gets
        // height 2.
        position.y = total * 0.5f - glm::length(position - middle);
        _transform->SetPosition(position);
        co_await Engine::NextFrame{};
    }

    _transform->SetRotation(Engine::kIdentityRotation);
    // The loop ends on time rather than on arrival, so the unit is set exactly on the landing
    // spot.
    _transform->SetPosition(landing);
    if (_animator != nullptr) {
        // Clears a boarding trigger that may still be pending from ConnectTo.
        _animator->ResetTrigger("Onboat");
    }
    SetCollider(true);
    SetHealty(HealtyScore);
    if (_animator != nullptr) {
        _animator->Play("DummyAnimation", 0);
    }
}

void Infantry::SetAnimatorBool(const char* name, bool value) {
    if (_animator != nullptr) {
        _animator->SetBool(name, value);
    }
}

}  // namespace Voral::Units

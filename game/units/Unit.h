#pragma once
#include <memory>

#include "engine/events/Event.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/core/IObjectInitable.h"
#include "game/core/IPlacable.h"
#include "game/units/UnitAction.h"

namespace Engine {
class Animator;
class Collider;
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Voral::Core {
class Raft;
}

namespace Voral::Units {

class UnitSystem;

// A combatant on a ship's rafts. Runs one current action every frame while enabled; loose in the
// sea it drifts back into the play area and boards the first ship whose raft its contact volume
// touches, if that ship has room. Health at or below 0 kills it.
class Unit : public Engine::Component, public Core::IObjectInitable, public Core::IPlacable {
public:
    // Half the side of the square play area; set whenever a stage starts.
    static inline float MaxAreaSize = 0.0f;

    float HealtyScore = 0.0f;
    float DamageScore = 0.0f;
    float Damage = 0.0f;
    float Radious = 0.0f;
    float Speed = 0.0f;
    // The unit acts: false until it boards, false again once it is dead.
    bool Enable = false;
    Engine::Ref<Unit> CurrentTarget;
    Engine::MeshRenderer* UnitRenderer = nullptr;
    UnitAction AttackAction;
    UnitAction MoveAction;
    Engine::Event<Unit&> OnDie;

    float Healty() const { return _healty; }
    // Stores the value; 0 or less kills the unit.
    void SetHealty(float healty);

    const UnitAction& CurrentAction() const { return _currentAction; }
    // Nothing happens when `action` is the current one; otherwise the current one ends and
    // `action` starts.
    void SetCurrentAction(const UnitAction& action);

    bool IsInit() const override { return _isInit; }
    // Belongs to a ship and acts, idle.
    void Init() override;
    void Disable() override;
    // Sends the unit near `place` (within 0.3), unless it cannot move.
    void MoveTo(Engine::Vector3 place) override;
    Core::Container* CurrentContainer() const override { return _currentContainer.Get(); }
    void SetCurrentContainer(Core::Container* container) override;

    virtual Engine::Vector3 WorldPosition() const = 0;
    virtual Engine::Vector3 LocalPosition() const = 0;
    virtual UnitAction IdleAction() = 0;
    virtual void InitActions() = 0;
    // Frees the container and raises OnDie.
    virtual void Die();
    // Joins the unit system's ship on `raft`.
    virtual void ConnectTo(UnitSystem& system, Core::Raft& raft);
    virtual void SetMoveTarget(Engine::Vector3 target) = 0;
    virtual void SetAttackTarget(Unit& target) = 0;
    virtual void SetUnitMaterial(std::shared_ptr<Engine::Material> material) = 0;
    virtual void SetHat(int id) = 0;
    // Static units board without a room check, stand where their building puts them and never drift.
    virtual bool IsStatic() const { return false; }

    void SetCollider(bool state);
    Engine::Collider* ContactVolume() const { return _collider; }
    Engine::Animator* UnitAnimator() const { return _animator; }
    void SetCanMove(bool canMove) { _canMove = canMove; }
    // Boarding: true when the unit joined (or, on a disabled ship, was let join) the ship.
    bool TryConnectTo(UnitSystem& system, Core::Raft& raft, bool useSoundNotConnect);

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;

protected:
    // Every skinned renderer on the unit and its active descendants gets the material.
    void PaintSkinnedRenderers(const std::shared_ptr<Engine::Material>& material) const;
    // A shot's drain: lowers the target's health field, then kills it at 0 or less.
    static void Drain(Unit& target, float amount);

    Engine::Transform* _transform = nullptr;
    Engine::Animator* _animator = nullptr;
    Engine::Collider* _collider = nullptr;
    bool _canMove = true;

private:
    static void SetBridgeFlags();
    void DriftIntoArea();

    UnitAction _currentAction;
    float _healty = 0.0f;
    Engine::Ref<Core::Container> _currentContainer;
    bool _isInit = false;
};

}  // namespace Voral::Units

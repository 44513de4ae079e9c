#pragma once
#include <string>

#include "engine/events/Event.h"
#include "game/units/BulletParticleHandler.h"
#include "game/units/Unit.h"

namespace Voral::Units {

// A turret or gunner that a building puts on its raft: boards without a room check, stands idle,
// and fires at the target it is given until the target dies or leaves its reach.
class StaticUnit : public Unit {
public:
    Engine::Event<Unit&> OnAtackStarts;
    Engine::Event<Unit&> OnAttackEnds;
    // The part that turns to face the target; the unit itself when not set.
    Engine::Transform* _rotationObject = nullptr;
    BulletParticleHandler _bulletParticleHandler;
    // Animator parameter names; empty means none.
    std::string _onBoatTrigger = "Onboat";
    std::string _onDieTrigger = "Death";
    std::string _enableAttackBool = "Shoot";

    UnitAction IdleAction() override { return {}; }
    Engine::Vector3 WorldPosition() const override;
    Engine::Vector3 LocalPosition() const override;
    void InitActions() override;
    // Plays the death trigger and hides the unit 2 seconds later.
    void Die() override;
    void ConnectTo(UnitSystem& system, Core::Raft& raft) override;
    void SetMoveTarget(Engine::Vector3 /*target*/) override {}
    void SetAttackTarget(Unit& target) override;
    void SetUnitMaterial(std::shared_ptr<Engine::Material> material) override;
    void SetHat(int /*id*/) override {}
    bool IsStatic() const override { return true; }
    void Deactivate();

    void Start() override;

private:
    bool CanAttack() const;
    void AttackStep();
    void AttackStarts();
    void AttackEnds();
};

}  // namespace Voral::Units

#pragma once
#include <cstdint>

#include "engine/routines/Routine.h"
#include "game/units/Unit.h"

namespace Voral::Units {

class HatCosmetic;

// The foot soldier: walks on a curve to where it is sent at deck height 0.5, shoots the unit it is
// told to attack, and on death either vanishes or jumps overboard to land as a loose unit.
class Infantry : public Unit {
public:
    explicit Infantry(float healtyScore = 10.0f, float damageScore = 1.0f, std::uint32_t deadOverlapMask = 0);

    // The layers that make a landing spot unusable for a unit thrown overboard.
    std::uint32_t DeadOverlapMask = 0;
    UnitAction IdleActionSaved;
    HatCosmetic* UnitHatCosmetic = nullptr;

    Engine::Vector3 MoveTarget() const { return _moveTarget; }

    UnitAction IdleAction() override { return IdleActionSaved; }
    Engine::Vector3 WorldPosition() const override;
    Engine::Vector3 LocalPosition() const override;
    void InitActions() override;
    void Die() override;
    void ConnectTo(UnitSystem& system, Core::Raft& raft) override;
    void SetMoveTarget(Engine::Vector3 target) override;
    void SetAttackTarget(Unit& target) override;
    void SetUnitMaterial(std::shared_ptr<Engine::Material> material) override;
    void SetHat(int id) override;

    // Throws the unit overboard along `dir`: searches a free spot, jumps, lands in the sea.
    Engine::Routine OutOfBoatProcess(Engine::Vector3 dir);

    void Awake() override;

private:
    bool CanMove() const;
    bool CanAttack() const;
    void IdleStep();
    void MoveStep();
    void AttackStep();
    void SetAnimatorBool(const char* name, bool value);

    Engine::Vector3 _moveTarget{0.0f};
    Engine::Vector3 _dirMove{0.0f};
};

}  // namespace Voral::Units

#pragma once
#include "engine/core/Ref.h"
#include "game/battle/IUpgradable.h"
#include "game/core/AbstractShipSystem.h"
#include "game/core/IBattleStats.h"
#include "game/core/IDisableSystem.h"
#include "game/core/IUpdateableSystem.h"

namespace Voral::Utility {
class ShipDisplayer;
}
namespace Voral::Units {
class Unit;
class UnitSystem;
}  // namespace Voral::Units

namespace Voral::Battle {

// A ship's battle strength: health and damage as the sums of its units' scores times two
// modifiers. Health works as armour (each raw point absorbs HealtyMod points of damage), and as
// it falls the ship loses one unit per assignment. Alive while it has health and a unit.
class CountStats : public Core::AbstractShipSystem,
                   public Core::IBattleStats,
                   public Upgrades::IUpgradable,
                   public Core::IUpdateableSystem,
                   public Core::IDisableSystem {
public:
    float HealtyRawData = 0.0f;
    float DamageRawData = 0.0f;

    void Init(Core::SystemConsumer& ship) override;

    float Healty() const override { return HealtyRawData * _healtyMod; }
    // A loss lowers the raw health by loss / HealtyMod and may cost the ship its next unit.
    void SetHealty(float healty) override;
    float Damage() const override { return DamageRawData * _damageMod; }
    void SetDamage(float damage) override;
    float HealtyMod() const override { return _healtyMod; }
    void SetHealtyMod(float mod) override { _healtyMod = mod; }
    float DamageMod() const override { return _damageMod; }
    void SetDamageMod(float mod) override { _damageMod = mod; }
    bool IsAlive() const override;

    void UnitConnect(Units::Unit& unit, Core::Raft& raft) override;
    // Raw health back to the scores of the units aboard now.
    void Heal();
    void DisableShip() override;
    // Shows the totals on the ship's name plate, once the plate has joined the ship.
    void SystemUpdateAction() override;

    float HealtyDelta() const { return _healtyDelta; }
    Units::Unit* LastUnit() const { return _lastUnit.Get(); }

private:
    void LoseLastUnit();
    // A random unit aboard becomes the next to be lost, or nobody when the crew is empty.
    void ChooseNextToLose();

    Units::UnitSystem* _unitSystem = nullptr;
    float _healtyDelta = 0.0f;
    Engine::Ref<Units::Unit> _lastUnit;
    Engine::Ref<Utility::ShipDisplayer> _displayer;
    float _healtyMod = 0.0f;
    float _damageMod = 0.0f;
};

}  // namespace Voral::Battle

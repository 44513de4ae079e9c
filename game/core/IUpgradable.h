#pragma once
#include "game/core/IUnitSystem.h"

namespace Voral::Core {

// Health and damage with their modifiers, as upgrades and deals change them.
class IUpgradable : public virtual IUnitSystem {
public:
    virtual float Healty() const = 0;
    virtual void SetHealty(float healty) = 0;
    virtual float Damage() const = 0;
    virtual void SetDamage(float damage) = 0;
    virtual float HealtyMod() const = 0;
    virtual void SetHealtyMod(float mod) = 0;
    virtual float DamageMod() const = 0;
    virtual void SetDamageMod(float mod) = 0;
};

}  // namespace Voral::Core

#pragma once
#include "game/core/IShipSystem.h"

namespace Voral::Core {

// A ship's health and damage in battle.
class IBattleStats : public virtual IShipSystem {
public:
    virtual float Healty() const = 0;
    virtual void SetHealty(float healty) = 0;
    virtual float Damage() const = 0;
    virtual void SetDamage(float damage) = 0;
    virtual bool IsAlive() const = 0;
};

}  // namespace Voral::Core

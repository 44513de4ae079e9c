#pragma once
#include <vector>

#include "game/battle/BattleSystem.h"
#include "game/core/AbstractShipSystem.h"
#include "game/core/IBattleEndReciver.h"
#include "game/core/IBattleStartReciver.h"
#include "game/core/IBattleStats.h"
#include "game/core/ICommander.h"
#include "game/core/SavableSystem.h"

// Stand-ins for the battle's ship systems, for tests that decide themselves who lives and dies.
namespace Tests {

// Health that a test switches off by hand.
class AliveStats : public Voral::Core::AbstractShipSystem, public Voral::Core::IBattleStats {
public:
    float Healty() const override { return alive ? 1.0f : 0.0f; }
    void SetHealty(float /*healty*/) override {}
    float Damage() const override { return 0.0f; }
    void SetDamage(float /*damage*/) override {}
    bool IsAlive() const override { return alive; }
    bool alive = true;
};

// A commander that neither moves units nor drains health.
class IdleCommander : public Voral::Core::AbstractShipSystem, public Voral::Core::ICommander {
public:
    void Operate(Voral::Battle::BattleSystem& /*self*/,
                 Voral::Core::ICommander::BattleList& /*list*/) override {}
    void PreOperate(Voral::Battle::BattleSystem& /*self*/,
                    Voral::Core::ICommander::BattleList& /*list*/) override {}
};

// Every fighting ship needs someone to tell of its battles' starts and ends; this one does nothing
// with them (an enemy leaves the steering lock to the player's ship).
class QuietReceiver : public Voral::Core::AbstractShipSystem,
                      public Voral::Core::IBattleStartReciver,
                      public Voral::Core::IBattleEndReciver {
public:
    void BattleStart(Voral::Battle::BattleSystem& /*self*/, Voral::Battle::BattleSystem& /*enemy*/) override {
    }
    void BattleEnd(Voral::Battle::BattleSystem& /*self*/, Voral::Battle::BattleSystem& /*enemy*/) override {}
};

// A fighting ship's systems: `first`, then the battle system, then the aggressor logic with the
// steering lock for the player's ship, or a quiet receiver for an enemy.
std::vector<Voral::Core::SavableSystem> FighterSystems(std::vector<Voral::Core::SavableSystem> first,
                                                       bool aggressor);

}  // namespace Tests

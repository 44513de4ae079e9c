#pragma once
#include "engine/core/Ref.h"
#include "game/specialization/SpecBehaviour.h"

namespace Voral::Units {
class StaticUnit;
}

namespace Voral::TileSpecialization {

// The turret building: its gun is a static unit that joins the crew of the first ship the
// building's raft is bolted onto, adding the gun's scores to that ship's totals. Upgrades raise
// the gun's scores.
class SpecWithStaticUnit : public SpecBehaviour {
public:
    // The gun's scores when the building is made are its base values.
    explicit SpecWithStaticUnit(Units::StaticUnit* staticInf = nullptr);

    Units::StaticUnit* StaticInf() const { return _staticInf.Get(); }

    // Once for the building's life.
    void OnRaftConnect(Core::Raft& raft) override;
    void HandleUpgradeLevel(int upgradeLevel, float multiplier) override;
    // Scores back to their base values; the gun's health and damage no higher than them.
    void ReturnToDefaultStats() override;

private:
    // The gun keeps its place on the tile, whatever size the tile is shown at while it pops in.
    void BoardGun(Core::Raft& ownRaft);

    Engine::Ref<Units::StaticUnit> _staticInf;
    bool _connectOnce = false;
    float _defaultHealty = 0.0f;
    float _defaultDamage = 0.0f;
};

}  // namespace Voral::TileSpecialization

#pragma once
#include "game/specialization/SpecBehaviour.h"

namespace Voral::TileSpecialization {

// The armoury: the ship it joins takes the armoury's boost onto its damage modifier, for good.
class WeaponarySpec : public SpecBehaviour {
public:
    static constexpr float kDefaultDamageBoost = 0.1f;

    explicit WeaponarySpec(float raftDamageBoost = kDefaultDamageBoost);

    float RaftDamageBoost() const { return _raftDamageBoost; }

    void OnRaftConnect(Core::Raft& raft) override;
    void HandleUpgradeLevel(int upgradeLevel, float multiplier) override;
    void ReturnToDefaultStats() override { _raftDamageBoost = _defaultDamageBoost; }

private:
    float _raftDamageBoost;
    float _defaultDamageBoost;
};

}  // namespace Voral::TileSpecialization

#pragma once
#include "game/specialization/SpecBehaviour.h"

namespace Voral::TileSpecialization {

// The medicine tent: the ship it joins takes the tent's boost onto its health modifier, for good.
class MedicineSpec : public SpecBehaviour {
public:
    static constexpr float kDefaultHealthBoost = 0.1f;

    explicit MedicineSpec(float raftHealthBoost = kDefaultHealthBoost);

    float RaftHealthBoost() const { return _raftHealthBoost; }

    void OnRaftConnect(Core::Raft& raft) override;
    void HandleUpgradeLevel(int upgradeLevel, float multiplier) override;
    void ReturnToDefaultStats() override { _raftHealthBoost = _defaultHealthBoost; }

private:
    float _raftHealthBoost;
    float _defaultHealthBoost;
};

}  // namespace Voral::TileSpecialization

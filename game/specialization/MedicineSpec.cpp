#include "game/specialization/MedicineSpec.h"

#include "game/core/IUpgradable.h"
#include "game/core/Ship.h"

namespace Voral::TileSpecialization {

MedicineSpec::MedicineSpec(float raftHealthBoost)
    : _raftHealthBoost(raftHealthBoost), _defaultHealthBoost(raftHealthBoost) {}

void MedicineSpec::OnRaftConnect(Core::Raft& raft) {
    SpecBehaviour::OnRaftConnect(raft);
    auto& stats = _ship->GetSystem<Core::IUpgradable>();
    stats.SetHealtyMod(stats.HealtyMod() + _raftHealthBoost);
}

// Once connected the boost is in the modifier: an upgrade then changes only the stored boost.
void MedicineSpec::HandleUpgradeLevel(int upgradeLevel, float multiplier) {
    _raftHealthBoost *= 1.0f + UpgradeFactor(upgradeLevel, multiplier);
}

}  // namespace Voral::TileSpecialization

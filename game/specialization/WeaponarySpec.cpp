#include "game/specialization/WeaponarySpec.h"

#include "game/core/IUpgradable.h"
#include "game/core/Ship.h"

namespace Voral::TileSpecialization {

WeaponarySpec::WeaponarySpec(float raftDamageBoost)
    : _raftDamageBoost(raftDamageBoost), _defaultDamageBoost(raftDamageBoost) {}

void WeaponarySpec::OnRaftConnect(Core::Raft& raft) {
    SpecBehaviour::OnRaftConnect(raft);
    auto& stats = _ship->GetSystem<Core::IUpgradable>();
    stats.SetDamageMod(stats.DamageMod() + _raftDamageBoost);
}

// Once connected the boost is in the modifier: an upgrade then changes only the stored boost.
void WeaponarySpec::HandleUpgradeLevel(int upgradeLevel, float multiplier) {
    _raftDamageBoost *= 1.0f + UpgradeFactor(upgradeLevel, multiplier);
}

}  // namespace Voral::TileSpecialization

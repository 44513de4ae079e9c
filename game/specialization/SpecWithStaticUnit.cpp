/*
 * Puts a building's gun into the crew of its ship and scales the gun's scores. The base values are
 * read from the gun at construction, upgrades multiply whatever the scores are at that moment, and
 * a reset writes the base values back. A building without a gun, or whose gun is gone, still
 * connects but has nothing to upgrade or reset.
 */
#include "game/specialization/SpecWithStaticUnit.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "game/units/StaticUnit.h"
#include "game/units/UnitSystem.h"

namespace Voral::TileSpecialization {

SpecWithStaticUnit::SpecWithStaticUnit(Units::StaticUnit* staticInf) : _staticInf(staticInf) {
    if (staticInf != nullptr) {
        _defaultHealty = staticInf->HealtyScore;
        _defaultDamage = staticInf->DamageScore;
    }
}

void SpecWithStaticUnit::OnRaftConnect(Core::Raft& raft) {
    if (_connectOnce) {
        return;
    }
    _connectOnce = true;
    SpecBehaviour::OnRaftConnect(raft);
    if (Core::Raft* ownRaft = GetComponent<Core::Raft>(); ownRaft != nullptr && _staticInf) {
        BoardGun(*ownRaft);
    }
}

void SpecWithStaticUnit::BoardGun(Core::Raft& ownRaft) {
    // The local pose is read before boarding, which may change it, and is then rebuilt from the
    // tile's position and rotation without its scale. An offset of 1 stays 1 on a tile shown at
    // half size.
    Engine::Transform& gun = _staticInf->GetTransform();
    const Engine::Vector3 offset = gun.LocalPosition();
    const Engine::Quaternion turn = gun.LocalRotation();
    const Engine::Vector3 scale = gun.LocalScale();
    _staticInf->TryConnectTo(_ship->GetSystem<Units::UnitSystem>(), ownRaft, true);
    const Engine::Transform& tile = ownRaft.GetTransform();
    gun.SetPositionAndRotation(tile.Position() + tile.Rotation() * offset, tile.Rotation() * turn);
    gun.SetLocalScale(scale);
}

void SpecWithStaticUnit::HandleUpgradeLevel(int upgradeLevel, float multiplier) {
    Units::StaticUnit* gun = _staticInf.Get();
    if (gun == nullptr) {
        return;
    }
    // Repeated upgrades compound: at level 3 and 0.25 the factor is 1.5, so a score of 10 becomes
    // 15, then 22.5.
    const float factor = 1.0f + UpgradeFactor(upgradeLevel, multiplier);
    gun->HealtyScore *= factor;
    gun->DamageScore *= factor;
}

void SpecWithStaticUnit::ReturnToDefaultStats() {
    Units::StaticUnit* gun = _staticInf.Get();
    if (gun == nullptr) {
        return;
    }
    gun->HealtyScore = _defaultHealty;
    if (gun->Healty() > _defaultHealty) {
        gun->SetHealty(_defaultHealty);
    }
    gun->DamageScore = _defaultDamage;
    gun->Damage = std::min(gun->Damage, _defaultDamage);
}

}  // namespace Voral::TileSpecialization

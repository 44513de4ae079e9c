#pragma once
#include "game/specialization/SpecBehaviour.h"

namespace Engine {
class Transform;
}

namespace Voral::TileSpecialization {

// The tower: while its ship fights, its gun is out and aimed at the enemy ship; between battles
// the gun is stowed. It has no value to upgrade.
class TowerSpec : public SpecBehaviour {
public:
    static constexpr float kDefaultAngle = 90.0f;

    explicit TowerSpec(float turnAngle = kDefaultAngle);

    // The gun; may be absent.
    Engine::Transform* _turret = nullptr;
    // How far the gun turns from straight up towards the enemy: angle * 180 / pi radians, so the
    // default turns it all the way.
    float angle;

    // Writes "!!!!" to the error log and changes nothing.
    void HandleUpgradeLevel(int upgradeLevel, float multiplier) override;
    void ReturnToDefaultStats() override {}

protected:
    void BattleStarted(Battle::BattleSystem& self, Battle::BattleSystem& enemy) override;
    // The gun is stowed once the ship's last battle is over.
    void BattleEnded(Battle::BattleSystem& self, Battle::BattleSystem& enemy) override;
};

}  // namespace Voral::TileSpecialization

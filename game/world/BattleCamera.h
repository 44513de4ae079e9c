#pragma once
#include "game/core/AbstractShipSystem.h"
#include "game/core/IBattleEndReciver.h"
#include "game/core/IBattleStartReciver.h"

namespace Voral::World {

// Tightens the framing of the ship's camera group during battles, so that the camera widens only
// as far as both ships need: every member gets a small radius when a battle starts and the usual
// one back when the ship's last battle ends. Needs the ship's CameraSystem before it.
class BattleCamera : public Core::AbstractShipSystem,
                     public Core::IBattleStartReciver,
                     public Core::IBattleEndReciver {
public:
    static constexpr float kBattleRadius = 1.0f;

    void BattleStart(Battle::BattleSystem& self, Battle::BattleSystem& enemy) override;
    void BattleEnd(Battle::BattleSystem& self, Battle::BattleSystem& enemy) override;

private:
    void SetRadius(float radius) const;
};

}  // namespace Voral::World

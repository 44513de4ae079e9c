#pragma once

namespace Voral::Battle {
class BattleSystem;
}

namespace Voral::TileSpecialization {

// A building told that a battle between its ship (`self`) and `enemy` starts or ends.
class IBattleSpecialization {
public:
    virtual ~IBattleSpecialization() = default;
    virtual void OnBattleStart(Battle::BattleSystem& self, Battle::BattleSystem& enemy) = 0;
    virtual void OnBattleEnd(Battle::BattleSystem& self, Battle::BattleSystem& enemy) = 0;
};

}  // namespace Voral::TileSpecialization

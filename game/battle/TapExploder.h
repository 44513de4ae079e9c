#pragma once
#include <optional>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "game/core/AbstractShipSystem.h"
#include "game/core/IBattleEndReciver.h"
#include "game/core/IBattleStartReciver.h"

namespace Voral::Core {
class Ship;
}
namespace Voral::Battle {
class BattleSystem;
}

// Lets the player bomb the ship being fought: while a battle runs, each press on one of the
// enemy's rafts takes one point of health from it (the enemy's armour applies) and shows an
// explosion, twice the normal size, where the press met the raft. Once the own ship has come out
// of a battle dead, bombing is over for good. It belongs to the battle module but, unlike the rest
// of it, to no namespace: vessel data names it "TapExploder, Voral.Battle".
class TapExploder : public Voral::Core::AbstractShipSystem,
                    public Voral::Core::IBattleStartReciver,
                    public Voral::Core::IBattleEndReciver {
public:
    static constexpr float kTapDamage = 1.0f;
    static constexpr float kEffectScale = 2.0f;

    // Needs to sit on a Ship.
    using BattleSystem = Voral::Battle::BattleSystem;

    void Init(Voral::Core::SystemConsumer& ship) override;
    void BattleStart(BattleSystem& self, BattleSystem& enemy) override;
    void BattleEnd(BattleSystem& self, BattleSystem& enemy) override;

    bool IsBombing() const { return _updateR.IsRunning(); }

private:
    Engine::Routine BombOnPresses();
    // Where the screen was pressed this frame, by a finger or the mouse.
    static std::optional<Engine::Vector2> PressPoint();
    void Bomb(Engine::Vector2 screenPoint);
    void StopBombing();

    bool _isBattling = false;
    bool _isAlive = true;
    bool _poolMissingLogged = false;
    Engine::Ref<BattleSystem> _enemy;
    Engine::Ref<Voral::Core::Ship> _ship;
    Engine::RoutineHandle _updateR;
};

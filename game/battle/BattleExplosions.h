#pragma once
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "game/core/AbstractShipSystem.h"
#include "game/core/IBattleEndReciver.h"
#include "game/core/IBattleStartReciver.h"

namespace Engine {
class Template;
}
namespace Voral::Core {
class Ship;
}

namespace Voral::Battle {

// Makes a fighting ship look hit: from the moment the commanders take over after its first battle
// start until its last battle ends, explosions from the scene's pool go off over random rafts of
// its own, one every 0.5 to 1.5 seconds.
class BattleExplosions : public Core::AbstractShipSystem,
                         public Core::IBattleStartReciver,
                         public Core::IBattleEndReciver {
public:
    static constexpr const char* kEffectTemplate = "Effects/Explosion";
    static constexpr float kMinInterval = 0.5f;
    static constexpr float kMaxInterval = 1.5f;
    static constexpr float kHeightAboveRaft = 1.0f;

    // Needs to sit on a Ship, and the explosion template to exist.
    void Init(Core::SystemConsumer& ship) override;
    void BattleStart(BattleSystem& self, BattleSystem& enemy) override;
    void BattleEnd(BattleSystem& self, BattleSystem& enemy) override;

    bool IsExploding() const { return _corutine.IsRunning(); }
    const Engine::Template* Fx() const { return _fx; }

private:
    Engine::Routine ExplodeWhileFighting();
    void Explode();

    Engine::RoutineHandle _corutine;
    const Engine::Template* _fx = nullptr;
    Engine::Ref<Core::Ship> _ship;
    float _time = 0.0f;
    bool _poolMissingLogged = false;
};

}  // namespace Voral::Battle

#pragma once
#include "engine/routines/Routine.h"
#include "game/core/IDisableSystem.h"

namespace Engine {
class Rigidbody;
}
namespace Voral::Core {
class MovementSystem;
class Ship;
}  // namespace Voral::Core

namespace Voral::Utility {

// Sends a beaten ship to the bottom: the hull sinks at 1 unit per second with an explosion over a
// random raft every 0.5 to 1.5 seconds, and lies frozen once it is 2.7 units down. A revived ship
// is raised again at 3 units per second and switched back on.
class SinkSystem : public Core::IDisableSystem {
public:
    static constexpr float kSunkHeight = -2.7f;
    static constexpr float kSinkSpeed = 1.0f;
    static constexpr float kRaiseSpeed = 3.0f;
    static constexpr float kMinExplosionGap = 0.5f;
    static constexpr float kMaxExplosionGap = 1.5f;
    // Explosions appear this far above their raft.
    static constexpr float kExplosionHeight = 1.0f;

    // True after Init; false while the hull lies sunk; true again once raised.
    bool IsInit() const override { return _isInit; }
    void SetIsInit(bool isInit) override { _isInit = isInit; }
    // Needs a Ship with a Rigidbody and a MovementSystem that joined before.
    void Init(Core::SystemConsumer& ship) override;

    // Freezes the hull's rotation and starts sinking.
    void DisableShip() override;
    // Starts raising the hull; when it is afloat the ship is enabled again.
    void UndrowShip();

    // The routines behind them, run on the ship's object one frame at a time. Started together,
    // both act on the hull until each ends by its own rule.
    Engine::Routine Drowing();
    Engine::Routine UnDrowing();

private:
    void Explode();

    Core::Ship* _ship = nullptr;
    Core::MovementSystem* _movement = nullptr;
    Engine::Rigidbody* _body = nullptr;
    float _time = 0.0f;
    bool _isInit = false;
    bool _poolMissingLogged = false;
};

}  // namespace Voral::Utility

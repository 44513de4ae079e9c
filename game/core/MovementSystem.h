#pragma once
#include "engine/math/Vector.h"
#include "game/core/AbstractShipSystem.h"
#include "game/core/IUpdateableSystem.h"

namespace Engine {
class Rigidbody;
}

namespace Voral::Core {

// Turns a steering direction and a speed into the ship body's velocity every physics step, keeps
// the ship inside the square play area and obeys the game-wide movement lock.
class MovementSystem : public AbstractShipSystem, public IUpdateableSystem {
public:
    // While true no ship's movement writes a velocity. True when the program starts.
    static inline bool GlobalLock = true;
    // Half the side of the square play area around the world origin; set when a stage starts.
    static inline float AreaSize = 0.0f;

    // Steering input: x right, z forward. Longer than 1 is used as length 1.
    Engine::Vector3 Direction() const { return _direction; }
    void SetDirection(Engine::Vector3 direction) { _direction = direction; }
    // World units per second at full steering; 5 after Init.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    // This ship's movement is on.
    bool Enable() const { return _enable; }
    void SetEnable(bool enable) { _enable = enable; }

    Engine::Vector3 WorldPosition() const;
    // Writes the body's velocity directly, bypassing Direction and Speed.
    void SetVelocity(Engine::Vector3 velocity);

    // Needs a Rigidbody on the ship object. Leaves IsInit alone.
    void Init(SystemConsumer& ship) override;
    // Locked or off: the body keeps its velocity. Outside the area: Direction points back to the
    // origin. Then velocity = Direction (at most length 1) times Speed.
    void SystemUpdateAction() override;

private:
    Engine::Rigidbody* _body = nullptr;
    Engine::Vector3 _direction{0.0f};
    float _speed = 0.0f;
    bool _enable = false;
};

}  // namespace Voral::Core

#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Joystick;
}

namespace Voral::Core {

class MovementSystem;

// Steers the player's ship with the on-screen joystick: every frame the ship's Direction is the
// stick's (x, 0, y), with no dead zone or scaling of its own. On the ship's object.
class JoystickToShip : public Engine::Component {
public:
    // The stick to read. Without one, the first frame takes the joystick found in the scene.
    void SetJoystick(Engine::Joystick* joystick);

    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::Joystick> _joystick;
    MovementSystem* _movement = nullptr;
};

}  // namespace Voral::Core

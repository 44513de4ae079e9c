/*
 * Copies the stick's direction into the ship's movement system each frame. Start resolves both
 * ends once and Update only passes the value across; the velocity is written later, in the
 * movement system's own step.
 */
#include "game/core/JoystickToShip.h"

#include <stdexcept>

#include "engine/input/Joystick.h"
#include "engine/scene/GameObject.h"
#include "game/core/MovementSystem.h"
#include "game/core/Ship.h"

namespace Voral::Core {

void JoystickToShip::SetJoystick(Engine::Joystick* joystick) {
    _joystick = joystick;
}

void JoystickToShip::Start() {
    const Ship* ship = GetComponent<Ship>();
    if (ship == nullptr) {
        throw std::logic_error("JoystickToShip needs a Ship on its object");
    }
    _movement = &ship->GetSystem<MovementSystem>();
    // A stick handed over before the first frame wins over the scene search.
    if (!_joystick) {
        _joystick = Engine::GameObject::FindObjectOfType<Engine::Joystick>();
    }
}

void JoystickToShip::Update() {
    const Engine::Joystick* joystick = _joystick.Get();
    // Without a stick the last direction stays in force, since nothing here resets it.
    if (_movement == nullptr || joystick == nullptr) {
        return;
    }
    const Engine::Vector2 direction = joystick->Direction();
    _movement->SetDirection({direction.x, 0.0f, direction.y});
}

}  // namespace Voral::Core

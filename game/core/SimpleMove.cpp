/*
 * Looks up the MovementSystem once, on Start, and from then on writes the input axes into it every
 * frame. Until Start has run, Update does nothing.
 */
#include "game/core/SimpleMove.h"

#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "game/core/MovementSystem.h"
#include "game/core/Ship.h"

namespace Voral::Core::Utility {

void SimpleMove::Start() {
    const Ship* ship = GetComponent<Ship>();
    if (ship == nullptr) {
        throw std::logic_error("SimpleMove needs a Ship on its object");
    }
    // GetSystem throws when the ship has no MovementSystem, so that system must have joined before
    // this Start.
    _movement = &ship->GetSystem<MovementSystem>();
}

void SimpleMove::Update() {
    if (_movement == nullptr) {
        return;
    }
    _movement->SetDirection({Engine::Input::GetAxis("Horizontal"), 0.0f, Engine::Input::GetAxis("Vertical")});
}

}  // namespace Voral::Core::Utility

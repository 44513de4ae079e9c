#include "game/balance/GenericAI.h"

#include <stdexcept>

#include "engine/math/Random.h"
#include "engine/routines/Wait.h"
#include "game/core/MovementSystem.h"
#include "game/core/Ship.h"

namespace Voral::AI {

void GenericAI::Start() {
    auto* ship = GetComponent<Core::Ship>();
    if (ship == nullptr) {
        throw std::logic_error("GenericAI needs a Ship on its object");
    }
    _movement = &ship->GetSystem<Core::MovementSystem>();
    StartRoutine(Roam());
}

Engine::Routine GenericAI::Roam() {
    for (;;) {
        // A point inside the unit circle: the heading's length is the share of top speed.
        const Engine::Vector2 pick = Engine::Random::InsideUnitCircle();
        _movement->SetDirection(Engine::Vector3(pick.x, 0.0f, pick.y));
        co_await Engine::WaitForSeconds{kHeadingSeconds};
    }
}

}  // namespace Voral::AI

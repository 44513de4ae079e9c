#pragma once
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace Voral::Core {
class MovementSystem;
}

namespace Voral::AI {

// Roams an enemy ship: every two seconds a new random heading for the movement system of the Ship
// on the same object, which still decides whether the ship may move.
class GenericAI : public Engine::Component {
public:
    static constexpr float kHeadingSeconds = 2.0f;

    void Start() override;

private:
    Engine::Routine Roam();

    Core::MovementSystem* _movement = nullptr;
};

}  // namespace Voral::AI

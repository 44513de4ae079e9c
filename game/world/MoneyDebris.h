#pragma once
#include "engine/events/Event.h"
#include "game/world/Deactivator.h"

namespace Voral::World {

// A money chest: pays `count` soft currency to the player (times the HUD's money boost) once.
class MoneyDebris : public Deactivator {
public:
    int count = 0;
    Engine::Event<> _onDeactivate;

    void Deactivate() override;
};

}  // namespace Voral::World

#pragma once
#include "engine/events/Event.h"
#include "game/world/Deactivator.h"

namespace Voral::World {

// A gem chest on the sea: pays `count` crystals, the base's building resource, once.
class GemDebris : public Deactivator {
public:
    int count = 0;
    Engine::Event<> _onDeactivate;

    void Deactivate() override;
};

}  // namespace Voral::World

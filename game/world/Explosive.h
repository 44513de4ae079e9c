#pragma once
#include "game/world/Deactivator.h"

namespace Voral::World {

// An explosive barrel: a pick-up that shakes the phone as it goes off.
class Explosive : public Deactivator {
public:
    void Deactivate() override;
};

}  // namespace Voral::World

#pragma once
#include "engine/scene/Component.h"

namespace Voral::Units {

// Gives the Ship on the same object a UnitSystem when the object is created, unless it has one.
class UnitSystemToShip : public Engine::Component {
public:
    void Awake() override;
};

}  // namespace Voral::Units

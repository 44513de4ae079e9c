#pragma once
#include "engine/scene/Component.h"

namespace Voral::UI {

// A hint that goes away for good at the player's first press.
class LoopObj : public Engine::Component {
public:
    void Update() override;
};

}  // namespace Voral::UI

#pragma once
#include "engine/scene/Component.h"

namespace Voral::UI {

// A button's haptic tick, silent while the player has vibration off.
class VibrationUI : public Engine::Component {
public:
    void OnVibration();
};

}  // namespace Voral::UI

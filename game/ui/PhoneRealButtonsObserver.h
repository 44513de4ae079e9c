#pragma once
#include "engine/scene/Component.h"

namespace Voral::UI {

// The phone's hardware keys: Home, Back (Escape) and Menu quit the game; the other keys are only
// logged.
class PhoneRealButtonsObserver : public Engine::Component {
public:
    void Update() override;

private:
    static void LogPressedKeys();
};

}  // namespace Voral::UI

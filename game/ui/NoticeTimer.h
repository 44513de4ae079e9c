#pragma once
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace Voral::UI {

// A notice that goes again by itself: each time its object is shown, it hides it after `seconds`
// of game time (the boss's arrival, which would otherwise stay over the whole fight).
class NoticeTimer : public Engine::Component {
public:
    float seconds = 3.0f;

    void OnEnable() override;

private:
    Engine::Routine HideLater();
};

}  // namespace Voral::UI

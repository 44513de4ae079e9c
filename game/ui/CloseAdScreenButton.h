#pragma once
#include "engine/scene/Component.h"

namespace Voral::UI {

// The close button of an advertisement screen; the SDK closes its own screens, so it does nothing.
class CloseAdScreenButton : public Engine::Component {
public:
    void CloseAd() {}
};

}  // namespace Voral::UI

#pragma once
#include "engine/scene/Component.h"

namespace Kestrow {

// The won stage's panels: an interstitial each time they are shown.
class WinsPanels : public Engine::Component {
public:
    void OnEnable() override;
};

}  // namespace Kestrow

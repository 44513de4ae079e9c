#pragma once
#include "engine/scene/Component.h"

namespace Voral::Ads {

// Asks the SDK bridge for an interstitial each time it is enabled; the bridge applies its own
// switches and cooldown.
class AdInter final : public Engine::Component {
public:
    void OnEnable() override;
};

}  // namespace Voral::Ads

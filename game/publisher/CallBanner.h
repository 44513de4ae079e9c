#pragma once
#include "engine/scene/Component.h"

namespace Orix {

// Reloads the banner through the SDK bridge every `time` seconds.
class CallBanner final : public Engine::Component {
public:
    float time = 75.0f;
    float current = 0.0f;

    void Start() override;
    void Update() override;

    // An interstitial at the empty position.
    void showAd();
    void showVivoIconAd() {}
    void closeanner() {}
};

}  // namespace Orix

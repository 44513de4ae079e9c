#pragma once
#include "engine/scene/Component.h"

namespace Kestrow {

// A screen that asks for an interstitial each time it is shown.
class Fight : public Engine::Component {
public:
    void OnEnable() override;
};

}  // namespace Kestrow

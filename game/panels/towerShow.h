#pragma once
#include "engine/scene/Component.h"

namespace Kestrow {

// The tower screen: an interstitial each time it is shown.
class towerShow : public Engine::Component {
public:
    void OnEnable() override;
};

}  // namespace Kestrow

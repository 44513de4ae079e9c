#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace Voral::Ads {

// Holds the scene's advertisement button; its status never changes.
class ADSButtonStatus final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> ADSButton;

    void SetStatus() {}
};

}  // namespace Voral::Ads

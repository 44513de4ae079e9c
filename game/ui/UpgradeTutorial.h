#pragma once
#include "engine/scene/Component.h"

namespace Voral::UI {

// The upgrade hint of the very first level: gone from the second level on.
class UpgradeTutorial : public Engine::Component {
public:
    void Start() override;
};

}  // namespace Voral::UI

#pragma once
#include "engine/scene/Component.h"

namespace Orix {

// The start-up scene's age button: opens the age notice.
class AgeButton : public Engine::Component {
public:
    void OnClick();
};

}  // namespace Orix

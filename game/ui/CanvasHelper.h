#pragma once
#include "engine/scene/Component.h"

namespace Voral::UI {

// Fits the rectangle on its object to the screen's safe area, clear of notches and rounded
// corners.
class CanvasHelper : public Engine::Component {
public:
    void Awake() override;
};

}  // namespace Voral::UI

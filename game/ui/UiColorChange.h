#pragma once
#include "engine/render/Color.h"
#include "engine/scene/Component.h"

namespace Voral::UI {

// A two-colour image: the image on its object takes `enabled` or `disabled`.
class UiColorChange : public Engine::Component {
public:
    Engine::Color enabled = Engine::Color::White();
    Engine::Color disabled = Engine::Color(0.5f, 0.5f, 0.5f, 1.0f);

    void ChangeColor(bool on);
};

}  // namespace Voral::UI

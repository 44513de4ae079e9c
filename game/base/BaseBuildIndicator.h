#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

// The start screen's way into the base: a marker on the base button while the player has the
// crystals to build with, and the button itself, which opens for good the first time they do.
class BaseBuildIndicator : public Engine::Component {
public:
    static constexpr const char* kOpenKey = "IsBaseOpen";

    int MinRes = 0;
    Engine::Ref<Engine::GameObject> Indicator;
    Engine::Ref<Engine::Button> BaseButton;

    void OnEnable() override;
};

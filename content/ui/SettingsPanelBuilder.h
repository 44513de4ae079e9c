#pragma once
#include "engine/core/Ref.h"

namespace Engine {
class Button;
class GameObject;
class Toggle;
}  // namespace Engine
namespace Voral::UI {
class InGameUI;
}

namespace Tilefleet::Content {

// The settings panel over the HUD: the "Sound", "Vibro" and "Water" switches, the no-ads button,
// the two terms pages and the close button, all bound to the HUD. Hidden until opened.
class SettingsPanelBuilder {
public:
    struct Layout {
        Engine::Ref<Engine::GameObject> panel;
        Engine::Ref<Engine::Toggle> sound;
        Engine::Ref<Engine::Toggle> vibro;
        Engine::Ref<Engine::Toggle> water;
        Engine::Ref<Engine::Button> noAds;
        Engine::Ref<Engine::Button> close;
    };

    SettingsPanelBuilder() = delete;

    // Puts the panel on `canvas` and its references on `hud`, which must not have woken yet.
    static Layout Build(Engine::GameObject& canvas, Voral::UI::InGameUI& hud);
};

}  // namespace Tilefleet::Content

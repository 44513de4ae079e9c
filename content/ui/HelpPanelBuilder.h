#pragma once
#include "engine/core/Ref.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine
namespace Kestrow {
class fightPanel;
}

namespace Tilefleet::Content {

// The help panel of play over the whole screen, hidden: the offer of two rafts and two swimmers
// for a rewarded video, and "no thanks" ("CloseButton"). The caller gives it the generator and
// the player.
class HelpPanelBuilder {
public:
    struct Layout {
        Engine::Ref<Engine::GameObject> panel;
        Engine::Ref<Kestrow::fightPanel> help;
        Engine::Ref<Engine::Button> take;
        Engine::Ref<Engine::Button> close;
    };

    // Its "no thanks" button, under the panel.
    static constexpr const char* kClosePath = "CloseButton";

    HelpPanelBuilder() = delete;
    static Layout Build(Engine::GameObject& canvas);
};

}  // namespace Tilefleet::Content

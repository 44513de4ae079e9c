#pragma once
#include "engine/core/Ref.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine
namespace Kestrow {
class GetzuanshiPanel;
}

namespace Tilefleet::Content {

struct RewardsDef;

// The gift panel over the whole screen, hidden: the balances, the gift (money for type 1,
// crystals for type 2) with the video button that takes it, and "no thanks" ("CloseButton").
class GiftPanelBuilder {
public:
    struct Layout {
        Engine::Ref<Engine::GameObject> panel;
        Engine::Ref<Kestrow::GetzuanshiPanel> gift;
        Engine::Ref<Engine::Button> take;
        Engine::Ref<Engine::Button> close;
    };

    GiftPanelBuilder() = delete;
    static Layout Build(Engine::GameObject& canvas, const RewardsDef& def, int type);
};

}  // namespace Tilefleet::Content

#pragma once
#include "engine/core/Ref.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine
namespace Kestrow {
class GetRamMoney;
}

namespace Tilefleet::Content {

struct RewardsDef;

// The money wheel over the whole screen, hidden: a fan of four coloured sectors, each with its
// multiplier, the swinging pointer, the video button that buys the spin, "no thanks", and the
// result with its OK button.
class MoneyWheelBuilder {
public:
    struct Layout {
        Engine::Ref<Engine::GameObject> panel;
        Engine::Ref<Kestrow::GetRamMoney> wheel;
        Engine::Ref<Engine::Button> spin;
        Engine::Ref<Engine::Button> no;
        Engine::Ref<Engine::Button> ok;
    };

    MoneyWheelBuilder() = delete;
    static Layout Build(Engine::GameObject& canvas, const RewardsDef& def);
};

}  // namespace Tilefleet::Content

#pragma once
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine
namespace Kestrow {
class DayLineReward;
class DayReward;
}  // namespace Kestrow
namespace Tilefleet::Content {

struct RewardsDef;

// The daily panel of the five-day login line, over the whole screen: the money and crystal
// balances, a card for each day with what it pays, its claim button and its video button, the
// countdown to the next claim and a close button ("CloseButton"). Made `shown`, it keeps itself up
// only while a claim is free and it was not shown before in this run; made hidden, it waits for a
// control to open it.
class DayRewardBuilder {
public:
    struct Layout {
        Engine::Ref<Engine::GameObject> panel;
        Engine::Ref<Kestrow::DayReward> reward;
        std::vector<Engine::Ref<Kestrow::DayLineReward>> days;
        Engine::Ref<Engine::Button> close;
    };

    DayRewardBuilder() = delete;
    static Layout Build(Engine::GameObject& canvas, const RewardsDef& def, bool shown);
};

}  // namespace Tilefleet::Content

#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

// A made-up player's name, "Player" and four digits, drawn anew each time it is shown: the base's
// opponent in its fight.
class RandomName : public Engine::Component {
public:
    static constexpr int kLowest = 1000;
    static constexpr int kHighest = 9999;

    Engine::Ref<Engine::Text> _nameText;

    void OnEnable() override;
};

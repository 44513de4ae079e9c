#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

// Shows how many units the bar still needs before the next fight, as "+N".
class CountForEndLevel : public Engine::Component {
public:
    static inline Engine::Ref<CountForEndLevel> Instance;

    Engine::Ref<Engine::Text> _countText;

    void OnEnable() override;
    void UpdateUnitCount();
};

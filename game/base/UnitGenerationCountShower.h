#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

// Shows the camps' production per minute as "+N".
class UnitGenerationCountShower : public Engine::Component {
public:
    static inline Engine::Ref<UnitGenerationCountShower> Instance;

    Engine::Ref<Engine::Text> _countText;

    void Awake() override;
    void Start() override { UpdateBuildRes(); }
    void UpdateBuildRes();
};

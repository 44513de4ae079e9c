#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
class LineRenderer;
class Material;
}  // namespace Engine

// The merge hint: a hand that slides from one building onto its twin along a scrolling line.
class BaseBuildTutorialMerge : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> hand;
    Engine::Ref<Engine::GameObject> target;
    Engine::Ref<Engine::LineRenderer> _LineRenderer;
    std::shared_ptr<Engine::Material> linemat;
    float t = 0.0f;

    void Start() override;
    void Update() override;
};

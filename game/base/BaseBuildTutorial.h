#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
class Image;
class Transform;
}  // namespace Engine

// One step of the base's tutorial: the screen darkens, an arrow bobs over what to tap, and a tap
// anywhere ends the step and shows the next one. A step done in an earlier visit hides at once.
class BaseBuildTutorial : public Engine::Component {
public:
    // The step that ends through DropUpgradeTutorial, not on a tap.
    static constexpr int kActionStep = 5;
    static constexpr float kDarkenSeconds = 2.0f;

    static std::string KeyOf(int stage) { return "BaseBuildTutorial" + std::to_string(stage); }

    Engine::Ref<Engine::GameObject> NextStage;
    int stage = 0;
    Engine::Ref<Engine::Image> blackbg;
    Engine::Transform* arrow = nullptr;
    float t = 0.0f;
    float deltay = 20.0f;
    float y = 0.0f;
    Engine::Color a{0.0f, 0.0f, 0.0f, 1.0f};

    void Start() override;
    void Update() override;
    void DropUpgradeTutorial();

private:
    void Finish();
};

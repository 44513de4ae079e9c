#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace Kestrow {

// The base scene's crystal offers: when the crystals run short, a paid button gives way to its
// rewarded-video twin. The first pair switches below `FirstLimit` crystals, the other two at
// `OtherLimit` or fewer. Looked at when the offers open and again when they close.
class BaseBuildAd : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> button;
    Engine::Ref<Engine::Button> adButton;
    Engine::Ref<Engine::GameObject> button2;
    Engine::Ref<Engine::Button> adButton2;
    Engine::Ref<Engine::GameObject> button3;
    Engine::Ref<Engine::Button> adButton3;
    // data/rewards.json
    int FirstLimit = 50;
    int OtherLimit = 9;

    void OnEnable() override { Check(); }
    void OnDisable() override { Check(); }

private:
    void Check() const;
};

}  // namespace Kestrow

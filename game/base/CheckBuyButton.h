#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
}

// A price's two buttons: pay with crystals while the balance covers it, else watch a video.
class CheckBuyButton : public Engine::Component {
public:
    int _cost = 0;
    Engine::Ref<Engine::GameObject> buyButton;
    Engine::Ref<Engine::GameObject> AdButton;

    void OnEnable() override;
};

#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

// Switches another component on and off: the selection outline of a tile.
class StateButton : public Engine::Component {
public:
    Engine::Ref<Engine::Component> _component;

    void OutlineChanger();
    void OutlineChangerForce(bool state);
};

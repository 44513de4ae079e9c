#pragma once
#include "engine/events/Event.h"
#include "engine/input/IWorldPointerHandler.h"
#include "engine/scene/Component.h"

// A tappable tile or empty-tile button of the base: a press released on it is a tap, unless the
// camera is being swiped, the base takes no input, or the button is switched off.
class BaseButton : public Engine::Component, public Engine::IWorldPointerHandler {
public:
    Engine::Event<> OnClick;
    Engine::Event<BaseButton*> OnClickWithButton;

    void OnWorldPointerUp(const Engine::WorldPointerEvent& event) override;
    // The tap itself, as a release over the button delivers it.
    void Tap();
};

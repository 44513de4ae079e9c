#pragma once
#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// A button: a click on it (or Press()) runs the OnClick listeners, while it is interactable.
// Raising OnClick directly runs them whatever the button's state.
class Button : public Selectable {
public:
    Event<> OnClick;

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace Engine

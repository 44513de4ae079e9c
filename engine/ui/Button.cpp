/*
 * Turns a click into a raise of OnClick, running its listeners.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::OnPointerClick(const PointerEvent&) {
    OnClick.Raise();
}

}  // namespace Engine

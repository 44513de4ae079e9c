/*
 * Answers whether a widget can be pressed and where it lies on screen, and lets code press it
 * through the same handlers a pointer uses.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

bool Selectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::InteractableFor(GetGameObject());
}

Rectangle Selectable::ScreenRect() const {
    const auto* rect = GetComponent<RectTransform>();
    return rect == nullptr ? Rectangle{} : rect->ScreenRect();
}

bool Selectable::Press() {
    if (!IsInteractable()) {
        return false;
    }
    const Vector2 center = ScreenRect().Center();
    const PointerEvent press{-1, center, Vector2(0.0f), center};
    // Interactability was checked once above, so up and click still follow if the down handler
    // disables the widget.
    OnPointerDown(press);
    OnPointerUp(press);
    OnPointerClick(press);
    return true;
}

}  // namespace Engine

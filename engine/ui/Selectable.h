#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Rectangle.h"

namespace Engine {

class RectTransform;

// Base of the widgets the player presses. The event system hands a press to the nearest selectable
// on or above the widget hit; a selectable that is not interactable swallows it. Subclasses react
// through the pointer handlers: down, drag, up, and click (released over the same widget).
class Selectable : public Component {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Interactable, enabled, active in the hierarchy, and no canvas group above forbids it.
    bool IsInteractable() const;

    // What a press and release in the middle of the widget would do; false (and nothing happens)
    // when the widget is not interactable.
    bool Press();

    // The widget's rectangle on the screen (empty without a RectTransform).
    Rectangle ScreenRect() const;

    // Whether the widget follows a dragging pointer (a slider, a scroll view). A press on one that
    // does not is handed to the nearest one above it once the pointer moves away.
    virtual bool TakesDrag() const { return false; }

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

private:
    bool _interactable = true;
};

}  // namespace Engine

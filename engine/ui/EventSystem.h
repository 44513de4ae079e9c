#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// Routes presses on the screen to widgets. A press lands on the topmost widget under it: canvases
// in sorting order, and within a canvas in hierarchy order, later drawn over earlier. Widgets are
// objects with a RectTransform and an enabled Graphic that is a raycast target, or an enabled
// Selectable; subtrees of canvas groups that do not block raycasts are skipped. The press goes to
// the nearest Selectable on that widget or above it, and only if it is interactable: a widget that
// cannot take it still stops it from reaching what lies below.
// Each frame (in Update) the event system feeds this frame's touches, or the mouse when no finger
// is down, through the pointer handlers: down on the widget hit, drag while held, up on release,
// and click when released over the same widget. A press inside something that takes drags (a scroll
// view) on a widget that does not (a button) goes to both; once the pointer has moved more than
// kDragThreshold pixels the widget's press is called off (no click) and the drag goes on alone.
class EventSystem : public Component {
public:
    static constexpr float kDragThreshold = 10.0f;

    ~EventSystem() override;

    // The most recently enabled event system, or null.
    static EventSystem* Current();

    // The widgets under a screen point, topmost first.
    static std::vector<GameObject*> RaycastAll(Vector2 screenPoint);
    static GameObject* RaycastTopmost(Vector2 screenPoint);
    // The selectable that would take a press at the point, or null (nothing there, or the widget
    // hit cannot take it).
    static Selectable* ReceiverAt(Vector2 screenPoint);
    // A whole press and release at the point, at once; returns the widget that took it, or null.
    static Selectable* Click(Vector2 screenPoint);
    // Whether the mouse or any finger is over a widget.
    static bool IsPointerOverGameObject();

    // Pointer handling as the frame does it; pointer ids are finger ids, -1 for the mouse.
    void PointerDown(int pointerId, Vector2 position);
    void PointerMove(int pointerId, Vector2 position);
    void PointerUp(int pointerId, Vector2 position, bool canceled = false);

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Pointer {
        int id;
        Ref<Selectable> target;
        // What takes the drag over from `target`, until it does.
        Ref<Selectable> dragger;
        Vector2 pressPosition;
        Vector2 position;
    };

    Pointer* FindPointer(int id);
    void ReleaseAll();
    void FeedMouse();
    void Unlist();

    std::vector<Pointer> _pointers;
    Vector2 _lastMouse{0.0f};
};

}  // namespace Engine

#pragma once
#include <functional>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rectangle.h"

namespace Engine {

// The layout rectangle of a widget inside its parent's rectangle (the parent widget's, or the
// canvas's). Anchors (fractions of the parent's rectangle) fix the reference corners; the size is
// the anchors' span plus `SizeDelta`; the pivot (a fraction of the own rectangle) is the point
// placed at `AnchoredPosition` from the anchors' reference point. Units are canvas units.
// Position and scale live in the object's Transform: its local position is the pivot's place in
// the parent's rectangle frame (origin at the parent's pivot), and under a canvas its world
// position is the pivot in screen pixels. Changing anchors, pivot or size keeps the anchored
// positions of the widget and of everything below it, so widgets anchored to an edge stay there.
class RectTransform : public Component {
public:
    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector3 LocalScale() const;
    void SetLocalScale(Vector3 scale);

    // The own rectangle in own units, relative to the pivot. A canvas's object reports the canvas.
    Rectangle LocalRect() const;
    Vector2 Size() const { return LocalRect().Size(); }
    // Sets SizeDelta so that the size along an axis (0: x, 1: y) becomes `size`.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // The rectangle's bounds on the screen, in pixels.
    Rectangle ScreenRect() const;
    bool ContainsScreenPoint(Vector2 point) const { return ScreenRect().Contains(point); }

    // Runs `change` and gives every widget below `root` (and `root` itself when `includeRoot`) the
    // anchored position it had before.
    static void KeepAnchoredPositions(GameObject& root, bool includeRoot,
                                      const std::function<void()>& change);

private:
    // The parent's rectangle in the parent's units; empty when the parent is no widget or canvas.
    Rectangle ParentRect() const;
    Vector2 AnchorReference(const Rectangle& parent) const;
    template <class Change>
    void ChangeLayout(Change change);

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
};

}  // namespace Engine

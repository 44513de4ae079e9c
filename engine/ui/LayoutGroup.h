#pragma once
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/Text.h"

namespace Engine {

class RectTransform;

// Places the active child widgets of its object inside its rectangle less the padding, every frame
// (in LateUpdate) or at once through Rebuild. The children are anchored to the group's top-left
// corner; a placement writes only what changed, so a laid-out group costs no allocations. A
// ContentSizeFitter on the same object sizes the group first, from PreferredSize.
class LayoutGroup : public Component {
public:
    const RectOffset& Padding() const { return _padding; }
    void SetPadding(RectOffset padding) { _padding = padding; }
    // Where the children's block sits in the free space.
    TextAnchor ChildAlignment() const { return _alignment; }
    void SetChildAlignment(TextAnchor alignment) { _alignment = alignment; }

    // The size the group would need to hold its children, padding included.
    virtual Vector2 PreferredSize() const = 0;
    void Rebuild();
    void LateUpdate() override;

protected:
    // Places the children within the inner rectangle of this size.
    virtual void Arrange(Vector2 inner) = 0;

    // The number of children that take part, and the i-th of them (null for the others).
    int ChildSlots() const;
    RectTransform* Slot(int index) const;
    // The fractions (0 left or top, 1 right or bottom) at which the alignment puts the block.
    Vector2 AlignmentFraction() const;
    // Puts a child's top-left corner at (left, top) from the group's top-left corner, y down,
    // giving it `size` when `resize`.
    static void Place(RectTransform& child, Vector2 topLeft, Vector2 size, bool resize);

private:
    RectOffset _padding;
    TextAnchor _alignment = TextAnchor::UpperLeft;
};

}  // namespace Engine

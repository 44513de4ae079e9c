/*
 * Resizes a widget to its content along the axes set to PreferredSize. The wanted size comes from
 * an enabled layout group on the same object or, failing that, from the box measured around the
 * active children.
 */
#include "engine/ui/ContentSizeFitter.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// The box around the active children's rectangles, in the parent's own units.
Vector2 ChildrenExtent(const GameObject& parent) {
    // With no child to measure, the extent stays zero, and a fitted axis shrinks to 0.
    bool any = false;
    Vector2 low(0.0f);
    Vector2 high(0.0f);
    for (int i = 0; i < parent.ChildCount(); ++i) {
        const GameObject& child = parent.GetChild(i);
        const RectTransform* rect = child.GetComponent<RectTransform>();
        if (!child.ActiveSelf() || rect == nullptr) {
            continue;
        }
        const Rectangle local = rect->LocalRect();
        const Vector2 at(child.GetTransform().LocalPosition());
        const Vector2 scale(child.GetTransform().LocalScale());
        // A child at x 50 with local edges -10 and 10 and scale 2 spans 30 to 70. Rotation is not
        // taken into account.
        const Vector2 min = at + local.Min() * scale;
        const Vector2 max = at + local.Max() * scale;
        // The first child sets the box outright; merging it with the initial zeros would stretch
        // the box to the parent's origin.
        low = any ? glm::min(low, min) : min;
        high = any ? glm::max(high, max) : max;
        any = true;
    }
    return high - low;
}

}  // namespace

Vector2 ContentSizeFitter::PreferredSize() const {
    if (const LayoutGroup* group = GetComponent<LayoutGroup>(); group != nullptr && group->Enabled()) {
        return group->PreferredSize();
    }
    return ChildrenExtent(GetGameObject());
}

void ContentSizeFitter::Fit() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (rect == nullptr) {
        return;
    }
    // Measured once, before either axis is written, so that resizing the width cannot alter the
    // height wanted in this pass.
    const Vector2 wanted = PreferredSize();
    const Vector2 size = rect->Size();
    const FitMode modes[] = {_horizontal, _vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (modes[axis] == FitMode::PreferredSize && std::abs(size[axis] - wanted[axis]) > 1e-4f) {
            rect->SetSizeWithCurrentAnchors(axis, wanted[axis]);
        }
    }
}

void ContentSizeFitter::LateUpdate() {
    // A layout group on the object fits it first, then places the children in the new size.
    if (const LayoutGroup* group = GetComponent<LayoutGroup>(); group == nullptr || !group->Enabled()) {
        Fit();
    }
}

}  // namespace Engine

/*
 * Works out the inner size on each LateUpdate and hands it to the subclass's Arrange, for which
 * Slot, AlignmentFraction and Place are the tools.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void LayoutGroup::LateUpdate() {
    Rebuild();
}

void LayoutGroup::Rebuild() {
    // Fits before the size is read below; otherwise the children would be arranged in the old
    // size.
    if (ContentSizeFitter* fitter = GetComponent<ContentSizeFitter>();
        fitter != nullptr && fitter->Enabled()) {
        fitter->Fit();
    }
    const RectTransform* rect = GetComponent<RectTransform>();
    if (rect == nullptr) {
        return;
    }
    const Vector2 size = rect->Size();
    Arrange({size.x - _padding.Horizontal(), size.y - _padding.Vertical()});
}

int LayoutGroup::ChildSlots() const {
    // Counts inactive children too, so loops over the slots must skip null ones.
    return GetGameObject().ChildCount();
}

RectTransform* LayoutGroup::Slot(int index) const {
    GameObject& child = GetGameObject().GetChild(index);
    return child.ActiveSelf() ? child.GetComponent<RectTransform>() : nullptr;
}

Vector2 LayoutGroup::AlignmentFraction() const {
    // Value 5, middle right, gives 5 % 3 * 0.5 = 1 across and 5 / 3 * 0.5 = 0.5 down.
    const int value = static_cast<int>(_alignment);
    // TextAnchor runs upper, middle, lower rows of left, centre, right.
    return {static_cast<float>(value % 3) * 0.5f, static_cast<float>(value / 3) * 0.5f};
}

void LayoutGroup::Place(RectTransform& child, Vector2 topLeft, Vector2 size, bool resize) {
    const Vector2 corner(0.0f, 1.0f);
    if (child.AnchorMin() != corner || child.AnchorMax() != corner) {
        child.SetAnchors(corner, corner);
    }
    if (resize && child.SizeDelta() != size) {
        child.SetSizeDelta(size);
    }
    const Vector2 own = child.Size();
    const Vector2 pivot = child.Pivot();
    // `topLeft` runs down and the anchored position up, hence the minus: (10, 20) with size 100 by
    // 40 and pivot (0.5, 0.5) gives (60, -40).
    const Vector2 position(topLeft.x + pivot.x * own.x, -(topLeft.y + (1.0f - pivot.y) * own.y));
    if (child.AnchoredPosition() != position) {
        child.SetAnchoredPosition(position);
    }
}

}  // namespace Engine

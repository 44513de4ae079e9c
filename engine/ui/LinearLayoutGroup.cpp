/*
 * Sums the child sizes along the line, takes the largest across it, and places the children one
 * after another from an aligned start. The axis indexes the vectors, so rows and columns share the
 * code.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace Engine {

Vector2 LinearLayoutGroup::PreferredSize() const {
    const int along = _axis;
    const int across = 1 - _axis;
    Vector2 size(0.0f);
    int placed = 0;
    for (int i = 0; i < ChildSlots(); ++i) {
        if (const RectTransform* child = Slot(i)) {
            const Vector2 own = child->Size();
            size[along] += own[along];
            size[across] = std::max(size[across], own[across]);
            ++placed;
        }
    }
    // Gaps lie only between placed children: three make two gaps, and none makes zero rather than
    // -1.
    size[along] += _spacing * static_cast<float>(std::max(0, placed - 1));
    return size + Vector2(Padding().Horizontal(), Padding().Vertical());
}

void LinearLayoutGroup::Arrange(Vector2 inner) {
    const int along = _axis;
    const int across = 1 - _axis;
    const Vector2 fraction = AlignmentFraction();
    const Vector2 needed = PreferredSize() - Vector2(Padding().Horizontal(), Padding().Vertical());
    // With inner 400, needed 320 and centre alignment the line starts at 80 * 0.5 = 40; an
    // overflowing centred line starts before the padding edge.
    float cursor = (inner[along] - needed[along]) * fraction[along];
    for (int i = 0; i < ChildSlots(); ++i) {
        RectTransform* child = Slot(i);
        if (child == nullptr) {
            continue;
        }
        Vector2 size = child->Size();
        if (_stretchAcross) {
            size[across] = inner[across];
        }
        Vector2 topLeft(Padding().left, Padding().top);
        topLeft[along] += cursor;
        topLeft[across] += (inner[across] - size[across]) * fraction[across];
        Place(*child, topLeft, size, _stretchAcross);
        cursor += size[along] + _spacing;
    }
}

}  // namespace Engine

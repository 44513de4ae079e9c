/*
 * Lays children out in equal cells. The column count follows from the inner width or the fixed
 * constraint, the row count from the columns and the number of occupied slots, and BlockSize turns
 * both into the size that PreferredSize reports and Arrange aligns. Slots that yield null are
 * skipped throughout, so counting and placing must agree on them.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Engine {

void GridLayoutGroup::SetConstraintCount(int count) {
    _constraintCount = std::max(1, count);
}

int GridLayoutGroup::PlacedCount() const {
    int placed = 0;
    for (int i = 0; i < ChildSlots(); ++i) {
        placed += Slot(i) != nullptr ? 1 : 0;
    }
    return placed;
}

int GridLayoutGroup::ColumnsFor(float innerWidth) const {
    int columns = _constraintCount;
    if (_constraint == Constraint::Flexible) {
        const float step = _cellSize.x + _spacing.x;
        // The last column has no gap after it, hence the added spacing: cells of 100 with gaps of
        // 10 in a width of 320 give 330 / 110 = 3 columns. The small extra keeps rounding from
        // losing a column that fits exactly.
        columns = step > 0.0f ? static_cast<int>(std::floor((innerWidth + _spacing.x + 1e-3f) / step)) : 1;
    }
    // A short last row never makes the block wider than the children fill.
    return std::clamp(columns, 1, std::max(1, PlacedCount()));
}

int GridLayoutGroup::Columns() const {
    const RectTransform* rect = GetComponent<RectTransform>();
    // Without a RectTransform the width counts as 0; ColumnsFor returns at least 1, so Rows can
    // divide by it.
    return ColumnsFor(rect != nullptr ? rect->Size().x - Padding().Horizontal() : 0.0f);
}

int GridLayoutGroup::Rows() const {
    const int columns = Columns();
    // Division rounded up: 7 children in 3 columns give 9 / 3 = 3 rows.
    return (PlacedCount() + columns - 1) / columns;
}

Vector2 GridLayoutGroup::BlockSize(int columns, int rows) const {
    const auto span = [](int count, float cell, float gap) {
        return count > 0 ? static_cast<float>(count) * cell + static_cast<float>(count - 1) * gap : 0.0f;
    };
    return {span(columns, _cellSize.x, _spacing.x), span(rows, _cellSize.y, _spacing.y)};
}

Vector2 GridLayoutGroup::PreferredSize() const {
    return BlockSize(Columns(), Rows()) + Vector2(Padding().Horizontal(), Padding().Vertical());
}

void GridLayoutGroup::Arrange(Vector2 inner) {
    const int columns = ColumnsFor(inner.x);
    const int rows = (PlacedCount() + columns - 1) / columns;
    const Vector2 block = BlockSize(columns, rows);
    // The space left over is shared out by alignment: a fraction of 0 keeps the block at the
    // padding, 0.5 centres it.
    const Vector2 start = Vector2(Padding().left, Padding().top) + (inner - block) * AlignmentFraction();
    const bool fromRight = _startCorner == Corner::UpperRight || _startCorner == Corner::LowerRight;
    const bool fromBottom = _startCorner == Corner::LowerLeft || _startCorner == Corner::LowerRight;
    int placed = 0;
    for (int i = 0; i < ChildSlots(); ++i) {
        RectTransform* child = Slot(i);
        if (child == nullptr) {
            continue;
        }
        // Counts placed children, not slots, so a skipped slot leaves no empty cell.
        int column = placed % columns;
        int row = placed / columns;
        ++placed;
        // Mirrors the column: with 3 columns, the first child goes to column 2. Rows are mirrored
        // likewise.
        column = fromRight ? columns - 1 - column : column;
        row = fromBottom ? rows - 1 - row : row;
        const Vector2 topLeft = start + Vector2(static_cast<float>(column) * (_cellSize.x + _spacing.x),
                                                static_cast<float>(row) * (_cellSize.y + _spacing.y));
        Place(*child, topLeft, _cellSize, true);
    }
}

}  // namespace Engine

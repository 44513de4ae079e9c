#pragma once
#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Children in cells of one size, filled row by row from the start corner: as many columns as fit
// the inner width (Flexible) or a fixed number of them. Every child takes the cell's size.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Constraint { Flexible, FixedColumnCount };

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { _cellSize = size; }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { _spacing = spacing; }
    Corner StartCorner() const { return _startCorner; }
    void SetStartCorner(Corner corner) { _startCorner = corner; }
    Constraint GetConstraint() const { return _constraint; }
    void SetConstraint(Constraint constraint) { _constraint = constraint; }
    // The number of columns of FixedColumnCount; at least 1.
    int ConstraintCount() const { return _constraintCount; }
    void SetConstraintCount(int count);

    // Columns and rows the children take at the group's present width.
    int Columns() const;
    int Rows() const;
    Vector2 PreferredSize() const override;

protected:
    void Arrange(Vector2 inner) override;

private:
    int PlacedCount() const;
    int ColumnsFor(float innerWidth) const;
    Vector2 BlockSize(int columns, int rows) const;

    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing{0.0f};
    Corner _startCorner = Corner::UpperLeft;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace Engine

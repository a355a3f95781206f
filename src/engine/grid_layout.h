#pragma once
// Children in a grid of equal cells.

#include "engine/layout_group.h"

namespace engine {

// Places the active children in cells of `cellSize`, `spacing` apart, filling rows (start axis
// horizontal) or columns (vertical) from the start corner. The number of columns is fixed, or
// the number of rows is fixed, or (flexible) as many columns and rows fit the rectangle. The
// block of cells is aligned in the free space by the child alignment. With fit, the own size is
// what the cells need: for a flexible grid the width fits a square-ish block and the height the
// rows that the current width holds.
class GridLayout : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize() const { return cellSize_; }
    void setCellSize(Vec2 size);
    Vec2 spacing() const { return spacing_; }
    void setSpacing(Vec2 spacing);
    Corner startCorner() const { return corner_; }
    void setStartCorner(Corner c);
    Axis startAxis() const { return axis_; }
    void setStartAxis(Axis a);
    Constraint constraint() const { return constraint_; }
    // The count applies to the fixed constraints (at least 1).
    int constraintCount() const { return count_; }
    void setConstraint(Constraint c, int count = 1);

    const char* typeName() const override { return "GridLayout"; }

protected:
    void arrange(const std::vector<Node*>& children) override;

private:
    // Columns and rows for `n` children in a rectangle of `size`.
    void cellCounts(int n, Vec2 size, int& columns, int& rows) const;
    Vec2 fitFor(int n) const;

    Vec2 cellSize_{100, 100};
    Vec2 spacing_;
    Corner corner_ = Corner::UpperLeft;
    Axis axis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int count_ = 1;
};

}  // namespace engine

/*
 * Places children in equal cells and, when asked, sizes the object to hold them. arrange first
 * applies the size from fitFor, then asks cellCounts how many cells the resulting rectangle holds,
 * aligns the block in use and places each child by its index. The setters mark the layout dirty
 * only on a real change.
 */
#include "engine/grid_layout.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/node.h"

namespace engine {
namespace {
int ceilDiv(int a, int b) {
    return b <= 0 ? 0 : (a + b - 1) / b;
}
}  // namespace

void GridLayout::setCellSize(Vec2 size) {
    if (size == cellSize_) return;
    cellSize_ = size;
    setDirty();
}

void GridLayout::setSpacing(Vec2 spacing) {
    if (spacing == spacing_) return;
    spacing_ = spacing;
    setDirty();
}

void GridLayout::setStartCorner(Corner c) {
    if (c == corner_) return;
    corner_ = c;
    setDirty();
}

void GridLayout::setStartAxis(Axis a) {
    if (a == axis_) return;
    axis_ = a;
    setDirty();
}

void GridLayout::setConstraint(Constraint c, int count) {
    // Raised before the comparison, so repeating a count of 0 is no change. count_ must stay at
    // least 1 because it divides the number of children.
    count = std::max(1, count);
    if (c == constraint_ && count == count_) return;
    constraint_ = c;
    count_ = count;
    setDirty();
}

void GridLayout::cellCounts(int n, Vec2 size, int& columns, int& rows) const {
    const Padding& p = padding();
    // How many cells fit along an axis of `length` (at least one).
    auto fitting = [](float length, float cell, float gap) {
        if (cell + gap <= 0) return INT_MAX;
        // The last cell needs no gap after it, so one gap is added to the length: 320 with cells
        // of 100 and gaps of 10 gives 330 / 110 = 3. The small extra keeps a cell that rounding
        // would otherwise lose.
        return std::max(1, static_cast<int>(std::floor((length + gap + 0.001f) / (cell + gap))));
    };
    if (constraint_ == Constraint::FixedColumnCount) {
        columns = count_;
        rows = std::max(1, ceilDiv(n, columns));
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = count_;
        columns = std::max(1, ceilDiv(n, rows));
    } else {
        columns = fitting(size.x - p.left - p.right, cellSize_.x, spacing_.x);
        rows = fitting(size.y - p.top - p.bottom, cellSize_.y, spacing_.y);
    }
}

// Unlike cellCounts, this lets the counted lines fall to zero: with three fixed columns and no
// children the height is the padding alone, while the width still holds three columns.
Vec2 GridLayout::fitFor(int n) const {
    const Padding& p = padding();
    int columns = 1, rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        columns = count_;
        rows = ceilDiv(n, columns);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = count_;
        columns = ceilDiv(n, rows);
    } else {
        int fitColumns = 1, fitRows = 1;
        cellCounts(n, node().rect().size(), fitColumns, fitRows);
        // Seven children with a fitted width give ceil(2.65) = 3 columns and then 3 rows. With the
        // width left alone, the columns that fit are capped at the number of children.
        columns = fitWidth() ? static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))))
                             : std::min(fitColumns, std::max(1, n));
        rows = ceilDiv(n, std::max(1, columns));
    }
    auto span = [](int count, float cell, float gap) {
        return count <= 0 ? 0.0f : count * cell + (count - 1) * gap;
    };
    return {span(columns, cellSize_.x, spacing_.x) + p.left + p.right,
            span(rows, cellSize_.y, spacing_.y) + p.top + p.bottom};
}

void GridLayout::arrange(const std::vector<Node*>& children) {
    const int n = static_cast<int>(children.size());
    // The fit comes before the early return so that an emptied grid shrinks too, and before the
    // size is read below because it may change it.
    if (fitWidth() || fitHeight()) fitOwnSize(fitFor(n));
    if (n == 0) return;

    Vec2 own = node().rect().size();
    int columns = 1, rows = 1;
    cellCounts(n, own, columns, rows);

    // Cells along the axis that fills first, and the block actually used.
    int perLine = 0, usedColumns = 0, usedRows = 0;
    if (axis_ == Axis::Horizontal) {
        perLine = columns;
        // Only cells in use count for the alignment: two children in a row with room for four make
        // a block two cells wide.
        usedColumns = std::clamp(columns, 1, n);
        usedRows = std::clamp(rows, 1, ceilDiv(n, perLine));
    } else {
        perLine = rows;
        usedRows = std::clamp(rows, 1, n);
        usedColumns = std::clamp(columns, 1, ceilDiv(n, perLine));
    }
    const Padding& p = padding();
    Vec2 block{usedColumns * cellSize_.x + (usedColumns - 1) * spacing_.x,
               usedRows * cellSize_.y + (usedRows - 1) * spacing_.y};
    // The free space is shared out by the alignment: 400 wide without padding, a block of 210 and
    // an alignX of 0.5 start at 95.
    Vec2 start{p.left + (own.x - p.left - p.right - block.x) * alignX(),
               p.top + (own.y - p.top - p.bottom - block.y) * alignY()};
    bool fromRight = corner_ == Corner::UpperRight || corner_ == Corner::LowerRight;
    bool fromBottom = corner_ == Corner::LowerLeft || corner_ == Corner::LowerRight;

    for (int i = 0; i < n; ++i) {
        int column = axis_ == Axis::Horizontal ? i % perLine : i / perLine;
        int row = axis_ == Axis::Horizontal ? i / perLine : i % perLine;
        // Mirrored within the used block, so with three used columns the first child takes column
        // 2 and an incomplete last row stays at the right.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        Vec2 corner{start.x + (cellSize_.x + spacing_.x) * static_cast<float>(column),
                    start.y + (cellSize_.y + spacing_.y) * static_cast<float>(row)};
        place(*children[i], corner, cellSize_);
    }
}

}  // namespace engine

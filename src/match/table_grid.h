#pragma once
// TableGrid: the lines of the tablet's two-column score table. The table is two columns of eight
// rows in a fixed order; whenever the table's size changes the component sizes every row to one
// cell and draws the lines again below its child "Background": one vertical line between the
// columns and a horizontal line between the rows of each column. Main thread only.

#include <array>

#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {
class Attributes;
class Node;
}  // namespace engine

namespace match {

class TableGrid : public engine::Component {
public:
    static constexpr int ROWS = 8;
    static constexpr int COLS = 2;
    static constexpr engine::Color LineColor{1, 1, 1, 25 / 255.0f};
    // The rows in table order: the first eight fill the left column, the last eight the right.
    static const std::array<const char*, ROWS * COLS> _order;

    // Sizes the rows to the table and draws the lines again.
    void LayoutGrid();

    // <TableGrid/>
    static void fromContent(engine::Node& node, engine::Attributes& attributes);

    void start() override;
    void update(float dt) override;
    const char* typeName() const override { return "TableGrid"; }

private:
    engine::Vec2 _prevSize{0, 0};
};

}  // namespace match

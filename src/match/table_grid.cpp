/*
 * Lays the score table out from its current size. update compares the size with the last one laid
 * out and calls LayoutGrid on a change, which rebuilds the line images below "Background" and then
 * places the rows. Rows are recognised by name through _order, so a child with another name is
 * left as it is.
 */
#include "match/table_grid.h"

#include <cmath>
#include <string>

#include "core/utils_scene.h"
#include "engine/content.h"
#include "engine/image.h"
#include "engine/node.h"

namespace match {

const std::array<const char*, TableGrid::ROWS* TableGrid::COLS> TableGrid::_order = {
    "upper_1s",       "upper_2s",  "upper_3s",  "upper_4s",   "upper_5s",   "upper_6s",
    "Upper Subtotal", "Bonus",     "3_of_kind", "4_of_kind",  "full_house", "small_straight",
    "large_straight", "5_of_kind", "chance",    "Lower Total"};

namespace {

void addLine(engine::Node& parent, const std::string& name, engine::Vec2 pivot,
             engine::Vec2 position, engine::Vec2 size) {
    engine::Node* line = parent.addChild(name);
    engine::RectTransform& rect = line->rect();
    // Anchored to the parent's top left corner, so x runs to the right and rows further down have
    // a more negative y.
    rect.setAnchors({0, 1}, {0, 1});
    rect.setPivot(pivot);
    rect.setAnchoredPosition(position);
    rect.setSizeDelta(size);
    rect.setScale({1, 1});
    auto* image = line->add<engine::Image>();
    image->setColor(TableGrid::LineColor);
    image->setRaycastTarget(false);
}

int orderOf(const std::string& name) {
    for (std::size_t n = 0; n < TableGrid::_order.size(); ++n)
        if (name == TableGrid::_order[n]) return static_cast<int>(n);
    return -1;
}

}  // namespace

void TableGrid::fromContent(engine::Node& node, engine::Attributes&) {
    node.add<TableGrid>();
}

void TableGrid::start() {
    if (auto* own = node().get<engine::Image>()) own->setEnabled(false);
    if (engine::Node* background = node().find("Background"))
        if (auto* image = background->get<engine::Image>()) image->setEnabled(true);
}

void TableGrid::update(float) {
    const engine::Vec2 size = node().rect().size();
    const engine::Vec2 d = size - _prevSize;
    // The squared distance is compared, so changes below 0.00001 units are ignored. _prevSize
    // starts at zero, which makes the first real size trigger a layout.
    if (d.x * d.x + d.y * d.y < 1e-10f) return;
    _prevSize = size;
    LayoutGrid();
}

void TableGrid::LayoutGrid() {
    const engine::Vec2 size = node().rect().size();
    // Whole units, halves to the even neighbour.
    const float h = std::nearbyint(size.y / ROWS);
    // A width of 405 gives 202.5 and so 202; a height of 404 gives 50.5 and so 50.
    const float w = std::nearbyint(size.x / COLS);
    engine::Node* background = node().find("Background");
    if (background != nullptr) {
        // From the last child to the first, so that a removal does not shift the indexes still to
        // come.
        for (std::size_t i = background->childCount(); i > 0; --i)
            core::QX::Utils::DestroyObject(background->child(i - 1));
        if (auto* image = background->get<engine::Image>()) image->setEnabled(true);
        for (int j = 0; j <= COLS - 2; ++j)
            addLine(*background, "Vertical Line " + std::to_string(j), {0.5f, 1},
                    {w * static_cast<float>(j + 1), -3}, {2, size.y - 6});
        // Seven lines for each column. With w = 200 the left ones run from 3 to 199 and the right
        // ones from 201 to 397, which leaves a gap around the vertical line.
        for (int i = 0; i <= COLS - 1; ++i)
            for (int k = 0; k <= ROWS - 2; ++k)
                addLine(*background, "Horizontal Line " + std::to_string(i) + std::to_string(k),
                        {0, 0.5f},
                        {(w - 2) * static_cast<float>(i) + 3, -h * static_cast<float>(k + 1)},
                        {w - 4, 2});
    }
    for (std::size_t c = 0; c < node().childCount(); ++c) {
        engine::Node* row = node().child(c);
        if (row == background) continue;
        const int n = orderOf(row->name());
        if (n < 0) continue;
        row->rect().setY(-(h * static_cast<float>(n % ROWS) + 2));
        row->rect().setSize({w, h});
    }
}

}  // namespace match

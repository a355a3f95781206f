/*
 * Recolours and enlarges parts of a popup found by path, leaving alone whatever is not found.
 */
#include "ui/popup_style.h"

#include "engine/graphic.h"
#include "engine/node.h"
#include "engine/text.h"
#include "ui/hub.h"

namespace ui::popup_style {

void tint(engine::Node& root, std::string_view path, engine::Color color) {
    engine::Node* n = path.empty() ? &root : root.find(path);
    if (auto* g = n ? n->get<engine::Graphic>() : nullptr) g->setColor(color);
}

void quillmoorText(engine::Node& root, std::string_view path, float larger, bool editionFont) {
    engine::Node* n = root.find(path);
    auto* text = n ? n->get<engine::Text>() : nullptr;
    if (text == nullptr) return;
    // The size grows from its current value, so repeated calls add up: with larger at 5, 30
    // becomes 35, then 40.
    text->setFontSize(text->fontSize() + larger);
    if (!editionFont) return;
    Hub* hub = Hub::current();
    // Without a hub or a font name the text keeps its font, though it is already larger.
    std::string font = hub ? hub->editionFont() : std::string();
    if (!font.empty()) text->setFont(font);
}

}  // namespace ui::popup_style

/*
 * Fills a message popup with up to two extra lines, Chips and BR, and arranges them by which of
 * the two were given. awake must run before Init, because Init writes through the handles it
 * finds; a part the template lacks is skipped. Colours and fonts of the edition are applied once,
 * at the end of awake.
 */
#include "ui/info_popup.h"

#include "core/config.h"
#include "core/localization.h"
#include "core/localization_context.h"
#include "core/utils_scene.h"
#include "engine/node.h"
#include "engine/text.h"
#include "ui/popup_style.h"

namespace ui {

namespace U = core::QX::Utils;

namespace {

engine::Text* textAt(engine::Node& root, std::string_view path) {
    engine::Node* n = root.find(path);
    return n ? n->get<engine::Text>() : nullptr;
}

// Takes the line's container, not its label, and accepts null, so callers can pass a handle's
// content unchecked.
void setLineText(engine::Node* line, const std::string& text) {
    engine::Node* t = line ? line->find("Text") : nullptr;
    if (auto* label = t ? t->get<engine::Text>() : nullptr) label->setText(text);
}

}  // namespace

void InfoPopupScript::awake() {
    engine::Node& root = node();
    _title = textAt(root, "Ribbon/Text");
    _message = textAt(root, "Message");
    _chips = root.find("Chips");
    _br = root.find("BR");
    if (auto* loc = core::Localization::Instance())
        loc->localizeButton(U::fullPathToObject(&root) + "/Close Button", "button_ok", true);
    restyle();
}

void InfoPopupScript::Init(PopupParams& parameters) {
    // An absent "title" leaves the template's text, while one that is present without a text value
    // empties the label. "message" below follows the same rule.
    if (hasParam(parameters, "title") && _title)
        _title->setText(textParam(parameters, "title").value_or(""));

    // Absence matters here: without "chipsMessage" the whole line is hidden, whereas an empty text
    // still shows it.
    std::optional<std::string> chips = textParam(parameters, "chipsMessage");
    U::setActive(_chips.get(), chips.has_value());
    if (chips) setLineText(_chips.get(), *chips);

    if (hasParam(parameters, "message") && _message)
        _message->setText(textParam(parameters, "message").value_or(""));

    std::optional<std::string> br = textParam(parameters, "brMessage");
    // With both texts, Chips moves to its phone or tablet position and BR keeps the template's x.
    // With chips alone, BR is hidden and Chips stays where the template put it.
    if (br) {
        if (engine::Node* c = _chips.get())
            c->rect().setX(core::localization_context::isPhone() ? kChipsXPhone : kChipsXTablet);
        setLineText(_br.get(), *br);
    } else {
        U::setActive(_br.get(), false);
    }
    // BR alone goes to x 0, as there is no Chips line to share the row with.
    if (!chips)
        if (engine::Node* b = _br.get()) b->rect().setX(0);
}

void InfoPopupScript::restyle() {
    if (core::Config::ReskinVersion() == core::ReskinVersion::Blue) return;
    engine::Node& root = node();
    popup_style::tint(root, "Logo", core::ConfigPalette::LightYellowColor);
    popup_style::tint(root, "Ribbon/Text", core::ConfigPalette::PopupTitleColor);
    popup_style::tint(root, "Message", core::ConfigPalette::LevelupPopupTextColor);
    popup_style::tint(root, "Chips/Text", core::ConfigPalette::LevelupPopupLootTextColor);
    popup_style::tint(root, "BR/Text", core::ConfigPalette::LevelupPopupLootTextColor);
    // Blue has already returned above, so Quillmoor gets the shared tints first and its own text
    // style over them; the order decides which one has the last word.
    if (core::Config::ReskinVersion() != core::ReskinVersion::Quillmoor) return;
    // The Quillmoor images and places come with the template's edition attributes.
    for (const char* path :
         {"Ribbon/Text", "Message", "Chips/Text", "BR/Text", "Close Button/Text"})
        popup_style::quillmoorText(root, path, kQuillmoorLarger, true);
}

}  // namespace ui

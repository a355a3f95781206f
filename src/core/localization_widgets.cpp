/*
 * Puts dictionary texts on text components. Each filling method gets hold of its component, sets
 * the string through str and then applies the font size stored for the same key. The forms that
 * search by path also apply the edition font, and only localizeText by path looks for the Google
 * Play variants of a key.
 */
#include <charconv>

#include "core/localization.h"
#include "core/localization_context.h"
#include "core/localization_file.h"
#include "core/utils_scene.h"
#include "engine/app.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/world.h"

namespace core {

void Localization::localizeText(std::string_view path, std::string_view key, bool upper) {
    engine::Text* text = QX::Utils::findText(path);
    if (text == nullptr) return;
    std::string variant;
    if (localization_context::isGooglePlay() && !localization_context::isQuillmoor())
        variant = std::string(key) + (localization_context::isGreen() ? "_gp_green" : "_gp");
    // The variant is tested with containsKey first, because str would answer a missing one with
    // "#" + variant instead of falling back. In the Green edition "rate" tries "rate_gp_green",
    // then "rate".
    text->setText(!variant.empty() && containsKey(variant) ? str(variant, upper) : str(key, upper));
    // The size belongs to the plain key, even when a store variant supplied the text.
    applyFontSize(*text, key);
    applyEditionFont(*text);
}

void Localization::localizeText(engine::Text& text, std::string_view key, bool upper) {
    text.setText(str(key, upper));
    applyFontSize(text, key);
}

void Localization::localizeButton(std::string_view path, std::string_view key, bool upper) {
    localizeButton(path, "Text", key, upper);
}

void Localization::localizeButton(std::string_view path, std::string_view childName,
                                  std::string_view key, bool upper) {
    engine::App* app = engine::App::current();
    engine::Node* button = app ? app->world().find(path) : nullptr;
    engine::Node* child = QX::Utils::findChild(button, childName);
    engine::Text* text = child ? child->get<engine::Text>() : nullptr;
    if (text == nullptr) return;
    text->setText(str(key, upper));
    applyFontSize(*text, key);
    applyEditionFont(*text);
}

// Phones and tablets have separate size keys and neither falls back to the other; without an entry
// the text keeps the size it has.
void Localization::applyFontSize(engine::Text& text, std::string_view key) const {
    std::string sizeKey =
        std::string(key) + (localization_context::isPhone() ? "_fontSize_mobile" : "_fontSize");
    // With emptyToNone set, an empty size entry is passed over quietly like a missing one, not
    // logged as an error.
    std::optional<std::string> value = strNull(sizeKey, false, true);
    if (!value) return;
    std::string_view digits = trimBlanks(*value);
    int size = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
    // "24px", "12.5" and "0" all end here: the value is logged and the size stays unchanged.
    if (error != std::errc() || end != digits.data() + digits.size() || size <= 0) {
        engine::logError("Localization: a font size is not a whole number, key = {}, value = {}",
                         sizeKey, *value);
        return;
    }
    text.setFontSize(static_cast<float>(size));
}

void Localization::applyEditionFont(engine::Text& text) const {
    // Calling an unset std::function would throw, so editionFont is tested before use.
    if (!localization_context::isQuillmoor() || !editionFont) return;
    std::string family = editionFont();
    if (!family.empty()) text.setFont(std::move(family));
}

}  // namespace core

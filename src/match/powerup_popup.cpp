/*
 * Fills the dialog from the caller's parameters and hands the player's answer back. awake resolves
 * the child objects into handles, and Init and CenterPrice work through those, passing over a
 * child the template lacks. Init writes the texts before it centres the price line, because the
 * layout measures the width of what is written. Both buttons end in answer, which closes the popup
 * before it calls back.
 */
#include "match/powerup_popup.h"

#include "core/config.h"
#include "core/localization.h"
#include "core/localization_context.h"
#include "core/utils_format.h"
#include "core/utils_scene.h"
#include "engine/node.h"
#include "engine/text.h"
#include "ui/alert_popups.h"
#include "ui/popup_style.h"

namespace match {

namespace {

engine::Text* textAt(engine::Node& root, std::string_view child) {
    engine::Node* n = root.find(child);
    return n ? n->get<engine::Text>() : nullptr;
}

}  // namespace

// Only the last digit chooses: 23 gives 3 and the multiple form, while 11 gives 1 and 20 gives 0,
// both the single form.
const char* PowerupPopup::ruleKey(int left) {
    const int digit = left % 10;
    return left > 0 && digit >= 2 && digit <= 4 ? "powerups_multiple_rule" : "powerups_single_rule";
}

void PowerupPopup::awake() {
    engine::Node& root = node();
    _text = textAt(root, "Text");
    _title = textAt(root, "Title");
    _priceDesc = textAt(root, "Price Desc");
    _priceValue = textAt(root, "Price Value");
    _priceCurrency = textAt(root, "Price Currency");
    _brIcon = root.find("Br Icon");
    if (auto* loc = core::Localization::Instance()) {
        const std::string path = core::QX::Utils::fullPathToObject(&root);
        loc->localizeButton(path + "/No Button", "button_no", true);
        loc->localizeButton(path + "/Yes Button", "button_yes", true);
        if (_priceDesc) loc->localizeText(*_priceDesc, "powerups_price_desc", true);
    }
    restyle();
}

void PowerupPopup::Init(ui::PopupParams& parameters) {
    if (auto title = ui::textParam(parameters, "title"); title && _title) _title->setText(*title);
    if (auto price = ui::param<int>(parameters, "price")) {
        if (_priceValue) _priceValue->setText(std::to_string(*price));
        // The price also picks the plural form of the currency word. Without a text for it the
        // word is blanked, so the template's sample does not stay beside a real price.
        if (_priceCurrency)
            _priceCurrency->setText(
                core::Loc::strWithCase("shop_bonus_rolls", *price, true).value_or(""));
    }
    if (auto left = ui::param<int>(parameters, "left")) {
        if (_text)
            _text->setText(core::QX::Utils::FormatPattern(core::Loc::str(ruleKey(*left), true),
                                                          {std::to_string(*left)}));
        // Comes after the price texts above, whose new widths it measures.
        CenterPrice();
    }
    // The key is asked for first, so that a missing one keeps the callback already set, while a
    // present one that yields no callback clears it.
    if (ui::hasParam(parameters, "NoCallback"))
        NoCallback = ui::param<ui::SimpleCallback>(parameters, "NoCallback").value_or(nullptr);
    if (ui::hasParam(parameters, "YesCallback"))
        YesCallback = ui::param<ui::SimpleCallback>(parameters, "YesCallback").value_or(nullptr);
}

void PowerupPopup::OnNoClick() {
    answer(NoCallback);
}

void PowerupPopup::OnYesClick() {
    answer(YesCallback);
}

void PowerupPopup::answer(const ui::SimpleCallback& callback) {
    ui::SimpleCallback copy = callback;  // closing may destroy this popup
    OnClose();
    ui::runAction(copy);
}

void PowerupPopup::restyle() {
    if (core::Config::ReskinVersion() != core::ReskinVersion::Green) return;
    engine::Node& root = node();
    if (core::localization_context::isPhone())
        ui::popup_style::tint(root, "Logo", core::ConfigPalette::LightYellowColor);
    else
        ui::popup_style::tint(root, "", core::rgba(0, 55, 52, 205));
    for (const char* path : {"Title", "Price Desc", "Text"})
        ui::popup_style::tint(root, path, core::ConfigPalette::LightYellowColor);
    for (const char* path : {"Price Value", "Price Currency"})
        ui::popup_style::tint(root, path, core::ConfigPalette::BrightGreenColor);
}

void PowerupPopup::CenterPrice() {
    // The Quillmoor layout places the line itself.
    if (core::Config::ReskinVersion() == core::ReskinVersion::Quillmoor) return;
    // The sum needs all four parts; if one is missing, the others stay where the template put
    // them.
    if (!_priceDesc || !_priceValue || !_priceCurrency || !_brIcon) return;
    const float width = node().rect().size().x;
    const float desc = _priceDesc->preferredWidth();
    const float value = _priceValue->preferredWidth();
    const float icon = _brIcon->rect().size().x;
    const float currency = _priceCurrency->preferredWidth();
    // With a width of 600 and parts of 200, 40, 50 and 120, the line is 440 long. The parts then
    // start at 80, 290, 340 and 400, and 80 units are left after the last. A line wider than the
    // popup gets a negative start and overhangs equally on both sides.
    const float line = desc + kPriceGap + value + kPriceGap + icon + kPriceGap + currency;
    const float descX = (width - line) / 2;
    const float valueX = descX + desc + kPriceGap;
    const float iconX = valueX + value + kPriceGap;
    _priceDesc->node().rect().setX(descX);
    _priceValue->node().rect().setX(valueX);
    _brIcon->rect().setX(iconX);
    _priceCurrency->node().rect().setX(iconX + icon + kPriceGap);
}

}  // namespace match

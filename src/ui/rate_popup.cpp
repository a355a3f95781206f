/*
 * Keeps five star toggles and a rate button in step and hands the resulting count to a callback.
 * The toggles themselves hold the rating: a tap rewrites the whole row, and the count is read back
 * from them when the rating is sent. The star and rate handlers work through handles resolved once
 * in awake, so a star or button that is absent or already destroyed is skipped. Texts and colours
 * are set once, also from awake.
 */
#include "ui/rate_popup.h"

#include <string>

#include "core/config.h"
#include "core/localization.h"
#include "core/localization_context.h"
#include "core/platform.h"
#include "core/utils_format.h"
#include "core/utils_scene.h"
#include "engine/button.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/toggle.h"
#include "ui/popup_style.h"

namespace ui {

namespace U = core::QX::Utils;

namespace {

// Where the Quillmoor form puts the message and the stars on screens too short for its layout.
constexpr engine::Vec2 kCompactMessage{0, -439};
constexpr engine::Vec2 kCompactStars{0, -579};

engine::Text* textAt(engine::Node& root, std::string_view path) {
    engine::Node* n = root.find(path);
    return n ? n->get<engine::Text>() : nullptr;
}

void place(engine::Node* object, engine::Vec2 position) {
    if (object != nullptr) object->rect().setAnchoredPosition(position);
}

}  // namespace

void RatePopupScript::awake() {
    engine::Node& root = node();
    engine::Node* stars = root.find("Stars");
    for (int i = 0; i < kStarCount; ++i) {
        // Slots count from 0 and names from 1, so slot 0 holds "Star 1". A star that is not found
        // leaves an empty handle in its slot, and the others keep their positions.
        engine::Node* star = stars ? stars->childNamed("Star " + std::to_string(i + 1)) : nullptr;
        engine::Toggle* toggle = star ? star->get<engine::Toggle>() : nullptr;
        if (toggle != nullptr) toggle->setIsOnWithoutNotify(false);
        _stars[i] = toggle;
    }
    engine::Node* rate = root.find("Rate Button");
    _rateButton = rate ? rate->get<engine::Button>() : nullptr;
    if (engine::Button* button = _rateButton.get()) button->setInteractable(false);
    localize();
    restyle();
}

void RatePopupScript::Init(PopupParams& parameters) {
    _onRate = param<OnRateDelegate>(parameters, "rateCallback").value_or(OnRateDelegate{});
}

// A tap on "Star 3" gives n = 3, so slots 0 to 2 go on and slots 3 and 4 go off; tapping it again
// leaves the same three on. A name that does not end in a digit leaves the stars alone but still
// enables the button.
void RatePopupScript::OnStarClick(engine::Node& star) {
    const std::string& name = star.name();
    char last = name.empty() ? '\0' : name.back();
    if (last >= '0' && last <= '9') {
        int n = last - '0';
        // Quietly: the stars' own change events lead here, and only the player's tap counts.
        for (int i = 0; i < kStarCount; ++i)
            if (engine::Toggle* toggle = _stars[i].get()) toggle->setIsOnWithoutNotify(i < n);
    }
    if (engine::Button* button = _rateButton.get()) button->setInteractable(true);
}

void RatePopupScript::OnRateClick() {
    // Counted before the callback and before the stars are cleared below, so the callback hears
    // the rating and not 0.
    int stars = Stars();
    OnRateDelegate onRate = _onRate;  // the callback may close or destroy the popup
    // The handle turns empty if the callback destroys this popup; it must be tested before any
    // member is touched again.
    engine::Handle<RatePopupScript> self(this);
    if (onRate) onRate(stars);
    if (!self) return;
    // Cleared quietly, because a change event would lead back into OnStarClick and light the stars
    // again.
    for (auto& star : _stars)
        if (engine::Toggle* toggle = star.get()) toggle->setIsOnWithoutNotify(false);
    OnClose();
}

int RatePopupScript::Stars() const {
    int on = 0;
    for (const auto& star : _stars)
        if (const engine::Toggle* toggle = star.get(); toggle != nullptr && toggle->isOn()) ++on;
    return on;
}

void RatePopupScript::localize() {
    auto* loc = core::Localization::Instance();
    if (loc == nullptr) return;
    engine::Node& root = node();
    if (engine::Text* title = textAt(root, "Ribbon/Text")) {
        std::string text = loc->str("ratePopup_title", true);
        // French keeps its title unspaced.
        title->setText(loc->currentLang == "fr" ? text : U::ThinOut(text, " "));
    }
    if (engine::Text* message = textAt(root, "Message"))
        loc->localizeText(*message, "ratePopup_message", true);
    // The buttons are localized by full scene path, so the path is built from this popup's own
    // root.
    std::string path = U::fullPathToObject(&root);
    loc->localizeButton(path + "/Rate Button", "ratePopup_okButton", true);
    loc->localizeButton(path + "/Close Button", "later", true);
}

void RatePopupScript::restyle() {
    engine::Node& root = node();
    core::ReskinVersion edition = core::Config::ReskinVersion();
    if (edition == core::ReskinVersion::Green) {
        popup_style::tint(root, "Logo", core::ConfigPalette::LightYellowColor);
        popup_style::tint(root, "Ribbon/Text", core::ConfigPalette::LightYellowColor);
        popup_style::tint(root, "Rate Button/Text", core::ConfigPalette::LightYellowColor);
        popup_style::tint(root, "Message", core::ConfigPalette::BrightGreenColor);
        if (!core::localization_context::isPhone())
            popup_style::tint(root, "Close Button/Image", core::ConfigPalette::DarkGreenColor);
    }
    const core::Platform* platform = core::Platform::Detected();
    if (edition == core::ReskinVersion::Quillmoor && platform && platform->NeedOptimizeLayout()) {
        place(root.find("Message"), kCompactMessage);
        place(root.find("Stars"), kCompactStars);
    }
}

}  // namespace ui

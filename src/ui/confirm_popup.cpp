/*
 * Shows a question with two answers and runs the action of the one chosen. awake finds the label,
 * localizes the buttons and applies the edition's colours; the message and actions come from Init
 * or are set directly. Both answers go through answer(), which fixes the order of closing and
 * acting.
 */
#include "ui/confirm_popup.h"

#include "core/config.h"
#include "core/localization.h"
#include "core/localization_context.h"
#include "core/utils_scene.h"
#include "engine/node.h"
#include "engine/text.h"
#include "ui/alert_popups.h"
#include "ui/popup_style.h"

namespace ui {

void ConfirmPopup::Message(std::string message) {
    _message = std::move(message);
    if (_text) _text->setText(_message);
}

void ConfirmPopup::awake() {
    engine::Node* text = node().find("Text");
    _text = text ? text->get<engine::Text>() : nullptr;
    std::string path = core::QX::Utils::fullPathToObject(&node());
    if (auto* loc = core::Localization::Instance()) {
        loc->localizeButton(path + "/No Button", "button_no", true);
        loc->localizeButton(path + "/Yes Button", "button_yes", true);
    }
    restyle();
}

void ConfirmPopup::Init(PopupParams& parameters) {
    if (auto text = textParam(parameters, "text")) Message(*text);
    // Presence is tested apart from the value: an absent key keeps the action already set, while a
    // present key without a usable callback clears it.
    if (hasParam(parameters, "NoCallback"))
        NoCallback = param<SimpleCallback>(parameters, "NoCallback").value_or(SimpleCallback{});
    if (hasParam(parameters, "YesCallback"))
        YesCallback = param<SimpleCallback>(parameters, "YesCallback").value_or(SimpleCallback{});
}

void ConfirmPopup::OnNoClick() {
    answer(NoCallback);
}
void ConfirmPopup::OnYesClick() {
    answer(YesCallback);
}

// Both buttons close the dialog even when their action is empty, since runAction skips an empty
// one. After OnClose no member may be touched; only the local copy is still sure to exist.
void ConfirmPopup::answer(const SimpleCallback& action) {
    SimpleCallback copy = action;  // closing may destroy this popup
    OnClose();
    runAction(copy);
}

void ConfirmPopup::restyle() {
    // Blue keeps the template's colours; the other editions are tinted over them.
    if (core::Config::ReskinVersion() == core::ReskinVersion::Blue) return;
    engine::Node& root = node();
    if (core::localization_context::isPhone())
        popup_style::tint(root, "Logo", core::ConfigPalette::LightYellowColor);
    else
        popup_style::tint(root, "", core::rgba(0, 55, 52, 204));
    popup_style::tint(root, "Text", core::ConfigPalette::LightYellowColor);
    popup_style::tint(root, "No Button/Text", core::ConfigPalette::LightYellowColor);
    popup_style::tint(root, "Yes Button/Text", core::ConfigPalette::LightYellowColor);
}

}  // namespace ui

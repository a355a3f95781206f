/*
 * Dresses the dialog once in awake(): the spinner starts, the texts are localized, then the
 * edition's colours and fonts go on. Child objects are found by name below this node. After that
 * only message() and the Cancel button act.
 */
#include "ui/waiting_popup.h"

#include "core/config.h"
#include "core/localization.h"
#include "core/utils_format.h"
#include "core/utils_scene.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "ui/alert_popups.h"
#include "ui/popup_style.h"

namespace ui {

void WaitingPopupScript::message(const std::string& text) {
    engine::Node* info = node().find("Info Text");
    // awake() localizes this same text to "waiting_infoText", so a message of one's own belongs
    // after awake().
    if (auto* t = info ? info->get<engine::Text>() : nullptr) t->setText(text);
}

void WaitingPopupScript::OnCancelClick() {
    runAction(OnCancel);
}

void WaitingPopupScript::awake() {
    if (engine::Node* spinner = node().find("Loading Indicator")) {
        // Each cycle turns by a full -360 degrees, and the linear ease keeps the speed even where
        // one cycle meets the next.
        engine::Tweens::of(*spinner)
            .rotate(*spinner, spinner->rect().rotation() - 360, kSecondsPerTurn)
            .ease(engine::Ease::Linear)
            .loops(-1, engine::Loop::Incremental);
    }
    std::string path = core::QX::Utils::fullPathToObject(&node());
    if (auto* loc = core::Localization::Instance()) {
        loc->localizeText(path + "/Info Text", "waiting_infoText", true);
        loc->localizeButton(path + "/Close Button", "button_cancel", true);
        // The title is written directly, not bound by path like the others, because its string
        // first goes through ThinOut.
        engine::Node* title = node().find("Ribbon/Title");
        if (auto* t = title ? title->get<engine::Text>() : nullptr)
            t->setText(core::QX::Utils::ThinOut(loc->str("waiting_header", true), " "));
    }
    restyle();
}

void WaitingPopupScript::restyle() {
    // Blue keeps the template's look. Other editions get the tints, and Quillmoor also gets the
    // text changes below.
    if (core::Config::ReskinVersion() == core::ReskinVersion::Blue) return;
    engine::Node& root = node();
    popup_style::tint(root, "Diamond", core::ConfigPalette::LightYellowColor);
    popup_style::tint(root, "Ribbon/Title", core::ConfigPalette::PopupTitleColor);
    popup_style::tint(root, "Info Text", core::ConfigPalette::LevelupPopupTextColor);
    popup_style::tint(root, "Close Button/Text", core::ConfigPalette::CommonTextColor);
    if (core::Config::ReskinVersion() != core::ReskinVersion::Quillmoor) return;
    popup_style::quillmoorText(root, "Ribbon/Title", kQuillmoorLarger, true);
    popup_style::quillmoorText(root, "Info Text", kQuillmoorLarger, false);
    popup_style::quillmoorText(root, "Close Button/Text", kQuillmoorLarger, false);
}

}  // namespace ui

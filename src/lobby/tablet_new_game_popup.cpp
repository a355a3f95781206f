/*
 * Switches the tablet popup between its classic and chips panels. awake() looks up the two panels
 * and their buttons, sets the labels and hides the chips panel. The two click handlers then call
 * showPanel() with the roles swapped, which cross-fades the panels and recolours the buttons.
 * Template events reach the popup through handlers that search upward from the node that raised
 * them.
 */
#include "lobby/tablet_new_game_popup.h"

#include "core/localization.h"
#include "core/utils_format.h"
#include "core/utils_scene.h"
#include "engine/content.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "lobby/new_game_chips_panel.h"
#include "ui/popup_style.h"

namespace lobby {

namespace {

constexpr engine::Color kSelected{30 / 255.0f, 210 / 255.0f, 1, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

}  // namespace

void TabletNewGamePopupScript::fromContent(engine::Node& node, engine::Attributes&) {
    node.add<TabletNewGamePopupScript>();
}

void TabletNewGamePopupScript::awake() {
    engine::Node& root = node();
    // The parts are kept as handles, and a part the template lacks reaches showPanel() as null,
    // which it accepts.
    _standardPanel = engine::Handle<engine::Node>(root.find("Standard Panel"));
    _chipsPanel = engine::Handle<engine::Node>(root.find("Chips Panel"));
    _chipsButton =
        engine::Handle<engine::Node>(root.find("Main Panel/Main Section/Chips Game Button"));
    _standardButton =
        engine::Handle<engine::Node>(root.find("Main Panel/Main Section/Standard Game Button"));

    if (core::Localization* loc = core::Localization::Instance()) {
        const std::string section = root.name() + "/Main Panel/Main Section";
        loc->localizeButton(section + "/Tournaments Button", "newGame_tournamentButton");
        loc->localizeButton(section + "/Chips Game Button", "newGame_chipsButton");
        loc->localizeButton(section + "/Standard Game Button", "newGame_standardButton");
        loc->localizeButton(section + "/Chips Tournaments Button",
                            "newGame_chipsTournamentsButton");
    }
    core::QX::Utils::setText(root.name() + "/Ribbon/Text",
                             core::QX::Utils::ThinOut(core::Loc::str("newGame_title", true), " "));

    // It opens on the classic panel.
    if (engine::Node* chips = _chipsPanel.get()) {
        // Hidden at once, with no fade. The standard panel is not touched here, so the template
        // must have it active for the popup to open on it.
        chips->setActive(false);
        // Gives the chips panel a way back to its popup, as a handle and not as an owner.
        if (auto* panel = chips->get<NewGameChipsPanelScript>())
            panel->popup = engine::Handle<NewGamePopupScript>(this);
    }
}

void TabletNewGamePopupScript::OnStandardClick() {
    showPanel(_standardPanel.get(), _chipsPanel.get(), _standardButton.get(), _chipsButton.get());
}

void TabletNewGamePopupScript::OnChipsClick() {
    showPanel(_chipsPanel.get(), _standardPanel.get(), _chipsButton.get(), _standardButton.get());
}

void TabletNewGamePopupScript::showPanel(engine::Node* shown, engine::Node* hidden,
                                         engine::Node* selected, engine::Node* other) {
    if (shown != nullptr && !shown->activeSelf()) {
        shown->setActive(true);
        // Made transparent right after activation, so that the fade to 1 starts from nothing and
        // not from whatever alpha the panel last had.
        core::QX::Utils::SetAlpha(shown, 0);
        engine::Tweens::of(*shown).fadeTree(*shown, 1, kFadeSecs);
    }
    if (hidden != nullptr && hidden->activeSelf()) {
        // The panel has to stay active while it fades or it would vanish at once, so it is
        // switched off on completion. The callback holds a handle because the node may be
        // destroyed before the tween ends.
        engine::Tweens::of(*hidden)
            .fadeTree(*hidden, 0, kFadeSecs)
            .onComplete([h = engine::Handle<engine::Node>(hidden)] {
                if (engine::Node* n = h.get()) n->setActive(false);
            });
    }
    // Both buttons are coloured on each call, so no earlier selection has to be remembered: after
    // a chips click its icon and text turn blue and the standard button's turn white.
    for (auto [button, color] : {std::pair{selected, kSelected}, std::pair{other, kWhite}}) {
        if (button == nullptr) continue;
        ui::popup_style::tint(*button, "Icon", color);
        ui::popup_style::tint(*button, "Text", color);
    }
}

void TabletNewGamePopupScript::registerContent(engine::ContentRegistry& registry) {
    registry.component("TabletNewGamePopupScript", TabletNewGamePopupScript::fromContent);
    using P = TabletNewGamePopupScript;
    for (auto [name, op] :
         {std::pair{"TabletNewGamePopup.OnStandardClick", &P::OnStandardClick},
          std::pair{"TabletNewGamePopup.OnChipsClick", &P::OnChipsClick},
          std::pair{"TabletNewGamePopup.OnTournamentsClick", &P::OnTournamentsClick}})
        registry.handler(name, [op](engine::Node& source, const std::string&) {
            if (auto* popup = source.getInParents<P>()) (popup->*op)();
        });
}

}  // namespace lobby

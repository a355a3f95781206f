/*
 * Runs the setup of a chips game, from choosing a bet to handing it to the lobby. When the panel
 * awakes it builds the bet controls on its own nodes, restores the bet, then fills in texts and
 * edition looks; from then on each frame rewrites the counters. A press on play reaches the panel
 * through the content handler and leaves through `popup`, either as a match request or as a
 * request for the shop. Until `popup` is set a press does nothing.
 */
#include "lobby/new_game_chips_panel.h"

#include "core/config.h"
#include "core/localization.h"
#include "engine/content.h"
#include "engine/node.h"
#include "lobby/bet_controls.h"

namespace lobby {

namespace {

// The handlers of the template find the panel above the object that raised them.
void panelHandler(engine::ContentRegistry& registry, const char* name,
                  void (NewGameChipsPanelScript::*op)()) {
    // An event raised outside such a panel finds no target and is dropped.
    registry.handler(name, [op](engine::Node& source, const std::string&) {
        if (auto* panel = source.getInParents<NewGameChipsPanelScript>()) (panel->*op)();
    });
}

}  // namespace

NewGameChipsPanelScript::NewGameChipsPanelScript() = default;
NewGameChipsPanelScript::~NewGameChipsPanelScript() = default;

void NewGameChipsPanelScript::registerContent(engine::ContentRegistry& registry) {
    registry.component("NewGameChipsPanelScript", [](engine::Node& node, engine::Attributes&) {
        node.add<NewGameChipsPanelScript>();
    });
    panelHandler(registry, "ChipsPanel.PlayClick", &NewGameChipsPanelScript::PlayClick);
}

void NewGameChipsPanelScript::awake() {
    engine::Node& panel = node();
    _controls = std::make_unique<BetControls>(
        panel, BetControls::kChipsSection, BetControls::kChipsBetKey,
        BetControls::Paths{"Play Button", "Bet Panel", "Bet Panel/Requirement Text"},
        BetControls::Look{core::Config::ChipsGameScreenBetTipNormalColor, false});
    _controls->restore();

    // Texts are addressed by full scene path, hence the panel's path in front. Without a
    // Localization the template's own wording stays.
    if (core::Localization* loc = core::Localization::Instance()) {
        const std::string path = panel.path();
        loc->localizeButton(path + "/Menu Section/Back Button", "newGame_back", true);
        loc->localizeText(path + "/Header/Title", "newGame_chipsGameTitle", true);
        loc->localizeText(path + "/Header/Tip", "chipsGame_tip", true);
        loc->localizeButton(path + "/Play Button", "newGame_chipsPlayButton", true);
    }
    BetControls::hideChipsCounterWithoutChips(panel);
    BetControls::writeCounters(panel, false);

    BetControls::restyleTopMenu(panel, false);
    BetControls::restyleHeader(panel, "Header", false);
    BetControls::restyleBetPanel(panel, "Bet Panel", core::Config::LightYellowColor, false);
    BetControls::restyleHintAndPlay(panel, "Bet Panel/Requirement Text", "Play Button/Text");
}

void NewGameChipsPanelScript::update(float /*dt*/) {
    BetControls::writeCounters(node(), false);
}

void NewGameChipsPanelScript::PlayClick() {
    NewGamePopupScript* lobby = popup.get();
    if (lobby == nullptr || !_controls) return;
    // Either failed check is enough to open the shop, and the return keeps one press from raising
    // both hand-offs.
    if (!_controls->affordable() || !_controls->playable()) {
        lobby->openShop("chips");
        return;
    }
    lobby->matchChipsGame(betValue());
}

}  // namespace lobby

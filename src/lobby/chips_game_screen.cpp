/*
 * Runs the tablet screen on which a chips game's bet is chosen. Show() slides the screen in and
 * hands it the caller's two callbacks; awake() localizes and restyles the parts, then creates the
 * BetControls that draw the bet and follow the player's input. PlayClick() ends in one of the
 * callbacks, or in nothing when the bet may not be played.
 */
#include "lobby/chips_game_screen.h"

#include "core/config.h"
#include "core/localization.h"
#include "core/platform.h"
#include "engine/content.h"
#include "engine/log.h"
#include "engine/node.h"
#include "lobby/bet_controls.h"
#include "ui/slide_in_screen.h"

namespace lobby {

namespace {

// Binds a parameterless method to a handler name. The screen is found from the clicked object, so
// no pointer to a screen is kept in the registry.
void screenHandler(engine::ContentRegistry& registry, const char* name,
                   void (ChipsGameScreen::*op)()) {
    registry.handler(name, [op](engine::Node& source, const std::string&) {
        if (auto* screen = source.getInParents<ChipsGameScreen>()) (screen->*op)();
    });
}

}  // namespace

ChipsGameScreen::ChipsGameScreen() = default;
ChipsGameScreen::~ChipsGameScreen() = default;

void ChipsGameScreen::registerContent(engine::ContentRegistry& registry) {
    registry.component("ChipsGameScreen", [](engine::Node& node, engine::Attributes&) {
        node.add<ChipsGameScreen>();
    });
    screenHandler(registry, "ChipsScreen.PlayClick", &ChipsGameScreen::PlayClick);
}

engine::Node* ChipsGameScreen::Show(const engine::Template& screenTemplate, engine::Node* toHide,
                                    NewGameScreen::OnMatchChipsGameDelegate onMatchChipsGame,
                                    NewGameScreen::OnOpenShopDelegate onOpenShop) {
    // The result can be null, and the callbacks are then dropped. They are set only after the
    // screen exists, so code that runs during its creation cannot count on them.
    engine::Node* screen =
        ui::SlideInScreen::Show(screenTemplate, toHide, {"Chips Game Screen", true, false});
    if (screen == nullptr) return nullptr;
    if (auto* self = screen->get<ChipsGameScreen>()) {
        self->OnMatchChipsGame = std::move(onMatchChipsGame);
        self->OnOpenShop = std::move(onOpenShop);
    }
    if (const core::Platform* platform = core::Platform::Detected())
        engine::logInfo("Platform.Instance.screenWidth = {}", platform->screenWidth);
    return screen;
}

void ChipsGameScreen::awake() {
    engine::Node& screen = node();
    if (core::Localization* loc = core::Localization::Instance()) {
        // The localization calls get paths that begin with the screen's own, while BetControls
        // takes paths below the screen.
        const std::string path = screen.path();
        loc->localizeButton(path + "/Menu Section/Close Button", "button_back", true);
        loc->localizeText(path + "/Container/Chips Game Type/Title", "newGame_chipsGameTitle",
                          true);
        loc->localizeText(path + "/Container/Chips Game Type/Tip", "chipsGame_tip", true);
        loc->localizeButton(path + "/Container/Play Button", "chipsGame_playButton", true);
    }
    // The looks come before the controls, so the first redraw has the last word on the hint's
    // colour and on the tablet's hint font.
    BetControls::restyleTopMenu(screen, true);
    BetControls::restyleTabletBackground(screen);
    BetControls::restyleHeader(screen, "Container/Chips Game Type", true);
    BetControls::restyleBetPanel(screen, "Container/Bet Panel", core::Config::LightYellowColor,
                                 true);
    BetControls::restyleHintAndPlay(screen, "Container/Tip", "Container/Play Button/Text");

    _controls = std::make_unique<BetControls>(
        screen, BetControls::kChipsSection, BetControls::kChipsBetKey,
        BetControls::Paths{"Container/Play Button", "Container/Bet Panel", "Container/Tip"},
        BetControls::Look{core::Config::ChipsGameScreenBetTipNormalColor, true});
    // Draws the screen for the first time; the constructor only finds the parts and sets the
    // slider up.
    _controls->restore();
    BetControls::hideChipsCounterWithoutChips(screen);
    BetControls::writeCounters(screen, true);
}

// The call in awake() may meet a menu whose width is still 0, and writeCounters() then leaves the
// counters unplaced.
void ChipsGameScreen::start() {
    // The menu has its width once the screen is stretched over the layer.
    BetControls::writeCounters(node(), true);
}

void ChipsGameScreen::PlayClick() {
    // The level gates the button; an empty ladder leaves nothing to play.
    if (!_controls || !_controls->playable()) return;
    // Checked only after the level: a player with 300 chips and an allowed bet of 500 is sent to
    // the shop, and no game is matched.
    if (!_controls->affordable()) {
        if (OnOpenShop) OnOpenShop("chips");
        return;
    }
    // Passes the bet itself, such as 500, not its position on the ladder.
    if (OnMatchChipsGame) OnMatchChipsGame(betValue());
}

}  // namespace lobby

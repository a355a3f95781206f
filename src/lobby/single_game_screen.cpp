/*
 * Joins the bet controls and the goal tiles into one screen. awake() builds both helpers from node
 * paths under the screen, and start() then fills in what depends on saved or running state: the
 * bet, the prizes, the tile that is on and the lock. A bet change travels through the controls'
 * onChanged to the tiles' prizes. The chosen goal is not cached here: it is read back from the
 * toggles whenever it is needed, and Play passes it with the bet controls and the two delegates to
 * GoalTiles::play.
 */
#include "lobby/single_game_screen.h"

#include "core/config.h"
#include "core/localization.h"
#include "core/profile.h"
#include "core/utils_scene.h"
#include "engine/content.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/toggle.h"
#include "lobby/bet_controls.h"
#include "lobby/single_player_goal.h"
#include "ui/hub.h"
#include "ui/popup_style.h"
#include "ui/slide_in_screen.h"
#include "ui/sound_manager.h"

namespace lobby {

namespace U = core::QX::Utils;
using core::Config;

namespace {

void screenHandler(engine::ContentRegistry& registry, const char* name,
                   void (SingleGameScreen::*op)()) {
    // The handler keeps only the member pointer and looks the screen up from the event's node each
    // time, so one registration serves whichever screen raised the event. An event from a node
    // with no such screen above it does nothing.
    registry.handler(name, [op](engine::Node& source, const std::string&) {
        if (auto* screen = source.getInParents<SingleGameScreen>()) (screen->*op)();
    });
}

// Takes null because GoalTiles::tile() can return it; callers then have a single check for a
// missing tile and a missing toggle.
engine::Toggle* toggleOf(const SinglePlayerGoal* tile) {
    return tile == nullptr ? nullptr : tile->node().get<engine::Toggle>();
}

}  // namespace

// The constructor and destructor are defined here because the header only forward-declares
// GoalTiles, and unique_ptr needs the complete type to delete it.
SingleGameScreen::SingleGameScreen() = default;
SingleGameScreen::~SingleGameScreen() = default;

void SingleGameScreen::registerContent(engine::ContentRegistry& registry) {
    registry.component("SingleGameScreen", [](engine::Node& node, engine::Attributes&) {
        node.add<SingleGameScreen>();
    });
    screenHandler(registry, "SingleScreen.PlayClick", &SingleGameScreen::PlayClick);
    // The group switches the old tile off before the new one goes on: only the one going on
    // is a choice.
    registry.handler("SingleScreen.OnSelectGoal", [](engine::Node& source, const std::string&) {
        auto* toggle = source.get<engine::Toggle>();
        // A source without a toggle passes this test and counts as a choice.
        if (toggle != nullptr && !toggle->isOn()) return;
        if (auto* screen = source.getInParents<SingleGameScreen>()) screen->OnSelectGoal();
    });
}

engine::Node* SingleGameScreen::Show(const engine::Template& screenTemplate, engine::Node* toHide,
                                     NewGameScreen::OnMatchSingleGameDelegate onMatchSingleGame,
                                     NewGameScreen::OnOpenShopDelegate onOpenShop) {
    // Only its close button closes it: the back key does nothing here.
    engine::Node* screen =
        ui::SlideInScreen::Show(screenTemplate, toHide, {"Single Game Screen", false, false});
    if (screen == nullptr) return nullptr;
    if (auto* self = screen->get<SingleGameScreen>()) {
        // The delegates are set only after SlideInScreen::Show has returned, so code that runs
        // during that call must not rely on them. PlayClick is where they are read.
        self->OnMatchSingleGame = std::move(onMatchSingleGame);
        self->OnOpenShop = std::move(onOpenShop);
    }
    return screen;
}

void SingleGameScreen::awake() {
    engine::Node& screen = node();
    if (core::Localization* loc = core::Localization::Instance()) {
        const std::string path = screen.path();
        loc->localizeButton(path + "/Menu Section/Close Button", "button_back", true);
        loc->localizeText(path + "/Container/Single Game Type/Title", "newGame_freeGameTitle",
                          true);
        loc->localizeText(path + "/Container/Single Game Type/Tip", "singleGame_tip", true);
        loc->localizeText(path + "/Container/Goal Tip", "singleGame_goalTip", true);
        loc->localizeButton(path + "/Container/Play Button", "chipsGame_playButton", true);
    }

    BetControls::restyleTopMenu(screen, true);
    BetControls::restyleTabletBackground(screen);
    BetControls::restyleHeader(screen, "Container/Single Game Type", true);
    BetControls::restyleBetPanel(screen, "Container/Bet Panel", Config::CommonTextColor, true);
    BetControls::restyleHintAndPlay(screen, "Container/Bet Tip", "Container/Play Button/Text");
    if (Config::ReskinVersion() != core::ReskinVersion::Blue) {
        using ui::popup_style::tint;
        tint(screen, "Container/Goal Tip", Config::ClassicGameScreenTipColor);
        // Tints tiles by name, 1 to 5, while GoalTiles counts until a number is missing. A
        // template with a sixth tile needs this bound raised too.
        for (int i = 1; i <= 5; ++i) {
            const std::string tile = "Container/Goals Panel/Goal " + std::to_string(i);
            tint(screen, tile + "/Goal", Config::CommonTextColor);
            tint(screen, tile + "/Prize", Config::CommonTextColor);
        }
        if (Config::ReskinVersion() == core::ReskinVersion::Quillmoor)
            if (engine::Node* tip = screen.find("Container/Goal Tip"))
                if (auto* text = tip->get<engine::Text>()) text->setFontSize(23);
    }

    _controls = std::make_unique<BetControls>(
        screen, BetControls::kSingleSection, BetControls::kSingleBetKey,
        BetControls::Paths{"Container/Play Button", "Container/Bet Panel", "Container/Bet Tip"},
        BetControls::Look{Config::SingleGameScreenBetTipNormalColor, true});
    _goals = std::make_unique<GoalTiles>(screen, "Container/Goals Panel/Goal");
    // Prizes are computed from the bet, so they are rewritten when it changes. The callback is
    // attached after the controls are built, which leaves the first prizes to start().
    _controls->onChanged = [this] {
        if (_goals) _goals->showPrizes(_controls->value());
    };
    // With no goal tile there is no score to play for, so the gate is closed however good the bet
    // is.
    _controls->gatePlay(_goals->count() > 0);
    BetControls::hideChipsCounterWithoutChips(screen);
    engine::logInfo("!!! AlignTopCounters menuWidth = {}",
                    BetControls::writeCounters(screen, true));
}

void SingleGameScreen::start() {
    // The bet must be restored before the prizes are shown, since they are worked out from
    // value().
    _controls->restore();
    _goals->showPrizes(_controls->value());
    if (_goals->count() > 0)
        if (engine::Toggle* toggle = toggleOf(_goals->tile(_goals->storedGoal())))
            toggle->setIsOnWithoutNotify(true);

    ui::Hub* hub = ui::Hub::current();
    const bool active = hub != nullptr && hub->isSingleGameActive();
    U::setText(node().path() + "/Container/Play Button/Text",
               core::Loc::str(active ? "tournament_active" : "chipsGame_playButton", true));
    // The bet and goal stay locked while a single game runs, matching the "tournament_active"
    // label just put on the button.
    EnableControls(!active);
    engine::logInfo("!!! AlignTopCounters menuWidth = {}",
                    BetControls::writeCounters(node(), true));
}

void SingleGameScreen::EnableControls(bool enabled) {
    _controls->setUsable(enabled);
    _goals->setEnabled(enabled);
}

// Scans in tile order and returns the first toggle that is on; tiles that are gone or have no
// toggle are skipped.
int SingleGameScreen::chosenGoal() const {
    for (int i = 0; i < _goals->count(); ++i)
        if (engine::Toggle* toggle = toggleOf(_goals->tile(i)); toggle && toggle->isOn()) return i;
    return -1;
}

int SingleGameScreen::goal() const {
    if (!_goals || _goals->count() == 0) return 0;
    // With no tile on, chosenGoal() gives -1 and max() turns it into 0, the first goal. The count
    // check above keeps that position valid, as goal() throws when out of range.
    return _goals->goal(std::max(0, chosenGoal())).score;
}

void SingleGameScreen::OnSelectGoal() {
    ui::SoundManager::inst().playClick();
    // Stores the tile's position, not its score, so reordering the configured goals changes what a
    // stored value selects.
    GoalTiles::storeGoal(std::max(0, chosenGoal()));
}

void SingleGameScreen::PlayClick() {
    // The controls exist only from awake() on; a click before that is dropped.
    if (!_controls) return;
    GoalTiles::play(*_controls, goal(), OnOpenShop, OnMatchSingleGame);
}

}  // namespace lobby

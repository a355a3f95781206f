/*
 * Sets up a single game: the player picks a bet and a score to reach, and a press on play hands
 * both to the lobby. Waking builds the bet controls and the goal tiles and ties them together, so
 * that a changed bet rewrites the prizes. Init must follow, and again whenever stored choices or a
 * running game should show, since it alone restores the bet and goal and locks the panel. The
 * arrows then move `_goal`, the index that the tiles' positions, the arrows and the play button
 * all depend on.
 */
#include "lobby/new_game_single_panel.h"

#include <algorithm>
#include <utility>

#include "core/config.h"
#include "core/localization.h"
#include "core/utils_scene.h"
#include "engine/button.h"
#include "engine/content.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "lobby/bet_controls.h"
#include "lobby/single_player_goal.h"
#include "ui/hub.h"
#include "ui/popup_style.h"

namespace lobby {

namespace U = core::QX::Utils;
using core::Config;

namespace {

void panelHandler(engine::ContentRegistry& registry, const char* name,
                  void (NewGameSinglePanel::*op)()) {
    registry.handler(name, [op](engine::Node& source, const std::string&) {
        if (auto* panel = source.getInParents<NewGameSinglePanel>()) (panel->*op)();
    });
}

void textHandler(engine::ContentRegistry& registry, const char* name,
                 void (NewGameSinglePanel::*op)(const std::string&)) {
    // Unlike panelHandler, passes on the argument written in the template, which tells ArrowClick
    // its direction.
    registry.handler(name, [op](engine::Node& source, const std::string& argument) {
        if (auto* panel = source.getInParents<NewGameSinglePanel>()) (panel->*op)(argument);
    });
}

// Gives nullptr both for a missing node and for a node without a button; updateArrows skips an
// arrow that is missing.
engine::Button* buttonAt(engine::Node& view, const char* path) {
    engine::Node* n = view.find(path);
    return n == nullptr ? nullptr : n->get<engine::Button>();
}

}  // namespace

NewGameSinglePanel::NewGameSinglePanel() = default;
NewGameSinglePanel::~NewGameSinglePanel() = default;

void NewGameSinglePanel::registerContent(engine::ContentRegistry& registry) {
    registry.component("NewGameSinglePanel", [](engine::Node& node, engine::Attributes&) {
        node.add<NewGameSinglePanel>();
    });
    textHandler(registry, "SinglePanel.ArrowClick", &NewGameSinglePanel::ArrowClick);
    panelHandler(registry, "SinglePanel.PlayClick", &NewGameSinglePanel::PlayClick);
}

void NewGameSinglePanel::awake() {
    engine::Node& panel = node();
    _leftArrow = buttonAt(panel, "Goals Panel/Left Arrow");
    _rightArrow = buttonAt(panel, "Goals Panel/Right Arrow");
    restyle();

    _controls = std::make_unique<BetControls>(
        panel, BetControls::kSingleSection, BetControls::kSingleBetKey,
        BetControls::Paths{"Play Button", "Bet Panel", "Bet Panel/Requirement Text"},
        BetControls::Look{Config::ChipsGameScreenBetTipNormalColor, false});
    _goals = std::make_unique<GoalTiles>(panel, "Goals Panel/Goals/Goal");
    // Prizes depend on the bet, so each change reported by the controls redraws them for the new
    // value.
    _controls->onChanged = [this] {
        if (_goals) _goals->showPrizes(_controls->value());
    };
    // Nothing to reach: nothing to play.
    _controls->gatePlay(_goals->count() > 0);

    if (core::Localization* loc = core::Localization::Instance()) {
        const std::string path = panel.path();
        loc->localizeButton(path + "/Menu Section/Back Button", "newGame_back", true);
        loc->localizeText(path + "/Header/Title", "newGame_freeGameTitle", true);
        loc->localizeText(path + "/Header/Tip", "singleGame_tip", true);
        loc->localizeText(path + "/Goals Panel/Goal Tip", "singleGame_goalTip", true);
        loc->localizeButton(path + "/Play Button", "chipsGame_playButton", true);
    }
    BetControls::hideChipsCounterWithoutChips(panel);
    BetControls::writeCounters(panel, false);
}

// The shared bet panel looks are applied in every edition; Blue stops after them, and only
// Quillmoor reaches the exchange of the arrow images.
void NewGameSinglePanel::restyle() {
    engine::Node& panel = node();
    BetControls::restyleTopMenu(panel, false);
    BetControls::restyleHeader(panel, "Header", false);
    BetControls::restyleBetPanel(panel, "Bet Panel", Config::CommonTextColor, false);
    BetControls::restyleHintAndPlay(panel, "Bet Panel/Requirement Text", "Play Button/Text");
    const core::ReskinVersion edition = Config::ReskinVersion();
    if (edition == core::ReskinVersion::Blue) return;
    using ui::popup_style::tint;
    tint(panel, "Goals Panel/Goal Tip", Config::ClassicGameScreenTipColor);
    // The tiles' node names count from 1, while `_goal` and the loops over GoalTiles count from 0.
    for (int i = 1; i <= 5; ++i) {
        const std::string tile = "Goals Panel/Goals/Goal " + std::to_string(i);
        tint(panel, tile + "/Goal", Config::CommonTextColor);
        tint(panel, tile + "/Prize", Config::CommonTextColor);
    }
    if (edition != core::ReskinVersion::Quillmoor) return;
    for (const char* arrow : {"Goals Panel/Left Arrow", "Goals Panel/Right Arrow"}) {
        U::setActive(panel.find(std::string(arrow) + "/Image"), false);
        U::setActive(panel.find(std::string(arrow) + "/QM Image"), true);
    }
    ui::popup_style::quillmoorText(panel, "Goals Panel/Goal Tip", 0, true);
}

void NewGameSinglePanel::update(float /*dt*/) {
    BetControls::writeCounters(node(), false);
}

// Does nothing before awake has made the controls. It places the tiles outright, without a tween,
// so it can be repeated on each showing.
void NewGameSinglePanel::Init() {
    if (!_controls) return;
    _controls->restore();
    _goal = _goals->storedGoal();
    for (int i = 0; i < _goals->count(); ++i) {
        SinglePlayerGoal* tile = _goals->tile(i);
        if (tile == nullptr) continue;
        tile->setAlpha(i == _goal ? 1 : 0);
        // The chosen tile stands at 0 and the others at whole pitches around it: with `_goal` at
        // 2, tile 0 lies two pitches to the left and tile 3 one to the right. Only the chosen one
        // is opaque.
        tile->node().rect().setX(kGoalPitch * static_cast<float>(i - _goal));
    }
    _goals->showPrizes(_controls->value());

    ui::Hub* hub = ui::Hub::current();
    // Without a hub no game counts as running, and the panel stays usable.
    const bool active = hub != nullptr && hub->isSingleGameActive();
    const std::string path = node().path() + "/Play Button/Text";
    U::setText(path, core::Loc::str(active ? "tournament_active" : "chipsGame_playButton", true));
    enableControls(!active);
}

void NewGameSinglePanel::enableControls(bool enabled) {
    // Must be set before updateArrows, which reads it to decide whether the arrows may be used.
    _locked = !enabled;
    _controls->setUsable(enabled);
    _goals->setEnabled(enabled);
    updateArrows();
}

void NewGameSinglePanel::updateArrows() {
    // While a single game runs the goal stays where it is.
    const bool free = !_locked;
    // An arrow is off at its end of the row: with five goals the left one at index 0, the right
    // one at index 4, where 4 + 1 < 5 fails. With no goals and `_goal` at 0 both are off.
    const std::pair<engine::Button*, bool> arrows[] = {
        {_leftArrow.get(), free && _goal != 0},
        {_rightArrow.get(), free && _goal + 1 < _goals->count()}};
    for (const auto& [arrow, usable] : arrows) {
        if (arrow == nullptr) continue;
        arrow->setInteractable(usable);
        // Quillmoor's arrow is not the button's target: it fades by itself.
        U::SetAlpha(arrow->node().find("QM Image"), usable ? 1.0f : 0.35f);
    }
}

// Moves the choice by one goal. Anything but "left" counts as right. A click is ignored during a
// slide, because the next one would take half-moved positions as its starting points and leave the
// tiles off their pitch.
void NewGameSinglePanel::ArrowClick(const std::string& type) {
    // A bet above the player's level freezes the goal too.
    if (_goalsTweening || !_controls || !_controls->playable()) return;
    const bool left = type == "left";
    // The inner max keeps the upper bound at 0 when there are no goals; std::clamp is undefined
    // with a bound of -1 below its lower one. At either end the target equals the present goal and
    // nothing moves.
    const int target = std::clamp(_goal + (left ? -1 : 1), 0, std::max(0, _goals->count() - 1));
    if (target == _goal) return;

    _goalsTweening = true;
    engine::Tweens& tweens = engine::Tweens::of(*this);
    engine::Sequence slide = tweens.sequence(*this);
    // The tiles move against the arrow: going left from goal 2, tile 1 comes from one pitch left
    // of the centre, so everything shifts right by a pitch.
    const float shift = left ? kGoalPitch : -kGoalPitch;
    for (int i = 0; i < _goals->count(); ++i) {
        SinglePlayerGoal* tile = _goals->tile(i);
        if (tile == nullptr) continue;
        engine::Node& n = tile->node();
        slide.insert(0, tweens.moveX(n, n.rect().anchoredPosition().x + shift, kSlideSecs));
        // All tiles slide, but only the one leaving and the one arriving fade; the others are
        // transparent already.
        if (i != _goal && i != target) continue;
        engine::Handle<SinglePlayerGoal> h(tile);
        slide.insert(0, tweens.value(*tile, tile->alpha(), i == target ? 1.0f : 0.0f, kFadeSecs,
                                     [h](float a) {
                                         if (SinglePlayerGoal* t = h.get()) t->setAlpha(a);
                                     }));
    }
    engine::Handle<NewGameSinglePanel> self(this);
    // The flag is cleared here and nowhere else, so the arrows stay dead until the sequence
    // reaches its end.
    slide.appendCallback([self] {
        if (NewGameSinglePanel* panel = self.get()) panel->_goalsTweening = false;
    });

    // The new goal counts and is stored at once, not when the slide ends, so a press on play
    // during the slide already uses it.
    _goal = target;
    GoalTiles::storeGoal(_goal);
    updateArrows();
}

void NewGameSinglePanel::PlayClick() {
    NewGamePopupScript* lobby = popup.get();
    // With no goals there is no score to read, so the press ends before `_goal` is used as an
    // index.
    if (lobby == nullptr || !_controls || _goals->count() == 0) return;
    // Both callbacks hold the lobby by handle and do nothing if it is gone when they run.
    engine::Handle<NewGamePopupScript> host(lobby);
    GoalTiles::play(
        *_controls, _goals->goal(_goal).score,
        [host](const std::string& category) {
            if (NewGamePopupScript* l = host.get()) l->openShop(category);
        },
        [host](int bet, int score) {
            if (NewGamePopupScript* l = host.get()) l->matchSingleGame(bet, score);
        });
}

}  // namespace lobby

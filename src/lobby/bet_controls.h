#pragma once
// BetControls: what the chips and single setups share, on the phone's panels and the tablet's
// screens alike. It draws a BetLadder into a view: the bet's text, the level hint (the normal
// tip, or the alert naming the level the bet needs), the play button that the level gates, the
// minus and plus buttons and the slider that move along the ladder. It also writes the view's
// top counters and restyles the parts every such view has for the Green and Quillmoor editions.
//
// An empty ladder leaves nothing to bet: the bet reads empty, the controls and Play are off.
// Paths are below the view's own object. The slider is set without raising its change event, so
// that only the player's own moves reach the view's handler. Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "engine/geometry.h"
#include "engine/object.h"
#include "lobby/bet_ladder.h"

namespace engine {
class Button;
class ContentRegistry;
class Node;
class Slider;
}  // namespace engine

namespace lobby {

class BetControls {
public:
    // The ladders' configuration sections and the preferences that remember their bets.
    static constexpr const char* kChipsSection = "game_for_chips";
    static constexpr const char* kChipsBetKey = "lastChipsBet";
    static constexpr const char* kSingleSection = "single_game_chips";
    static constexpr const char* kSingleBetKey = "lastSingleChipsBet";

    struct Paths {
        std::string play;   // the play button
        std::string panel;  // the bet panel: its "Bet Slider", "Bet Minus Button", "Bet Plus
                            // Button" and "Value" are below it
        std::string hint;   // the level hint
    };
    struct Look {
        engine::Color normalHint;  // the hint's colour while the level allows the bet
        bool tablet = false;       // counters centred; the Quillmoor hint in the edition font
    };

    // The ladder of Config.data[`section`], remembered under `preferenceKey`. Finds the parts and
    // sets the slider's range; nothing is drawn until restore().
    BetControls(engine::Node& view, const char* section, const char* preferenceKey, Paths paths,
                Look look);

    int index() const { return _ladder.index(); }
    int value() const { return _ladder.value(); }

    // The remembered bet (or the first rung), drawn.
    void restore();
    // A position (clamped) or a bet (the last rung not above it), remembered and drawn.
    void setIndex(int position);
    void setValue(int bet);
    // One rung up or down; false (nothing drawn) at either end.
    bool step(bool up);
    // The position the slider shows, with its fraction dropped.
    void followSlider();
    // The level allows the bet (and the gate is open): the play button is interactable.
    bool playable() const;
    // The player has the chips the bet stakes.
    bool affordable() const;
    // A second condition on Play besides the level (the single setups need a goal); redraws.
    void gatePlay(bool open);
    // The minus and plus buttons and the slider take input or not (an empty ladder: never).
    void setUsable(bool on);

    // Runs after every change of the bet (the single setups recompute their prizes).
    std::function<void()> onChanged;

    // The bet panel's handlers.
    static void registerContent(engine::ContentRegistry& registry);

    // The "Menu Section" counters of `view`: written from the profile and laid out, flush right
    // on phones or centred on tablets. Returns the menu's width (0 without a menu).
    static float writeCounters(engine::Node& view, bool tablet);
    // At creation, in every edition: without chips the chips counter goes.
    static void hideChipsCounterWithoutChips(engine::Node& view);

    // The editions' looks of the parts every setup has. Blue changes nothing.
    // The top menu: the phone's "Top Bkg" and "Back Button", the tablet's "Top Menu Background"
    // and "Close Button", the menu's line and both amounts.
    static void restyleTopMenu(engine::Node& view, bool tablet);
    // A header at `header` with its "Ribbon", "Icon", "Title" and "Tip" (and their "QM " twins).
    static void restyleHeader(engine::Node& view, const std::string& header, bool tablet);
    // The bet panel: its buttons, slider and value (the value in `valueColour` in Green).
    static void restyleBetPanel(engine::Node& view, const std::string& panel,
                                engine::Color valueColour, bool tablet);
    // The level hint in the edition font (Quillmoor) and the play button's label in the
    // edition's text colour.
    static void restyleHintAndPlay(engine::Node& view, const std::string& hint,
                                   const std::string& playLabel);
    // Quillmoor's book look behind a tablet screen: "Background/QM Center", "Container/Book
    // Image".
    static void restyleTabletBackground(engine::Node& view);

private:
    void redraw();

    engine::Node& _view;
    BetLadder _ladder;
    Paths _paths;
    Look _look;
    engine::Handle<engine::Button> _play;
    engine::Handle<engine::Button> _minus;
    engine::Handle<engine::Button> _plus;
    engine::Handle<engine::Slider> _slider;
    bool _playGate = true;
};

// What the four setups share as views: their BetControls, the bet panel's handlers (the minus
// and plus buttons' "Bet.BetButtonClick(minus)" and "(plus)", the slider's "Bet.OnSliderMove",
// which reach the view above them) and the bet's properties. Each click sounds.
class BetView {
public:
    virtual ~BetView();

    // "plus" steps up, anything else down.
    void BetButtonClick(const std::string& type);
    void OnSliderMove();

    // The position on the ladder (clamped) and the bet (the last rung not above it); both are
    // remembered and drawn.
    void setBetIndex(int position);
    int betIndex() const;
    int betValue() const;
    void setBetValue(int bet);

protected:
    std::unique_ptr<BetControls> _controls;
};

}  // namespace lobby

#pragma once
// NewGameSinglePanel: the single game setup of the phone lobby, a panel the lobby slides in when
// the player picks the single mode. The player stakes a bet from the "single_game_chips" ladder
// (slider, minus and plus) and picks the score to reach from a carousel of goal tiles, moved by
// the left and right arrows; each tile shows what it wins on the bet. Play raises the lobby's
// single-game hand-off with the bet and the goal's score, or the shop's ("chips") when the
// player cannot afford the bet. While a single game runs the choices are locked and Play resumes
// it. The lobby sets `popup` and calls Init() each time it shows the panel, which restores the
// bet ("lastSingleChipsBet") and the goal ("lastChipsGoal"). Main thread only.

#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "lobby/bet_controls.h"
#include "lobby/new_game_delegates.h"

namespace engine {
class Button;
class ContentRegistry;
class Node;
}  // namespace engine

namespace lobby {

class GoalTiles;

class NewGameSinglePanel : public engine::Component, public BetView {
public:
    // The carousel's pitch and its slide.
    static constexpr float kGoalPitch = 255;
    static constexpr float kSlideSecs = 0.2f;
    static constexpr float kFadeSecs = 0.05f;

    NewGameSinglePanel();
    ~NewGameSinglePanel() override;

    // The phone lobby that hosts the panel.
    engine::Handle<NewGamePopupScript> popup;

    // Restores the bet and the goal, lays the carousel out and locks the choices while a single
    // game runs.
    void Init();

    void PlayClick();
    // "left" or anything else (right).
    void ArrowClick(const std::string& type);

    // The chosen goal's position, and whether the carousel is sliding.
    int goal() const { return _goal; }
    bool goalsTweening() const { return _goalsTweening; }

    static void registerContent(engine::ContentRegistry& registry);

    void awake() override;
    void update(float dt) override;
    const char* typeName() const override { return "NewGameSinglePanel"; }

private:
    void restyle();
    void enableControls(bool enabled);
    void updateArrows();

    std::unique_ptr<GoalTiles> _goals;
    int _goal = 0;
    engine::Handle<engine::Button> _leftArrow;
    engine::Handle<engine::Button> _rightArrow;
    bool _goalsTweening = false;
    bool _locked = false;
};

}  // namespace lobby

#pragma once
// SingleGameScreen: the tablet's single game setup, a full screen that slides in over the tablet
// lobby. The player picks a bet from the "single_game_chips" ladder and a score to reach among
// the goal tiles, each showing what it wins on that bet, and presses Play: the screen raises the
// start hand-off with the bet and the goal's score, or the shop's ("chips") when the player
// cannot afford the bet. While a single game runs the choices are locked and Play resumes it.
// Only the close button closes it (the back key does nothing). Main thread only.

#include <memory>
#include <string>

#include "engine/component.h"
#include "lobby/bet_controls.h"
#include "lobby/new_game_delegates.h"

namespace engine {
class ContentRegistry;
class Node;
class Template;
}  // namespace engine

namespace lobby {

class GoalTiles;

class SingleGameScreen : public engine::Component, public BetView {
public:
    SingleGameScreen();
    ~SingleGameScreen() override;

    NewGameScreen::OnMatchSingleGameDelegate OnMatchSingleGame;
    NewGameScreen::OnOpenShopDelegate OnOpenShop;

    // Makes the screen from its template under "Canvas/Popups Layer" and slides it in over
    // `toHide`; nullptr when it cannot be made.
    static engine::Node* Show(const engine::Template& screenTemplate, engine::Node* toHide,
                              NewGameScreen::OnMatchSingleGameDelegate onMatchSingleGame,
                              NewGameScreen::OnOpenShopDelegate onOpenShop);

    void PlayClick();
    // A goal tile's toggle went on: it is remembered ("lastChipsGoal").
    void OnSelectGoal();

    // The score of the goal whose tile is on (the first goal when none is); 0 without goals.
    int goal() const;

    // Minus, plus, slider and the goal tiles take input or not.
    void EnableControls(bool enabled);

    static void registerContent(engine::ContentRegistry& registry);

    void awake() override;
    void start() override;
    const char* typeName() const override { return "SingleGameScreen"; }

private:
    // The position of the first tile that is on, or -1.
    int chosenGoal() const;

    std::unique_ptr<GoalTiles> _goals;
};

}  // namespace lobby

#pragma once
// ChipsGameScreen: the tablet's chips game setup, a full screen that slides in over the tablet
// lobby. The player picks a bet from the "game_for_chips" ladder (slider, minus and plus) and
// presses Play: the screen raises the start hand-off with the bet, or the shop's ("chips") when
// the player cannot afford it. The close button and the back key close it once (ui::SlideInScreen).
// Main thread only.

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

class ChipsGameScreen : public engine::Component, public BetView {
public:
    ChipsGameScreen();
    ~ChipsGameScreen() override;

    NewGameScreen::OnMatchChipsGameDelegate OnMatchChipsGame;
    NewGameScreen::OnOpenShopDelegate OnOpenShop;

    // Makes the screen from its template under "Canvas/Popups Layer" and slides it in over
    // `toHide`; nullptr when it cannot be made.
    static engine::Node* Show(const engine::Template& screenTemplate, engine::Node* toHide,
                              NewGameScreen::OnMatchChipsGameDelegate onMatchChipsGame,
                              NewGameScreen::OnOpenShopDelegate onOpenShop);

    void PlayClick();

    static void registerContent(engine::ContentRegistry& registry);

    void awake() override;
    void start() override;
    const char* typeName() const override { return "ChipsGameScreen"; }
};

}  // namespace lobby

#pragma once
// NewGameChipsPanelScript: the chips game setup of the phone lobby, a panel the lobby slides in
// when the player picks the chips mode. The player picks a bet from the "game_for_chips" ladder
// with "Bet Panel/Bet Slider" or the minus and plus buttons and presses "Play Button": the panel
// raises the lobby's chips-game hand-off with the bet, or the shop's ("chips") when the player
// cannot afford it. The lobby sets `popup` before it shows the panel. The ladder and the position
// last as long as the lobby; the bet is remembered on the device ("lastChipsBet"). The top menu's
// counters follow the profile every frame. Main thread only.

#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "lobby/bet_controls.h"
#include "lobby/new_game_delegates.h"

namespace engine {
class Attributes;
class ContentRegistry;
class Node;
}  // namespace engine

namespace lobby {

class NewGameChipsPanelScript : public engine::Component, public BetView {
public:
    NewGameChipsPanelScript();
    ~NewGameChipsPanelScript() override;

    // The phone lobby that hosts the panel.
    engine::Handle<NewGamePopupScript> popup;

    void PlayClick();

    static void registerContent(engine::ContentRegistry& registry);

    void awake() override;
    void update(float dt) override;
    const char* typeName() const override { return "NewGameChipsPanelScript"; }
};

}  // namespace lobby

#pragma once
// TournamentTypesScreen: the tablet's tournament chooser, shown only while chips are enabled.
// A full screen that slides in over the tablet lobby with two tiles, the classic tournaments
// (tries paid in bonus rolls) and the chips tournaments; each opens a TournamentsScreen of its
// kind over the chooser and passes the opener's load-game and open-shop actions on. Its close
// button and the back key close it once; the back key not while a tournaments screen stands over
// it. Main thread only.

#include "engine/component.h"
#include "engine/content.h"
#include "lobby/new_game_delegates.h"

namespace engine {
class ContentRegistry;
class Node;
}  // namespace engine

namespace lobby {

class TournamentTypesScreen : public engine::Component {
public:
    static constexpr const char* kName = "Tournament Types Screen";

    // The tournaments screen its tiles open (set by its template).
    engine::Template tournamentsTemplate;
    NewGameScreen::OnLoadGameDelegate OnLoadGame;
    NewGameScreen::OnOpenShopDelegate OnOpenShop;

    // Makes the chooser from `screenTemplate` under "Canvas/Popups Layer", stores the actions
    // and slides it in over `toHide`. Returns the screen, or nullptr (logged).
    static engine::Node* Show(const engine::Template& screenTemplate, engine::Node* toHide,
                              NewGameScreen::OnLoadGameDelegate onLoadGame,
                              NewGameScreen::OnOpenShopDelegate onOpenShop);

    // The tiles: a tournaments screen of kind "classic" or "chips" over the chooser.
    void OnClassicTournaments();
    void OnChipsTournaments();
    // Writes the bonus-roll and chips counters and centres them.
    void UpdateTopCounters();

    // <TournamentTypesScreen tournamentsTemplate="templates/lobby/tournaments_screen.xml"/>
    static void fromContent(engine::Node& node, engine::Attributes& attributes);
    static void registerContent(engine::ContentRegistry& registry);

    void awake() override;
    void start() override;
    void update(float dt) override;
    const char* typeName() const override { return "TournamentTypesScreen"; }

private:
    void openTournaments(const char* kind);
    void Recolor();
};

}  // namespace lobby

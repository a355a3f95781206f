/*
 * Makes the lobby's components and the strip's tab handlers known to the content registry under
 * the names that content files use. One call to registerLobbyContent does it all: it registers the
 * tournaments first, then the list's two components and five handlers, then lets each panel and
 * screen register itself.
 */
#include "lobby/lobby_content.h"

#include <string>

#include "engine/app.h"
#include "engine/content.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/world.h"
#include "lobby/bet_controls.h"
#include "lobby/chips_game_screen.h"
#include "lobby/classic_game_screen.h"
#include "lobby/game_item_script.h"
#include "lobby/game_list_script.h"
#include "lobby/mobile_new_game_popup.h"
#include "lobby/new_game_chips_panel.h"
#include "lobby/new_game_single_panel.h"
#include "lobby/new_game_standard_panel.h"
#include "lobby/new_game_tournaments_panel.h"
#include "lobby/new_game_training_panel.h"
#include "lobby/single_game_screen.h"
#include "lobby/single_player_goal.h"
#include "lobby/tablet_new_game_popup.h"
#include "lobby/tablet_new_game_screen.h"
#include "lobby/tournament_types_screen.h"
#include "lobby/tournaments_screen.h"
#include "tournaments/tournaments_content.h"

namespace lobby {

namespace {

// A handler of the strip's tab: runs `op` on the GameListScript above the object that raised it,
// with the pointer where the input last saw it.
void tabHandler(engine::ContentRegistry& registry, const char* name,
                void (GameListScript::*op)(const engine::PointerEvent&)) {
    // The list is looked up when the event arrives, not here, so one registration serves every
    // list that is built from content. The lambda keeps its own copy of the method pointer, since
    // it outlives this call.
    registry.handler(name, [op](engine::Node& source, const std::string&) {
        auto* list = source.getInParents<GameListScript>();
        if (list == nullptr) return;
        // Only the position is filled in; without a world or an app it keeps its default.
        engine::PointerEvent e;
        if (engine::World* w = source.world(); w != nullptr && w->app() != nullptr)
            e.position = w->app()->input().pointerPosition();
        (list->*op)(e);
    });
}

}  // namespace

// The strings below are a contract with the content files: renaming one means renaming it there
// too.
void registerLobbyContent(engine::ContentRegistry& registry) {
    // The lobby's templates hold the tournaments' panels.
    tournaments::registerTournamentsContent(registry);
    registry.component("GameItemScript", GameItemScript::fromContent);
    registry.component("GameListScript", GameListScript::fromContent);
    // Each handler name ends in the name of the method it runs, but nothing ties the two together;
    // the pair given here decides.
    tabHandler(registry, "GamesList.onGamesTabClick", &GameListScript::onGamesTabClick);
    tabHandler(registry, "GamesList.onPointerUp", &GameListScript::onPointerUp);
    tabHandler(registry, "GamesList.onDragBegin", &GameListScript::onDragBegin);
    tabHandler(registry, "GamesList.onDragMove", &GameListScript::onDragMove);
    tabHandler(registry, "GamesList.onDragEnd", &GameListScript::onDragEnd);
    // From here on the classes choose their own names, so a change to a panel's content name or
    // handlers belongs in its registerContent. A new panel needs its line here.
    NewGameTrainingPanelScript::registerContent(registry);
    MobileNewGamePopupScript::registerContent(registry);
    TabletNewGamePopupScript::registerContent(registry);
    NewGameStandardPanel::registerContent(registry);
    ClassicGameScreen::registerContent(registry);
    BetControls::registerContent(registry);
    NewGameChipsPanelScript::registerContent(registry);
    ChipsGameScreen::registerContent(registry);
    NewGameSinglePanel::registerContent(registry);
    SingleGameScreen::registerContent(registry);
    SinglePlayerGoal::registerContent(registry);
    TabletNewGameScreen::registerContent(registry);
    NewGameTournamentsPanel::registerContent(registry);
    TournamentTypesScreen::registerContent(registry);
    TournamentsScreen::registerContent(registry);
}

}  // namespace lobby

/*
 * Gathers the tournaments' registrations behind one call: each line of the function passes the
 * caller's registry on to one screen or sub-panel, which adds its own entries. A component that is
 * not reached from this list is not registered by this call.
 */
#include "tournaments/tournaments_content.h"

#include "engine/content.h"
#include "tournaments/tournament_game_result.h"
#include "tournaments/tournament_info.h"
#include "tournaments/tournament_panel.h"
#include "tournaments/tournament_prize.h"
#include "tournaments/tournament_top.h"
#include "tournaments/tournaments_popup.h"

namespace tournaments {

void registerTournamentsContent(engine::ContentRegistry& registry) {
    registerTournamentGameResultContent(registry);
    registerTournamentsPopupContent(registry);
    TournamentPanelScript::registerContent(registry);
    TournamentInfoScript::registerContent(registry);
    TournamentTopScript::registerContent(registry);
    TournamentPrizeScript::registerContent(registry);
}

}  // namespace tournaments

#pragma once
// TournamentEntry: the one way into a tournament game, shared by every host of tournament
// panels (the tablet screen, the phone lobby's panel, the tournaments popup). From the panel's
// price of the next try it charges a paid try locally, sends "joinTournament", reports the entry
// ("tournamentEnter") and hands the joined game to the host's load-game action.
//
// A game of the tournament that already runs is resumed without a charge. A refused join gives
// the charge back and says so. Too low a balance asks for the shop and leaves the enter buttons
// working. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "engine/object.h"

namespace tournaments {

class TournamentPanelScript;

class TournamentEntry {
public:
    struct Host {
        // The host's panels: their enter buttons are off while a join is under way and on again
        // when it ends (or when it cannot start).
        std::vector<engine::Handle<TournamentPanelScript>> panels;
        // Opens the joined game; may be unset.
        std::function<void(int gameId)> loadGame;
        // Raised with "bonus_rolls" when the player cannot pay; unset: the hub's shop.
        std::function<void(const std::string& category)> openShop;
        // Redraws the host's counters after a local charge or its refund; may be unset.
        std::function<void()> countersChanged;
        // The loading overlay shown until the answer ("TournamentScreen"); empty: none.
        std::string loadingName;
        // The log line of the host's enter step; empty: none.
        std::string logLine;
    };

    // Runs the entry for `panel`'s tournament.
    static void Enter(TournamentPanelScript& panel, Host host);

    // Whether a tournament game with this tournament id runs in the player's games list.
    static bool IsTournamentGameActive(const std::string& tournamentId);
    // Whether the paid tries of this configuration entry cost chips ("attempts" / "currency" 1,
    // or a chips tournament id); else bonus rolls.
    static bool PaysInChips(const std::string& tournamentId, const std::string& configId);
};

}  // namespace tournaments

#pragma once
// The table of commands that "/server.php?request=NAME" reaches once the session is known. Each
// group of commands lives in a file of its own and adds itself here; a later group adds one more
// add...Commands function.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "server/answer.h"
#include "server/context.h"
#include "server/game.h"
#include "server/params.h"

namespace server {

// Runs inside the command's transaction with the signed-in caller; a refused answer undoes
// every write the handler made.
using Handler = std::function<Answer(Context&, const Params&)>;

class Commands {
public:
    void add(std::string name, Handler handler) { table_[std::move(name)] = std::move(handler); }
    const Handler* find(std::string_view name) const {
        auto it = table_.find(name);
        return it == table_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, Handler, std::less<>> table_;
};

void addSessionCommands(Commands& commands);  // sendSocialInfo, sendFcmToken, deleteProfile
void addProfileCommands(Commands& commands);  // getProfile, getProfileInfo, getProfileStats,
                                              // facebookAlert, getFriendsInfo
void addListCommands(
    Commands& commands);  // getGameList, getGameStatusList, getGameStatus, loadGame
void addTurnCommands(Commands& commands);  // roll, pickCell, resetTurn
void addMatchCommands(
    Commands& commands);  // matchGame, cancelMatchGame, processGameInvitation, rematchGame
void addResultCommands(Commands& commands);      // processGameResult
void addChipsCommands(Commands& commands);       // matchGameChips, startSingleChipsGame
void addTournamentCommands(Commands& commands);  // getTournament, getTournamentTable,
                                                 // joinTournament, processTournamentResult,
                                                 // processTournamentTokens
void addShopCommands(Commands& commands);        // trackEvent, getSeasonReward,
                                                 // markDailyBonusMessageSeen
void addMessageCommands(Commands& commands);     // sendMessage

// Every command this server answers.
Commands standardCommands();

// The caller's game named by "gameId": nothing when the id is malformed, unknown or another
// player's.
std::optional<Game> ownGame(Context& ctx, const Params& params);

}  // namespace server

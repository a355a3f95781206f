/*
 * Fills the command table by letting each group add its handlers, and gives handlers one shared
 * check that the caller plays in the game they name.
 */
#include "server/commands.h"

#include <limits>

namespace server {

Commands standardCommands() {
    Commands c;
    // If two groups added the same name, the later call would replace the earlier handler.
    addSessionCommands(c);
    addProfileCommands(c);
    addListCommands(c);
    addTurnCommands(c);
    addMatchCommands(c);
    addResultCommands(c);
    addChipsCommands(c);
    addTournamentCommands(c);
    addShopCommands(c);
    addMessageCommands(c);
    return c;
}

std::optional<Game> ownGame(Context& ctx, const Params& params) {
    auto id = params.integer("gameId", 1, std::numeric_limits<std::int64_t>::max());
    if (!id) return std::nullopt;
    auto game = loadGame(ctx.db, *id);
    if (!game || !game->has(ctx.callerId)) return std::nullopt;
    return game;
}

}  // namespace server

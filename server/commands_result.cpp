// "processGameResult": the result of a finished game, as written when it ended. Asking again
// gives the same answer; the rewards were granted once, at the end.

#include "server/commands.h"

namespace server {
namespace {

Answer processGameResult(Context& ctx, const Params& p) {
    auto game = ownGame(ctx, p);
    if (!game) return Answer::fail("unknown_game");
    if (game->state != kOver) return Answer::fail("game_not_over");
    auto answer = engine::Json::parse(game->resultOf(ctx.callerId));
    if (!answer) return Answer::fail("no_result");
    if (game->showOf(ctx.callerId)) {
        game->showOf(ctx.callerId) = false;
        saveGame(ctx.db, *game);
    }
    return Answer::ok(*answer);
}

}  // namespace

void addResultCommands(Commands& c) {
    c.add("processGameResult", processGameResult);
}

}  // namespace server

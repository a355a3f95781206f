/*
 * Applies three time limits to games, in turn: overdue moves, unanswered invitations, and random
 * matches still waiting for a rival. Each step collects the ids first, then loads, changes and
 * saves the games one by one.
 */
#include "server/sweep.h"

#include <vector>

#include "server/matching.h"
#include "server/results.h"

namespace server {
namespace {

template <class... A>
std::vector<std::int64_t> ids(Context& ctx, const char* sql, const A&... bound) {
    // The ids are read to the end before the caller changes a game, so no query is still stepping
    // through rows that are being rewritten.
    std::vector<std::int64_t> out;
    auto s = ctx.db.prepare(sql);
    s.with(bound...);
    while (s.step()) out.push_back(s.integer(0));
    return out;
}

}  // namespace

void sweep(Context& ctx) {
    for (auto id : ids(ctx, "SELECT id FROM games WHERE state = 1 AND end_time <= ?", ctx.now)) {
        auto game = loadGame(ctx.db, id);
        const User* mover = game ? ctx.person(game->nextTurn) : nullptr;
        // A game whose turn belongs to a bot, or to nobody who can be found, is left as it is.
        if (!mover || mover->bot) continue;
        finishGame(ctx, *game, mover->id);
        saveGame(ctx.db, *game);
    }
    for (auto id : ids(ctx, "SELECT id FROM games WHERE state = 3 AND end_time <= ?", ctx.now)) {
        auto game = loadGame(ctx.db, id);
        game->state = kExpired;
        game->nextTurn = 0;
        game->endTime.reset();
        saveGame(ctx.db, *game);
        ctx.log.info("Server sweep: invitation expired, game = " + std::to_string(id));
    }
    // A chips match has a wait of its own: its players are waiting in front of a popup.
    auto since = [&](int seconds) { return ctx.now - static_cast<std::int64_t>(seconds) * 1000; };
    // Lower ids get their rivals first.
    for (auto id :
         ids(ctx,
             "SELECT id FROM games WHERE state = 0 AND ((type != 2 AND created <= ?) "
             "OR (type = 2 AND created <= ?)) ORDER BY id",
             since(ctx.options.matchWaitSeconds), since(ctx.options.chipsMatchWaitSeconds))) {
        auto game = loadGame(ctx.db, id);
        std::int64_t rival = drawRival(ctx);
        // With no rival drawn the game stays in state 0, and the next sweep tries again.
        if (rival == 0) continue;
        seat(ctx, *game, rival);
        saveGame(ctx.db, *game);
        ctx.log.info("Server sweep: rival seated, game = " + std::to_string(id));
    }
}

}  // namespace server

#include "server/sweep.h"

#include <vector>

#include "server/matching.h"
#include "server/results.h"

namespace server {
namespace {

std::vector<std::int64_t> ids(Context& ctx, const char* sql, std::int64_t bound) {
    std::vector<std::int64_t> out;
    auto s = ctx.db.prepare(sql);
    s.with(bound);
    while (s.step()) out.push_back(s.integer(0));
    return out;
}

}  // namespace

void sweep(Context& ctx) {
    for (auto id : ids(ctx, "SELECT id FROM games WHERE state = 1 AND end_time <= ?", ctx.now)) {
        auto game = loadGame(ctx.db, id);
        const User* mover = game ? ctx.person(game->nextTurn) : nullptr;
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
    std::int64_t waited = ctx.now - static_cast<std::int64_t>(ctx.options.matchWaitSeconds) * 1000;
    for (auto id : ids(ctx, "SELECT id FROM games WHERE state = 0 AND created <= ?", waited)) {
        auto game = loadGame(ctx.db, id);
        std::int64_t rival = drawRival(ctx);
        if (rival == 0) continue;
        seat(ctx, *game, rival);
        saveGame(ctx.db, *game);
        ctx.log.info("Server sweep: rival seated, game = " + std::to_string(id));
    }
}

}  // namespace server

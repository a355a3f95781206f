// New games: a random opponent, a friend's invitation and its answer, a rematch, and cancelling
// a match that still waits.

#include <limits>

#include "server/commands.h"
#include "server/matching.h"
#include "server/records.h"

namespace server {
namespace {

Answer matchFriend(Context& ctx, std::int64_t friendId) {
    std::int64_t me = ctx.callerId;
    const User* other = ctx.person(friendId);
    if (other == nullptr || other->deleted || friendId == me)
        return Answer::fail("unknown_profile");
    if (other->bot) return gameAnswer("matched", startGame(ctx, me, friendId));
    if (auto pending = firstGame(
            ctx, "SELECT id FROM games WHERE state = 3 AND user1 = ? AND user2 = ?", me, friendId))
        return gameAnswer("user_already_invited", *pending);
    return gameAnswer("created", invite(ctx, me, friendId));
}

// Another person's waiting match is joined first (the one who joins moves first: the waiting
// player's list only learns of it at its next refresh). Without one, a server-side rival takes
// the seat at once, or after the configured wait.
Answer matchRandom(Context& ctx) {
    std::int64_t me = ctx.callerId;
    if (auto own = firstGame(
            ctx, "SELECT id FROM games WHERE state = 0 AND type = 0 AND user1 = ? ORDER BY id", me))
        return gameAnswer("already_created", *own);
    if (auto waiting = firstGame(ctx,
                                 "SELECT g.id FROM games g JOIN users u ON u.id = g.user1 WHERE "
                                 "g.state = 0 AND g.type = 0 "
                                 "AND g.user1 != ? AND u.deleted = 0 ORDER BY g.id",
                                 me)) {
        seat(ctx, *waiting, me);
        waiting->nextTurn = me;
        saveGame(ctx.db, *waiting);
        return gameAnswer("matched", *waiting);
    }
    if (ctx.options.matchWaitSeconds <= 0) {
        std::int64_t rival = drawRival(ctx);
        if (rival == 0) return Answer::fail("no_rival");
        return gameAnswer("matched", startGame(ctx, me, rival));
    }
    Game g;
    g.state = kMatching;
    g.user1 = me;
    g.created = ctx.now;
    insertGame(ctx.db, g);
    return gameAnswer("created", g);
}

Answer matchGame(Context& ctx, const Params& p) {
    if (!p.has("friendId")) return matchRandom(ctx);
    auto friendId = p.integer("friendId", 1, std::numeric_limits<std::int64_t>::max());
    if (!friendId) return Answer::fail("bad_parameter");
    return matchFriend(ctx, *friendId);
}

Answer cancelMatchGame(Context& ctx, const Params& p) {
    auto game = ownGame(ctx, p);
    auto body = engine::Json::object();
    if (!game || game->state != kMatching || game->user1 != ctx.callerId) {
        body.set("result", "game_not_matching");
        return Answer::ok(body);
    }
    // A chips match took the bet when it was asked for; nobody took the seat, so it goes back.
    if (game->type == kChips) ctx.caller().chips += game->bet;
    deleteGame(ctx.db, game->id);
    body.set("result", "cancelled");
    return Answer::ok(body);
}

// Only the invited player answers; the one who accepts moves first.
Answer processGameInvitation(Context& ctx, const Params& p) {
    auto game = ownGame(ctx, p);
    if (!game) return Answer::fail("unknown_game");
    if (game->state != kInvitation || game->user2 != ctx.callerId)
        return Answer::fail("not_invited");
    std::string action = p.text("action");
    if (action == "accept") {
        game->state = kRunning;
        game->nextTurn = ctx.callerId;
        game->endTime = ctx.deadline();
    } else if (action == "reject") {
        game->state = kRejected;
        game->nextTurn = 0;
        game->endTime.reset();
    } else {
        return Answer::fail("bad_action");
    }
    saveGame(ctx.db, *game);
    return Answer::done();
}

// A new game against the same rival: at once against a server-side rival, as an invitation
// against a person. A game is played again once.
Answer rematchGame(Context& ctx, const Params& p) {
    auto game = ownGame(ctx, p);
    if (!game) return Answer::fail("unknown_game");
    if (!rematchAvailable(ctx, *game)) return Answer::fail("rematch_unavailable");
    std::int64_t rival = game->other(ctx.callerId);
    Game next = ctx.person(rival)->bot ? startGame(ctx, ctx.callerId, rival)
                                       : invite(ctx, ctx.callerId, rival);
    game->rematchId = next.id;
    saveGame(ctx.db, *game);
    auto body = engine::Json::object();
    body.set("gameId", next.id);
    return Answer::ok(body);
}

}  // namespace

void addMatchCommands(Commands& c) {
    c.add("matchGame", matchGame);
    c.add("cancelMatchGame", cancelMatchGame);
    c.add("processGameInvitation", processGameInvitation);
    c.add("rematchGame", rematchGame);
}

}  // namespace server

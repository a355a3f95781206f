/*
 * Sets up games and gives rivals their turns. startGame stores the game before and after the
 * rivals play, invite stores one that waits for an answer, and seat changes the object it is given
 * without calling saveGame itself.
 */
#include "server/matching.h"

#include <random>
#include <vector>

#include "server/turns.h"

namespace server {

std::int64_t drawRival(Context& ctx) {
    std::vector<std::int64_t> ids;
    // Ordered, so that the same users and the same seed give the same draw.
    auto s = ctx.db.prepare("SELECT id FROM users WHERE is_bot = 1 ORDER BY id");
    while (s.step()) ids.push_back(s.integer(0));
    // 0 means that there is no rival; without this return, the upper bound below would wrap
    // around.
    if (ids.empty()) return 0;
    std::uniform_int_distribution<std::size_t> pick(0, ids.size() - 1);
    return ids[pick(ctx.dice.random())];
}

Game startGame(Context& ctx, std::int64_t first, std::int64_t second, bool tutorial) {
    Game g;
    g.state = kRunning;
    g.user1 = first;
    g.user2 = second;
    g.nextTurn = first;
    g.created = ctx.now;
    g.endTime = ctx.deadline();
    g.tutorial = tutorial;
    // Inserted first so that the game has its id when the rivals play.
    insertGame(ctx.db, g);
    playRivalTurns(ctx, g);
    saveGame(ctx.db, g);
    return g;
}

Game invite(Context& ctx, std::int64_t from, std::int64_t to) {
    Game g;
    g.state = kInvitation;
    g.user1 = from;
    g.user2 = to;
    g.nextTurn = to;
    g.created = ctx.now;
    g.endTime = ctx.deadline();
    insertGame(ctx.db, g);
    return g;
}

void seat(Context& ctx, Game& game, std::int64_t second) {
    game.user2 = second;
    game.state = kRunning;
    game.nextTurn = game.user1;
    game.endTime = ctx.deadline(game.type);
    playRivalTurns(ctx, game);
}

Answer gameAnswer(const char* result, const Game& game) {
    auto body = engine::Json::object();
    body.set("result", result);
    body.set("gameId", game.id);
    return Answer::ok(body);
}

}  // namespace server

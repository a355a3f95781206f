#pragma once
// Making games: a new player's first game, a server-side rival for a random match, invitations
// between two players, rematches.

#include <cstdint>
#include <optional>
#include <string>

#include "server/answer.h"
#include "server/context.h"
#include "server/game.h"

namespace server {

// A server-side rival drawn at random.
std::int64_t drawRival(Context& ctx);
// A new running game between the two; side 1 moves first. Rivals whose move it is play at once.
Game startGame(Context& ctx, std::int64_t first, std::int64_t second, bool tutorial = false);
// A new invitation from `from` to `to`, waiting for the answer until the turn time-out.
Game invite(Context& ctx, std::int64_t from, std::int64_t to);
// Seats `second` in a game that waits for a player; side 1 moves first.
void seat(Context& ctx, Game& game, std::int64_t second);

// The answer of a command that made or found a game: its "result" and "gameId".
Answer gameAnswer(const char* result, const Game& game);
// The game of the first row that the query finds (its first column is a game id).
template <class... A>
std::optional<Game> firstGame(Context& ctx, const char* sql, const A&... values) {
    auto s = ctx.db.prepare(sql);
    s.with(values...);
    return s.step() ? loadGame(ctx.db, s.integer(0)) : std::nullopt;
}

}  // namespace server

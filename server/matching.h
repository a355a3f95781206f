#pragma once
// Making games: a new player's first game, a server-side rival for a random match, invitations
// between two players, rematches.

#include <cstdint>
#include <string>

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

}  // namespace server

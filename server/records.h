#pragma once
// The records the server writes: the game record of "loadGame", the games-list entry, the short
// status of a game and the profile record. Each is built fresh from the stored game or player.

#include <cstdint>

#include "engine/json.h"
#include "server/context.h"
#include "server/game.h"

namespace server {

// The whole game, written from side 1 ("user") towards side 2 ("rival").
engine::Json gameRecord(Context& ctx, const Game& game);
// One row of a player's games list, seen by `viewer`.
engine::Json listEntry(Context& ctx, const Game& game, std::int64_t viewer);
// "id", "state", "nextTurn", "lastMoveTime" and, once over, "winnerId".
engine::Json gameInfo(const Game& game);
engine::Json profileRecord(Context& ctx, const User& user);
// Whether the finished game may still be played again.
bool rematchAvailable(Context& ctx, const Game& game);
// Whether the player is still in the first-game tutorial: a tutorial game running and no other.
bool inTutorial(Context& ctx, std::int64_t userId);

}  // namespace server

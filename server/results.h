#pragma once
// The end of a game: the winner, each player's statistics and, for people, the rewards
// (experience, levels with their bonus rolls, season stars) and the result answer that
// "processGameResult" hands out. Rewards are granted here, once, whether or not the player
// ever asks for the result.

#include <cstdint>

#include "server/context.h"
#include "server/game.h"

namespace server {

// Ends the game; `lostOnTime` is the player who ran out of time, 0 when the board was filled.
void finishGame(Context& ctx, Game& game, std::int64_t lostOnTime);

}  // namespace server

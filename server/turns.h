#pragma once
// A player's turn: rolling (three rolls free, a fourth for a bonus roll or a video, a fifth
// bought with bonus rolls), writing the throw into a category, and the paid turn reset. Each
// step checks the move and returns an error code, leaving the game and the player untouched,
// or an empty text when the move was made.

#include <string>
#include <string_view>
#include <vector>

#include "server/context.h"
#include "server/game.h"

namespace server {

struct RollAsk {
    std::vector<int> indices;  // the dice to throw, 0 to 4; ignored on the turn's first roll
    bool bonusRoll = false;    // "powerups" = "bonus_roll": pays the fourth roll
    bool forVideo = false;     // the fourth roll was paid by watching a video
};

std::string rollDice(Context& ctx, Game& game, User& player, const RollAsk& ask);

struct Pick {
    int score = 0;
    int bonus = 0;
};
// Writes the throw into the category; the game passes to the rival (or stays, in a solo game)
// or ends when every category is filled.
std::string pickCell(Context& ctx, Game& game, User& player, std::string_view category, Pick& out);

std::string resetTurn(Context& ctx, Game& game, User& player);

// Lets server-side rivals play while it is their move.
void playRivalTurns(Context& ctx, Game& game);

}  // namespace server

// The moves of a turn: "roll", "pickCell" and "resetTurn". A move refused changes nothing; an
// offer may ride on the answer of a pick.

#include <array>

#include "server/commands.h"
#include "server/offers.h"
#include "server/seasons.h"
#include "server/time_text.h"
#include "server/turns.h"

namespace server {
namespace {

// "0_2_4": distinct dice 0 to 4 joined by "_"; nothing when malformed.
std::optional<std::vector<int>> diceIndices(const std::string& text) {
    std::vector<int> out;
    std::array<bool, 5> seen{};
    // Each pass takes one digit and its separator, so in "0_2_4" the digits sit at positions 0, 2
    // and 4. A text such as "12" fails because position 1 is not "_". An empty text never enters
    // the loop and is caught by the check after it.
    for (std::size_t i = 0; i < text.size(); i += 2) {
        char c = text[i];
        // The range test comes first because it keeps the index into seen within 0 to 4; a
        // repeated die such as "1_1" is refused on its second pass.
        if (c < '0' || c > '4' || seen[static_cast<std::size_t>(c - '0')]) return std::nullopt;
        if (i + 1 < text.size() && text[i + 1] != '_') return std::nullopt;
        if (i + 1 == text.size() - 1) return std::nullopt;  // a trailing "_"
        seen[static_cast<std::size_t>(c - '0')] = true;
        out.push_back(c - '0');
    }
    if (out.empty()) return std::nullopt;
    return out;
}

void logMove(Context& ctx, const char* what, const Game& game, const std::string& detail) {
    ctx.log.info(std::string("Server ") + what + ": game = " + std::to_string(game.id) +
                 ", user = " + std::to_string(ctx.callerId) + ", " + detail);
}

Answer refuse(Context& ctx, const char* what, std::string error) {
    ctx.log.info(std::string("Server ") + what +
                 ": refused, user = " + std::to_string(ctx.callerId) + ", error = " + error);
    // The error is moved only here, after the log line has used its text.
    return Answer::fail(std::move(error));
}

Answer roll(Context& ctx, const Params& p) {
    auto game = ownGame(ctx, p);
    if (!game) return refuse(ctx, "roll", "unknown_game");
    auto indices = diceIndices(p.text("indices"));
    if (!indices) return refuse(ctx, "roll", "bad_indices");
    // Only the exact texts "bonus_roll" and "1" switch these flags on; anything else, a
    // misspelling included, asks for a plain roll.
    RollAsk ask{*indices, p.text("powerups") == "bonus_roll", p.text("forVideo") == "1"};
    // An empty error text means success. The game is saved only after that, so a refused roll
    // never reaches saveGame.
    if (auto error = rollDice(ctx, *game, ctx.caller(), ask); !error.empty())
        return refuse(ctx, "roll", error);
    saveGame(ctx.db, *game);

    auto dice = engine::Json::array();
    std::string faces;
    for (int d : game->dice) {
        dice.push(d);
        // One character is added for each die, so 2, 3, 4, 5, 6 is logged as "23456"; this reads
        // properly only while a face is a single digit.
        faces += static_cast<char>('0' + d);
    }
    logMove(ctx, "roll", *game, "tries = " + std::to_string(game->tries) + ", dice = " + faces);
    auto body = engine::Json::object();
    body.set("tries", game->tries);
    body.set("dice", dice);
    return Answer::ok(body);
}

Answer pick(Context& ctx, const Params& p) {
    auto game = ownGame(ctx, p);
    if (!game) return refuse(ctx, "pickCell", "unknown_game");
    std::string cell = p.text("cellName");
    Pick picked;
    if (auto error = pickCell(ctx, *game, ctx.caller(), cell, picked); !error.empty())
        return refuse(ctx, "pickCell", error);
    logMove(ctx, "pickCell", *game, "cell = " + cell + ", score = " + std::to_string(picked.score));
    // The rival turns work on the same game object as the pick, so the one save below stores both.
    // The score and bonus in the answer stay those of the caller, since picked is not handed on.
    playRivalTurns(ctx, *game);
    saveGame(ctx.db, *game);
    // Seasons are settled after the finished game is saved. An id without a player gives null from
    // person and is skipped, as are bots. Changes to a player stay in the context and are not
    // written by saveGame.
    if (game->state == kOver)
        for (std::int64_t id : {game->user1, game->user2})
            if (User* player = ctx.person(id); player && !player->bot) settleSeason(ctx, *player);
    auto offer = offerAfterMove(ctx, *game, ctx.caller());

    auto body = engine::Json::object();
    body.set("score", picked.score);
    body.set("bonus", picked.bonus);
    body.set("isOver", game->state == kOver);
    // A game without a winner answers 0 here, while a missing end time answers null.
    body.set("winnerId", game->winner.value_or(0));
    body.set("endTime",
             game->endTime ? engine::Json(timeText(*game->endTime)) : engine::Json(nullptr));
    if (offer) body.set(offer->first, offer->second);
    return Answer::ok(body);
}

Answer reset(Context& ctx, const Params& p) {
    auto game = ownGame(ctx, p);
    if (!game) return refuse(ctx, "resetTurn", "unknown_game");
    if (auto error = resetTurn(ctx, *game, ctx.caller()); !error.empty())
        return refuse(ctx, "resetTurn", error);
    // The reset has already been accepted at this point; a refusal returns above and leaves the
    // stored game as it was.
    saveGame(ctx.db, *game);
    logMove(ctx, "resetTurn", *game, "resets = " + std::to_string(game->resetOf(ctx.callerId)));
    return Answer::done();
}

}  // namespace

void addTurnCommands(Commands& c) {
    // The handlers pick and reset are registered under the names of the rule functions they call,
    // pickCell and resetTurn.
    c.add("roll", roll);
    c.add("pickCell", pick);
    c.add("resetTurn", reset);
}

}  // namespace server

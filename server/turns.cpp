/*
 * Carries a turn from the first roll to the written cell, for people and server-side rivals alike.
 * rollDice throws and charges, pickCell scores the dice, clears them and hands the move on, and
 * resetTurn clears them without handing it on. They share the state in Game: tries and dice
 * describe the turn in progress, and nextTurn says who may act. playRivalTurns goes through
 * rollDice and pickCell, so a rival meets the same checks as a person.
 */
#include "server/turns.h"

#include <array>
#include <optional>
#include <utility>

#include "server/demo_games.h"
#include "server/results.h"
#include "server/rival_play.h"
#include "server/tournaments.h"

namespace server {
namespace {

std::string checkMove(const Game& game, const User& player) {
    if (game.state != kRunning) return "game_not_running";
    if (game.nextTurn != player.id) return "not_your_turn";
    return {};
}

// What the first game deals its new player: five of a kind at once, then, in the second turn, a
// start that dice 1, 2 and 4 hold towards a large straight, completed by dice 3 and 5.
std::optional<std::array<int, 5>> tutorialFaces(const Game& game, const User& player,
                                                int rollNumber) {
    if (!game.tutorial || player.bot || player.id != game.user1) return std::nullopt;
    // Filled cells number the turn, so a turn begun again after resetTurn gets the same script.
    // Holding dice 1, 2 and 4 (2, 3, 4) makes 2 3 5 4 1 on the second roll, a straight from 1 to
    // 5; throwing die 5 alone a third time gives 6, a straight from 2 to 6.
    std::size_t turn = game.cells1.size();
    if (turn == 0 && rollNumber == 1) return std::array<int, 5>{6, 6, 6, 6, 6};
    if (turn != 1) return std::nullopt;
    if (rollNumber == 1) return std::array<int, 5>{2, 3, 6, 4, 6};
    if (rollNumber == 2) return std::array<int, 5>{2, 3, 5, 4, 1};
    if (rollNumber == 3) return std::array<int, 5>{2, 3, 5, 4, 6};
    return std::nullopt;
}

// Where a game's rolls and combinations are counted: "games" by the kind of game, or
// "tournaments" by the kind of tournament.
std::pair<std::string_view, std::string> statsPlace(const Context& ctx, const Game& game) {
    if (game.type == kTournament)
        return {"tournaments", tournamentStatsKey(ctx.content, game.subType, "standard")};
    return {"games", game.type == kSingle  ? "single_chips"
                     : game.type == kChips ? "chips"
                                           : "standard"};
}

}  // namespace

std::string rollDice(Context& ctx, Game& game, User& player, const RollAsk& ask) {
    if (auto error = checkMove(game, player); !error.empty()) return error;
    const Rules& rules = ctx.content.rules();
    if (game.tries >= 5) return "roll_limit";
    int price = 0;
    bool fifth = game.tries == 4;
    // tries counts the rolls already made: at 0 to 2 the next one is free, at 3 it costs 1 bonus
    // roll or 0 for a video, at 4 the configured price. The fourth needs bonusRoll set even when a
    // video paid for it.
    if (game.tries == 3) {
        if (!ask.bonusRoll) return "bonus_roll_required";
        price = ask.forVideo ? 0 : 1;
    } else if (fifth) {
        if (game.fifthOf(player.id) >= rules.fifthRollPerGame) return "fifth_roll_limit";
        price = rules.fifthRollPrice;
    }
    // This is the last check: nothing below returns an error, so dice, balance and counters change
    // together.
    if (player.bonusRolls < price) return "not_enough_bonus_rolls";

    std::array<bool, 5> thrown{};
    bool fresh = game.tries == 0 || game.dice.size() != 5;
    for (int i : ask.indices) thrown[static_cast<std::size_t>(i)] = true;
    if (fresh) {
        thrown.fill(true);
        game.dice.assign(5, 0);
    }
    auto script = tutorialFaces(game, player, game.tries + 1);
    if (!script && ctx.options.demoGames) script = demoFaces(game, player.id, game.tries + 1);
    for (std::size_t i = 0; i < 5; ++i) {
        if (!thrown[i]) continue;
        // A queued die goes before the script, and a held die keeps its face whatever the script
        // says.
        game.dice[i] = script && !ctx.dice.hasQueued() ? (*script)[i] : ctx.dice.next();
    }
    player.bonusRolls -= price;
    if (fifth) ++game.fifthOf(player.id);
    ++game.tries;
    auto [group, key] = statsPlace(ctx, game);
    addCount(player.stats, {group, key, "rolls"}, 1);
    return {};
}

std::string pickCell(Context& ctx, Game& game, User& player, std::string_view category, Pick& out) {
    if (auto error = checkMove(game, player); !error.empty()) return error;
    if (!isCategory(category)) return "unknown_cell";
    Cells& own = game.cellsOf(player.id);
    if (own.contains(category)) return "cell_filled";
    if (game.tries == 0 || game.dice.size() != 5) return "no_dice";

    Dice dice{game.dice[0], game.dice[1], game.dice[2], game.dice[3], game.dice[4]};
    out.score = categoryScore(category, dice);
    // Must read the player's cells before the new one goes in, so that the bonus rests on earlier
    // cells only.
    out.bonus = repeatFiveBonus(category, dice, own);
    own[std::string(category)] = Cell{out.score, out.bonus};
    if (category == "5_of_kind") {
        auto [group, key] = statsPlace(ctx, game);
        addCount(player.stats, {group, key, "combinations", "5_of_kind"}, 1);
    }
    game.lastMoveCell = std::string(category);
    game.lastMove = ctx.now;
    game.tries = 0;
    game.dice.clear();
    // Tested after the cell is written and before the move passes on, so a full game gets no next
    // turn or new deadline here.
    if (game.complete()) {
        finishGame(ctx, game, 0);
        return {};
    }
    game.nextTurn = game.solo() ? player.id : game.other(player.id);
    // A tournament game runs until its tournament ends, whatever the pace of its moves.
    if (game.type != kTournament) game.endTime = ctx.deadline(game.type);
    return {};
}

std::string resetTurn(Context& ctx, Game& game, User& player) {
    if (auto error = checkMove(game, player); !error.empty()) return error;
    const Rules& rules = ctx.content.rules();
    if (game.tries == 0) return "no_dice";
    if (game.resetOf(player.id) >= rules.resetTurnPerGame) return "reset_limit";
    if (player.bonusRolls < rules.resetTurnPrice) return "not_enough_bonus_rolls";
    player.bonusRolls -= rules.resetTurnPrice;
    ++game.resetOf(player.id);
    // With tries at 0 the next rollDice throws all five dice and the three free rolls start again;
    // fifth rolls already counted for the game stay counted.
    game.tries = 0;
    game.dice.clear();
    return {};
}

void playRivalTurns(Context& ctx, Game& game) {
    // Each pass plays one whole turn, at most four a call; the loop also stops once a person is to
    // move.
    for (int guard = 0; guard < 4 && game.state == kRunning; ++guard) {
        User* rival = ctx.person(game.nextTurn);
        if (rival == nullptr || !rival->bot) return;
        Cells& own = game.cellsOf(rival->id);
        if (!rollDice(ctx, game, *rival, {}).empty()) return;
        // Two rolls after the first keep the rival within the three free ones, so no bonus rolls
        // are spent.
        for (int left = 2; left >= 1; --left) {
            Dice dice{game.dice[0], game.dice[1], game.dice[2], game.dice[3], game.dice[4]};
            Holds holds = chooseHolds(dice, own, left, ctx.dice.planning());
            RollAsk ask;
            for (int i = 0; i < 5; ++i)
                if (!holds[static_cast<std::size_t>(i)]) ask.indices.push_back(i);
            // rollDice would count a try even with no die thrown, so holding all five ends the
            // rolling.
            if (ask.indices.empty()) break;
            rollDice(ctx, game, *rival, ask);
        }
        Dice dice{game.dice[0], game.dice[1], game.dice[2], game.dice[3], game.dice[4]};
        Pick pick;
        if (!pickCell(ctx, game, *rival, chooseCategory(dice, own), pick).empty()) return;
        ctx.log.info("Server rival: game = " + std::to_string(game.id) +
                     ", rival = " + std::to_string(rival->id) + ", cell = " + game.lastMoveCell +
                     ", score = " + std::to_string(pick.score));
    }
}

}  // namespace server

/*
 * Ends a game in two stages: finishGame clears the turn and fixes the winner, then settle books
 * the outcome for each player. Settling totals the boards, updates the statistics and, for people,
 * adds experience, stars, levels and chips and stores the result answer as text in the game. It
 * reads the winner and the timeout flag from the game, so both must be set first. finishGame must
 * run once per game, since a second call would pay the rewards again.
 */
#include "server/results.h"

#include <cmath>

#include "server/tournaments.h"

namespace server {
namespace {

// The outcome is 1 for a win, 2 for a draw and 0 for a loss. The divisions drop the remainder: a
// score of 237 gives 43 for a win, 38 for a draw and 21 for a loss.
int experience(int outcome, int score, bool lostOnTime) {
    if (lostOnTime) return 0;
    if (outcome == 1) return 20 + score / 10;
    if (outcome == 2) return 15 + score / 10;
    return 10 + score / 20;
}

int stars(int outcome, bool lostOnTime) {
    if (lostOnTime) return 0;
    return outcome == 1 ? 3 : outcome == 2 ? 2 : 1;
}

// What a player gets back from the game's stakes: a chips game's pot goes to its winner, a draw
// returns each bet; a single game that reached its goal pays the goal's multiple of the bet.
std::int64_t chipsWon(Context& ctx, const Game& game, int outcome) {
    if (game.type == kChips) return outcome == 1 ? 2 * game.bet : outcome == 2 ? game.bet : 0;
    if (game.type != kSingle || outcome != 1) return 0;
    const Goal* goal = ctx.content.rules().goal(game.goal);
    // A goal the rules do not list pays nothing. The product is rounded to the nearest chip: a bet
    // of 25 at a multiple of 1.5 makes 37.5 and pays 38.
    return goal ? std::llround(static_cast<double>(game.bet) * goal->chipsK) : 0;
}

void settle(Context& ctx, Game& game, std::int64_t userId, std::int64_t lostOnTime) {
    User* user = ctx.person(userId);
    if (user == nullptr) return;
    int mine = total(game.cellsOf(userId));
    int theirs = total(game.cellsOf(game.other(userId)));
    // A winner of 0 means a draw, so kGoalMissed must be neither 0 nor a player's id for a missed
    // goal to count as a loss.
    int outcome = *game.winner == 0 ? 2 : *game.winner == userId ? 1 : 0;
    const char* kind = game.type == kSingle  ? "single_chips"
                       : game.type == kChips ? "chips"
                                             : "standard";
    if (game.type == kTournament) {
        // A tournament game has no outcome of its own: its kind keeps the best score.
        keepMax(user->stats,
                {"tournaments", tournamentStatsKey(ctx.content, game.subType, "br_daily"),
                 "max_game_score"},
                mine);
    } else {
        addCount(user->stats,
                 {"games", kind,
                  outcome == 1   ? "win"
                  : outcome == 2 ? "draw"
                                 : "lost"},
                 1);
        keepMax(user->stats, {"games", kind, "max_game_score"}, mine);
    }
    // Bots and deleted accounts stop here: their statistics are kept, but they get no rewards and
    // no result answer.
    if (user->bot || user->deleted) return;

    bool late = lostOnTime == userId;
    int xp = experience(outcome, mine, late);
    int starsWon = stars(outcome, late);
    int before = user->level;
    user->exp += xp;
    user->stars += starsWon;
    // The level never falls, even if levelFor puts the experience below the stored level. Bonus
    // rolls are paid per level gained, so going from 4 to 6 pays levelUpReward twice.
    int after = std::max(before, ctx.content.rules().levelFor(user->exp));
    user->level = after;
    user->bonusRolls += (after - before) * ctx.content.rules().levelUpReward;
    std::int64_t chips = chipsWon(ctx, game, outcome);
    user->chips += chips;
    if (chips > 0) addCount(user->stats, {"games", "chips", "chips"}, chips);

    auto r = engine::Json::object();
    r.set("score", mine);
    r.set("rivalScore", theirs);
    r.set("result", outcome);
    r.set("xp", xp);
    r.set("xp_bonus", 0);
    r.set("stars", starsWon);
    r.set("chips_bonus", 0);
    if (game.type == kChips || game.type == kSingle) r.set("chips", chips);
    if (after > before) r.set("level_up", after);
    if (game.timeout) r.set("timeout", "1");
    auto answer = engine::Json::object();
    answer.set("game_result", r);
    game.resultOf(userId) = answer.dump();
    game.showOf(userId) = true;
}

}  // namespace

void finishGame(Context& ctx, Game& game, std::int64_t lostOnTime) {
    game.state = kOver;
    game.timeout = lostOnTime != 0;
    game.tries = 0;
    game.dice.clear();
    game.endTime.reset();
    game.nextTurn = 0;
    int a = total(game.cells1), b = total(game.cells2);
    // A single game is judged by its goal, not by comparing boards: with a goal of 200, a score of
    // 200 wins and 199 misses, and running out of time misses whatever the score.
    if (game.type == kSingle)
        game.winner = lostOnTime == 0 && a >= game.goal ? game.user1 : kGoalMissed;
    else if (lostOnTime != 0)
        game.winner = game.other(lostOnTime);
    else
        game.winner = a > b ? game.user1 : b > a ? game.user2 : 0;
    settle(ctx, game, game.user1, lostOnTime);
    if (game.user2 != 0) settle(ctx, game, game.user2, lostOnTime);
    if (game.type == kTournament) recordTournamentGame(ctx, game);
    ctx.log.info("Server finishGame: game = " + std::to_string(game.id) +
                 ", winner = " + std::to_string(*game.winner) + ", scores = " + std::to_string(a) +
                 ":" + std::to_string(b) + (game.timeout ? ", timeout = 1" : ""));
}

}  // namespace server

// Games for chips: a chips game against another player or a server-side rival, both staking the
// same bet, and a single game played alone against a goal score for a stake.

#include <limits>

#include "server/commands.h"
#include "server/matching.h"

namespace server {
namespace {

constexpr std::int64_t kMaxBet = std::numeric_limits<std::int32_t>::max();

// Why the caller may not stake `bet` on that ladder; empty when they may.
std::string stakeRefusal(Context& ctx, const std::vector<Stake>& ladder, std::int64_t bet) {
    const Stake* rung = stakeOf(ladder, bet);
    if (rung == nullptr) return "unknown_bet";
    if (ctx.caller().level < rung->level) return "level_too_low";
    if (ctx.caller().chips < bet) return "not_enough_chips";
    return {};
}

// The bet is taken at once. A player already waiting with the same bet is paired ("found": the
// one who joins moves first, as in a random match); otherwise the game waits, and a server-side
// rival takes the seat after the chips wait. A second request while one waits answers the
// waiting game and takes nothing.
Answer matchGameChips(Context& ctx, const Params& p) {
    auto bet = p.integer("bet", 1, kMaxBet);
    if (!bet) return Answer::fail("bad_parameter");
    std::int64_t me = ctx.callerId;
    if (auto own = firstGame(
            ctx, "SELECT id FROM games WHERE state = 0 AND type = 2 AND user1 = ? ORDER BY id", me))
        return gameAnswer("already_created", *own);
    if (auto why = stakeRefusal(ctx, ctx.content.rules().chipsBets, *bet); !why.empty())
        return Answer::fail(why);
    ctx.caller().chips -= *bet;

    if (auto waiting = firstGame(ctx,
                                 "SELECT g.id FROM games g JOIN users u ON u.id = g.user1 WHERE "
                                 "g.state = 0 AND g.type = 2 AND g.bet = ? AND g.user1 != ? "
                                 "AND u.deleted = 0 ORDER BY g.id",
                                 *bet, me)) {
        seat(ctx, *waiting, me);
        waiting->nextTurn = me;
        saveGame(ctx.db, *waiting);
        return gameAnswer("found", *waiting);
    }
    Game g;
    g.type = kChips;
    g.state = kMatching;
    g.user1 = me;
    g.bet = *bet;
    g.created = ctx.now;
    if (ctx.options.chipsMatchWaitSeconds <= 0) {
        std::int64_t rival = drawRival(ctx);
        if (rival == 0) return Answer::fail("no_rival");
        insertGame(ctx.db, g);
        seat(ctx, g, rival);
        saveGame(ctx.db, g);
        return gameAnswer("found", g);
    }
    insertGame(ctx.db, g);
    return gameAnswer("created", g);
}

// One single game runs at a time: asking again while it runs answers that game and takes nothing.
Answer startSingleChipsGame(Context& ctx, const Params& p) {
    auto bet = p.integer("bet", 1, kMaxBet);
    auto goalScore = p.integer("goalScore", 1, kMaxBet);
    if (!bet || !goalScore) return Answer::fail("bad_parameter");
    std::int64_t me = ctx.callerId;
    if (auto running = firstGame(
            ctx, "SELECT id FROM games WHERE state = 1 AND type = 3 AND user1 = ? ORDER BY id", me))
        return gameAnswer("already_created", *running);
    const Rules& rules = ctx.content.rules();
    if (rules.goal(*goalScore) == nullptr) return Answer::fail("unknown_goal");
    if (auto why = stakeRefusal(ctx, rules.singleBets, *bet); !why.empty())
        return Answer::fail(why);
    ctx.caller().chips -= *bet;

    Game g;
    g.type = kSingle;
    g.state = kRunning;
    g.user1 = me;
    g.nextTurn = me;
    g.bet = *bet;
    g.goal = static_cast<int>(*goalScore);
    g.created = ctx.now;
    g.endTime = ctx.deadline(kSingle);
    insertGame(ctx.db, g);
    return gameAnswer("created", g);
}

}  // namespace

void addChipsCommands(Commands& c) {
    c.add("matchGameChips", matchGameChips);
    c.add("startSingleChipsGame", startSingleChipsGame);
}

}  // namespace server

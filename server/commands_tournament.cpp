// The tournaments: what a tournament stands at for the caller, its table, a try (free or paid),
// the prize of a finished period and the exchange of a set of tokens for bonus rolls.

#include "server/commands.h"
#include "server/matching.h"
#include "server/time_text.h"
#include "server/tournaments.h"

namespace server {
namespace {

constexpr std::size_t kTableTop = 10;

engine::Json tableRow(const Entry& e) {
    auto row = engine::Json::object();
    row.set("rank", e.rank);
    row.set("name", e.name);
    row.set("score", e.score);
    row.set("user_id", e.userId);
    return row;
}

// The caller's final place in a finished period and its prize.
engine::Json finalResult(Context& ctx, const Tournament& t, std::int64_t period) {
    auto table = standings(ctx, t, period, period + t.periodMs());
    Entry own = withRank(table, loadEntry(ctx, t, period, ctx.callerId));
    auto result = engine::Json::object();
    result.set("rank", own.rank);
    result.set("score", own.score);
    result.set("reward", rewardFor(t, own.rank));
    return result;
}

// A finished period whose prize waits answers "tournamentResult"; otherwise the caller's place
// in the running period. Either way the end of the running period.
Answer getTournament(Context& ctx, const Params& p) {
    auto t = findTournament(ctx.content, p.text("tournamentId"));
    if (!t) return Answer::fail("unknown_tournament");
    std::int64_t period = t->periodOf(ctx.now);
    auto body = engine::Json::object();
    body.set("state", 0);
    body.set("configId", t->id);
    body.set("endTime", timeText(period + t->periodMs()));
    if (auto finished = unclaimedPeriod(ctx, *t)) {
        body.set("tournamentResult", finalResult(ctx, *t, *finished));
    } else {
        auto table = standings(ctx, *t, period, ctx.now);
        body.set("userInfo", userInfo(withRank(table, loadEntry(ctx, *t, period, ctx.callerId))));
    }
    return Answer::ok(body);
}

// The top of the running period and, for a caller placed below it, the rows around them.
Answer getTournamentTable(Context& ctx, const Params& p) {
    auto t = findTournament(ctx.content, p.text("tournamentId"));
    if (!t) return Answer::fail("unknown_tournament");
    std::int64_t period = t->periodOf(ctx.now);
    auto table = standings(ctx, *t, period, ctx.now);
    Entry own = withRank(table, loadEntry(ctx, *t, period, ctx.callerId));
    auto top = engine::Json::array();
    for (std::size_t i = 0; i < table.size() && i < kTableTop; ++i) top.push(tableRow(table[i]));
    auto body = engine::Json::object();
    body.set("configId", t->id);
    body.set("tableTop", top);
    if (own.rank > static_cast<int>(kTableTop)) {
        auto lower = engine::Json::array();
        auto at = static_cast<std::size_t>(own.rank - 1);
        for (std::size_t i = at - 1; i <= at + 1 && i < table.size(); ++i)
            lower.push(tableRow(table[i]));
        body.set("tableLower", lower);
    } else {
        body.set("tableLower", nullptr);
    }
    body.set("userInfo", userInfo(own));
    return Answer::ok(body);
}

// A try: the caller's running game of this tournament when there is one (nothing is charged);
// else a new game, free while free tries are left and otherwise for the next paid price, taken
// from the configured currency. The game runs until the period ends.
Answer joinTournament(Context& ctx, const Params& p) {
    auto t = findTournament(ctx.content, p.text("tournamentId"));
    if (!t) return Answer::fail("unknown_tournament");
    std::int64_t me = ctx.callerId;
    if (auto running = firstGame(ctx,
                                 "SELECT id FROM games WHERE state = 1 AND type = 1 AND "
                                 "sub_type = ? AND user1 = ? ORDER BY id",
                                 t->id, me))
        return gameAnswer("already_created", *running);

    std::int64_t period = t->periodOf(ctx.now);
    auto price = t->price(loadEntry(ctx, *t, period, me).attempts);
    if (!price) return Answer::fail("no_attempts");
    User& player = ctx.caller();
    if (t->chips) {
        if (player.chips < *price) return Answer::fail("not_enough_chips");
        player.chips -= *price;
    } else {
        if (player.bonusRolls < *price) return Answer::fail("not_enough_bonus_rolls");
        player.bonusRolls -= static_cast<int>(*price);
    }
    countAttempt(ctx, *t, period, me);

    Game g;
    g.type = kTournament;
    g.subType = t->id;
    g.state = kRunning;
    g.user1 = me;
    g.nextTurn = me;
    g.created = ctx.now;
    g.endTime = period + t->periodMs();
    insertGame(ctx.db, g);
    ctx.log.info("Server joinTournament: user = " + std::to_string(me) + ", tournament = " + t->id +
                 ", game = " + std::to_string(g.id) + ", price = " + std::to_string(*price));
    return gameAnswer("created", g);
}

// Pays the prize of the oldest finished period not yet claimed, once, and counts the tournament
// (and a place on the podium) in the caller's statistics; with "processTokens" = "1" its token
// joins the caller's tokens of this tournament.
Answer processTournamentResult(Context& ctx, const Params& p) {
    auto t = findTournament(ctx.content, p.text("tournamentId"));
    if (!t) return Answer::fail("unknown_tournament");
    auto period = unclaimedPeriod(ctx, *t);
    if (!period) return Answer::fail("no_result");
    auto result = finalResult(ctx, *t, *period);
    auto reward = result.get("reward");
    User& player = ctx.caller();
    player.bonusRolls += reward.getInt("bonusRolls") + reward.getInt("bonusRollsBonus");
    addCount(player.stats, {"tournaments", t->statsKey, "count"}, 1);
    if (int rank = result.getInt("rank"); rank >= 1 && rank <= 3)
        addCount(player.stats, {"tournaments", t->statsKey, "ranks", std::to_string(rank)}, 1);
    if (p.text("processTokens") == "1")
        addTokens(ctx, ctx.callerId, t->id, reward.getInt("tokens"));
    markClaimed(ctx, *t, *period);
    auto body = engine::Json::object();
    body.set("tournamentResult", result);
    return Answer::ok(body);
}

// Every whole set of tokens is exchanged for the set's worth in bonus rolls; "tokens" is the
// change of the caller's tokens.
Answer processTournamentTokens(Context& ctx, const Params& p) {
    auto t = findTournament(ctx.content, p.text("tournamentId"));
    if (!t) return Answer::fail("unknown_tournament");
    int sets = tokensOf(ctx, ctx.callerId, t->id) / kTokenSet;
    if (sets <= 0) return Answer::fail("not_enough_tokens");
    int bonusRolls = sets * t->tokenSetWorth();
    addTokens(ctx, ctx.callerId, t->id, -sets * kTokenSet);
    ctx.caller().bonusRolls += bonusRolls;
    auto body = engine::Json::object();
    body.set("tokens", -sets * kTokenSet);
    body.set("bonusRolls", bonusRolls);
    return Answer::ok(body);
}

}  // namespace

void addTournamentCommands(Commands& c) {
    c.add("getTournament", getTournament);
    c.add("getTournamentTable", getTournamentTable);
    c.add("joinTournament", joinTournament);
    c.add("processTournamentResult", processTournamentResult);
    c.add("processTournamentTokens", processTournamentTokens);
}

}  // namespace server

/*
 * Keeps players' tournament entries per period and ranks them against computed rivals. When a game
 * ends, recordTournamentGame() adds its total to the player's row, builds the standings and writes
 * the player's place into the game's result. Rivals' tries are not stored: rivalEntry() works them
 * out again from a fixed seed on each reading. On the reward side, unclaimedPeriod() finds a
 * finished period, rewardFor() prices a rank and markClaimed() closes the period, while token
 * balances have a table of their own.
 */
#include "server/tournaments.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <random>

#include "server/scoring.h"

namespace server {
namespace {

// Scores are stored as "210,185", in the order played. No scores give empty text, which the
// queries below take to mean that no game was finished.
std::string joinScores(const std::vector<int>& scores) {
    std::string out;
    for (int s : scores) out += (out.empty() ? "" : ",") + std::to_string(s);
    return out;
}

std::vector<int> splitScores(const std::string& text) {
    std::vector<int> out;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        int v = 0;
        auto [next, ec] = std::from_chars(p, end, v);
        // Stops at the first thing that is not a number and keeps the scores read before it.
        if (ec != std::errc()) break;
        out.push_back(v);
        p = next < end ? next + 1 : end;
    }
    return out;
}

// Works out the score that ranks an entry from its tries.
void tally(Entry& e, bool best) {
    // Works on a copy, so `scores` keeps all tries in playing order for storage. Tries of 150, 240
    // and 200 count as 240 and 200 under `best`, a score of 440; otherwise all three count, 590.
    // Call this again after changing `scores`, or `counted` and `score` go stale.
    e.counted = e.scores;
    if (best) {
        std::sort(e.counted.begin(), e.counted.end(), std::greater<>());
        if (e.counted.size() > 2) e.counted.resize(2);
    }
    e.score = std::accumulate(e.counted.begin(), e.counted.end(), 0);
}

// The same numbers for the same tournament, period and rival, whatever the server's seed.
std::uint64_t rivalSeed(std::string_view id, std::int64_t period, std::int64_t rival) {
    std::uint64_t h = 1469598103934665603ull;
    // Xor, then multiply, byte by byte, so the order of the characters matters. The period and the
    // rival are multiplied by different odd constants before they are mixed in, so that swapping
    // their values does not give the same seed.
    for (unsigned char c : id) h = (h ^ c) * 1099511628211ull;
    h ^= static_cast<std::uint64_t>(period) * 0x9e3779b97f4a7c15ull;
    h ^= static_cast<std::uint64_t>(rival) * 0xc2b2ae3d27d4eb4full;
    return h;
}

// A rival's tries in a period that have been played by `at`. A rival plays between one and two
// more tries than the free ones, at moments spread over the period, and scores around what its
// level suggests.
Entry rivalEntry(const Tournament& t, std::int64_t period, std::int64_t at, std::int64_t id,
                 std::string name, int level) {
    std::mt19937_64 draw(rivalSeed(t.id, period, id));
    // With 3 free tries this draws 1 to 5. The standard fixes the engine's output but not how the
    // distributions use it, so another standard library may give rivals other scores.
    int tries = std::uniform_int_distribution<int>(1, std::max(2, t.freeTries + 2))(draw);
    std::uniform_int_distribution<std::int64_t> moment(0, t.periodMs() - 1);
    std::normal_distribution<double> score(170.0 + 5.0 * level, 40.0);
    Entry e;
    e.userId = id;
    e.name = std::move(name);
    for (int i = 0; i < tries; ++i) {
        // The moment and the score are both drawn before a later try is skipped. Skipping first
        // would shift the random sequence, and the scores of tries already shown could change as
        // `at` moves on.
        std::int64_t when = period + moment(draw);
        // The mean rises by 5 points a level: level 10 centres on 220. The clamp cuts off the far
        // tails of the normal distribution.
        int points = std::clamp(static_cast<int>(score(draw)), 60, 375);
        if (when > at) continue;
        ++e.attempts;
        e.scores.push_back(points);
    }
    tally(e, t.best);
    return e;
}

std::string fullName(const std::string& first, const std::string& last) {
    return last.empty() ? first : first + " " + last;
}

}  // namespace

std::int64_t Tournament::periodOf(std::int64_t ms) const {
    std::int64_t len = periodMs();
    // Periods are counted from 1970 and rounded down, also for negative times. With a length of
    // 100, 250 falls in period 200 and -1 in period -100.
    return ms >= 0 ? ms / len * len : (ms - len + 1) / len * len;
}

std::optional<std::int64_t> Tournament::price(int used) const {
    // 0 means a free try and nothing means no further try. With 2 free tries and prices 5 and 10,
    // `used` of 1 gives 0, 2 gives 5, 3 gives 10, and so does 7, because the last price repeats. A
    // price of zero or less in the list closes the tournament at that point.
    if (used < freeTries) return 0;
    if (paidPrices.empty()) return std::nullopt;
    std::size_t i = std::min(static_cast<std::size_t>(used - freeTries), paidPrices.size() - 1);
    if (paidPrices[i] <= 0) return std::nullopt;
    return paidPrices[i];
}

std::optional<Tournament> findTournament(const Content& content, std::string_view id) {
    if (id.empty() || !content.tournamentConfig(id)) return std::nullopt;
    auto doc = engine::Json::parse(content.configText());
    if (!doc) return std::nullopt;
    auto section = doc->get("tournaments");
    Tournament t;
    t.id = std::string(id);
    // Tested in this order, as the client does, should two kinds share an id.
    for (const char* kind : {"br_daily", "br_short", "ch_daily", "ch_short"}) {
        if (section.get("ids").getText(kind) != id) continue;
        // The fourth letter tells "daily" from "short". The "br_" names serve as the stats key
        // unchanged, while "ch_daily" becomes "chips_daily". An id listed under none of the kinds
        // leaves both fields at their defaults.
        t.daily = kind[3] == 'd';
        t.statsKey = kind[0] == 'b' ? kind : std::string("chips_") + (kind + 3);
        break;
    }
    auto entry = section.get(id);
    t.best = entry.getText("scoringType") == "best";
    auto attempts = entry.get("attempts");
    t.freeTries = std::max(0, attempts.getInt("free"));
    for (const auto& p : attempts.get("paidPrice").items()) t.paidPrices.push_back(p.asInt64());
    t.chips = attempts.getInt("currency") == 1;
    t.rewards = entry.get("rewards");
    return t;
}

std::string tournamentStatsKey(const Content& content, std::string_view id,
                               std::string_view fallback) {
    auto t = findTournament(content, id);
    return t ? t->statsKey : std::string(fallback);
}

Entry loadEntry(Context& ctx, const Tournament& t, std::int64_t period, std::int64_t userId) {
    Entry e;
    e.userId = userId;
    // An unknown user leaves the name empty, and a missing row leaves no attempts and no scores.
    // The rank is not set here; it comes from standings().
    if (const User* u = ctx.person(userId)) e.name = u->fullName();
    auto s = ctx.db.prepare(
        "SELECT attempts, scores FROM tournament_entries WHERE tournament = ? AND "
        "period = ? AND user_id = ?");
    s.with(t.id, period, userId);
    if (s.step()) {
        e.attempts = static_cast<int>(s.integer(0));
        e.scores = splitScores(s.text(1));
    }
    tally(e, t.best);
    return e;
}

std::vector<Entry> standings(Context& ctx, const Tournament& t, std::int64_t period,
                             std::int64_t at) {
    std::vector<Entry> table;
    // Players who started a try but have no finished game are left out, so they have no rank yet.
    auto people = ctx.db.prepare(
        "SELECT e.user_id, u.first_name, u.last_name, e.attempts, e.scores FROM "
        "tournament_entries e JOIN users u ON u.id = e.user_id WHERE e.tournament = ? AND "
        "e.period = ? AND e.scores != '' AND u.deleted = 0");
    people.with(t.id, period);
    while (people.step()) {
        Entry e;
        e.userId = people.integer(0);
        e.name = fullName(people.text(1), people.text(2));
        e.attempts = static_cast<int>(people.integer(3));
        e.scores = splitScores(people.text(4));
        tally(e, t.best);
        table.push_back(std::move(e));
    }
    auto rivals =
        ctx.db.prepare("SELECT id, first_name, last_name, level FROM users WHERE is_bot = 1");
    while (rivals.step()) {
        Entry e =
            rivalEntry(t, period, at, rivals.integer(0), fullName(rivals.text(1), rivals.text(2)),
                       static_cast<int>(rivals.integer(3)));
        // A rival appears once its first try has been played by `at`, so the table fills up as the
        // period goes on.
        if (!e.scores.empty()) table.push_back(std::move(e));
    }
    std::sort(table.begin(), table.end(), [](const Entry& a, const Entry& b) {
        // Equal scores go to the lower user id. Ranks are therefore not shared, two players on 400
        // taking 1 and 2, and the order is the same on every reading.
        return a.score != b.score ? a.score > b.score : a.userId < b.userId;
    });
    for (std::size_t i = 0; i < table.size(); ++i) table[i].rank = static_cast<int>(i) + 1;
    return table;
}

Entry withRank(const std::vector<Entry>& table, Entry own) {
    // The table's row carries the rank. Without one, `own` goes back as it came, and userInfo()
    // then leaves out rank and score.
    for (const auto& row : table)
        if (row.userId == own.userId) return row;
    return own;
}

void countAttempt(Context& ctx, const Tournament& t, std::int64_t period, std::int64_t userId) {
    ctx.db
        .prepare(
            "INSERT INTO tournament_entries(tournament, period, user_id, attempts) "
            "VALUES(?, ?, ?, 1) ON CONFLICT(tournament, period, user_id) "
            "DO UPDATE SET attempts = attempts + 1")
        .with(t.id, period, userId)
        .run();
}

void recordTournamentGame(Context& ctx, Game& game) {
    auto t = findTournament(ctx.content, game.subType);
    if (!t) return;
    // Taken from the game's creation, not from now: a game begun just before a period ends counts
    // in that period even when it is finished later.
    std::int64_t period = t->periodOf(game.created);
    Entry own = loadEntry(ctx, *t, period, game.user1);
    own.scores.push_back(total(game.cells1));
    // An existing row keeps its attempts and gets the new score list; the 1 is used just when no
    // row exists yet.
    ctx.db
        .prepare(
            "INSERT INTO tournament_entries(tournament, period, user_id, attempts, scores) "
            "VALUES(?, ?, ?, 1, ?) ON CONFLICT(tournament, period, user_id) "
            "DO UPDATE SET scores = excluded.scores")
        .with(t->id, period, game.user1, joinScores(own.scores))
        .run();

    // For a game that finishes late, the table is taken at the period's end.
    auto table = standings(ctx, *t, period, std::min(ctx.now, period + t->periodMs()));
    own = withRank(table, loadEntry(ctx, *t, period, game.user1));
    auto result = engine::Json::parse(game.result1);
    // The score is already stored by now; a result that is not a JSON object just goes without the
    // tournament details.
    if (!result || !result->isObject()) return;
    auto info = userInfo(own);
    info.remove("attempts");
    result->set("tournamentInfo", info);
    game.result1 = result->dump();
}

engine::Json rewardFor(const Tournament& t, int rank) {
    std::optional<int> bonusRolls, tokens;
    for (const auto& row : t.rewards.items()) {
        std::string limit = row.getText("rank");
        // "all" also reaches an entry without a rank, passed as 0.
        bool reaches = limit == "all" || (rank > 0 && rank <= row.getInt("rank"));
        if (!reaches) continue;
        // The first row that reaches the rank wins, separately for each kind of reward, so the
        // order of the rows matters. With rank 1 giving 50 rolls, then rank 10 giving 20 rolls and
        // 3 tokens, a first place gets 50 and 3, a fourth place 20 and 3.
        if (row.has("bonusRolls") && !bonusRolls) bonusRolls = row.getInt("bonusRolls");
        if (row.has("tokens") && !tokens) tokens = row.getInt("tokens");
    }
    auto reward = engine::Json::object();
    reward.set("bonusRolls", bonusRolls.value_or(0));
    reward.set("bonusRollsBonus", 0);
    reward.set("tokens", tokens.value_or(0));
    return reward;
}

std::optional<std::int64_t> unclaimedPeriod(Context& ctx, const Tournament& t) {
    auto s = ctx.db.prepare(
        "SELECT period FROM tournament_entries WHERE tournament = ? AND user_id = ? AND "
        "claimed = 0 AND scores != '' AND period < ? ORDER BY period LIMIT 1");
    // The bound is the start of the running period, so that one is not offered yet. The oldest
    // unclaimed period comes first; once it is marked claimed, the next call finds the one after
    // it.
    s.with(t.id, ctx.callerId, t.periodOf(ctx.now));
    if (!s.step()) return std::nullopt;
    return s.integer(0);
}

void markClaimed(Context& ctx, const Tournament& t, std::int64_t period) {
    ctx.db
        .prepare(
            "UPDATE tournament_entries SET claimed = 1 WHERE tournament = ? AND period = ? AND "
            "user_id = ?")
        .with(t.id, period, ctx.callerId)
        .run();
}

int tokensOf(Context& ctx, std::int64_t userId, std::string_view tournament) {
    auto s =
        ctx.db.prepare("SELECT tokens FROM tournament_tokens WHERE user_id = ? AND tournament = ?");
    s.with(userId, tournament);
    return s.step() ? static_cast<int>(s.integer(0)) : 0;
}

void addTokens(Context& ctx, std::int64_t userId, std::string_view tournament, int delta) {
    // `delta` is added to the balance or, when there is no row, becomes the balance; a negative
    // one takes tokens away.
    ctx.db
        .prepare(
            "INSERT INTO tournament_tokens(user_id, tournament, tokens) VALUES(?, ?, ?) "
            "ON CONFLICT(user_id, tournament) DO UPDATE SET tokens = tokens + excluded.tokens")
        .with(userId, tournament, static_cast<std::int64_t>(delta))
        .run();
}

engine::Json tokensRecord(Context& ctx, std::int64_t userId) {
    auto out = engine::Json::object();
    auto s = ctx.db.prepare("SELECT tournament, tokens FROM tournament_tokens WHERE user_id = ?");
    s.with(userId);
    while (s.step()) {
        auto entry = engine::Json::object();
        entry.set("tokens", s.integer(1));
        out.set(s.text(0), entry);
    }
    return out;
}

engine::Json userInfo(const Entry& entry) {
    auto info = engine::Json::object();
    info.set("attempts", entry.attempts);
    // Rank 0 means the entry is not in the standings, and then just the attempts are told.
    if (entry.rank > 0) {
        info.set("rank", entry.rank);
        info.set("score", entry.score);
        auto scores = engine::Json::array();
        // These are the tries that make up the score, so under `best` at most two, highest first.
        for (int s : entry.counted) scores.push(s);
        auto data = engine::Json::object();
        data.set("scores", scores);
        info.set("data", data);
    }
    return info;
}

}  // namespace server

#pragma once
// The four tournaments: their rules from the configuration's "tournaments" section, the periods
// they run for, each player's tries and scores in a period, the table of a period (players and
// server-side rivals ranked together), the prizes by rank and the tokens a player holds.
//
// A short tournament runs for four hours, a daily one for a day; periods start on the hour
// (short: 00:00, 04:00, ... UTC) and at midnight UTC. Server-side rivals take part in every
// period: their tries and scores are drawn from the tournament, the period and the rival, so
// that the table is the same after a restart, and a try counts once its moment in the period
// has passed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json.h"
#include "server/context.h"
#include "server/game.h"

namespace server {

inline constexpr std::int64_t kShortPeriodMs = 4 * 3600 * 1000LL;
inline constexpr std::int64_t kDailyPeriodMs = 24 * 3600 * 1000LL;
// Tokens that make a set, exchanged for bonus rolls: 1 in a short tournament, 5 in a daily one.
inline constexpr int kTokenSet = 5;

struct Tournament {
    std::string id;  // the server id, also the key of its configuration entry
    bool daily = false;
    std::string statsKey;  // where the statistics count it: "br_daily", "chips_short", ...
    bool best = false;     // scoring "best": the two best tries count; "sum": every try counts
    int freeTries = 0;
    std::vector<std::int64_t> paidPrices;  // the last price repeats
    bool chips = false;                    // the paid price is in chips, else in bonus rolls
    engine::Json rewards;                  // the configured prize rows

    std::int64_t periodMs() const { return daily ? kDailyPeriodMs : kShortPeriodMs; }
    // The start of the period that holds the moment.
    std::int64_t periodOf(std::int64_t ms) const;
    int tokenSetWorth() const { return daily ? 5 : 1; }
    // What the next try costs after `used` tries: 0 for a free one; nothing when no try is left.
    std::optional<std::int64_t> price(int used) const;
};

// The tournament of a server id that the configuration lists, or nothing.
std::optional<Tournament> findTournament(const Content& content, std::string_view id);
// The statistics key of a tournament id; `fallback` when the configuration lists no such id.
std::string tournamentStatsKey(const Content& content, std::string_view id,
                               std::string_view fallback);

// One player's share of one period. The score is what ranks them: the sum of the tries that
// count, and `counted` lists those tries' scores.
struct Entry {
    std::int64_t userId = 0;
    std::string name;
    int attempts = 0;  // tries taken, finished or not
    std::vector<int> scores;
    int score = 0;
    std::vector<int> counted;
    int rank = 0;  // 0 while the player has finished no try
};

// The caller's entry in a period; an empty one when they have not taken part.
Entry loadEntry(Context& ctx, const Tournament& t, std::int64_t period, std::int64_t userId);
// Everybody with a finished try in the period, as the table stands at `at`, best first.
std::vector<Entry> standings(Context& ctx, const Tournament& t, std::int64_t period,
                             std::int64_t at);
// The caller's row of a table, with rank; the entry itself when they are not in it.
Entry withRank(const std::vector<Entry>& table, Entry own);

// Counts one more try of the caller in the current period.
void countAttempt(Context& ctx, const Tournament& t, std::int64_t period, std::int64_t userId);
// A finished tournament game: its score joins the player's tries of its period, and the result
// that "processGameResult" gives carries the player's place and tournament score.
void recordTournamentGame(Context& ctx, Game& game);

// The prize of a final rank: "bonusRolls", "bonusRollsBonus" and "tokens".
engine::Json rewardFor(const Tournament& t, int rank);
// The oldest finished period of the tournament whose prize the caller has not claimed yet.
std::optional<std::int64_t> unclaimedPeriod(Context& ctx, const Tournament& t);
void markClaimed(Context& ctx, const Tournament& t, std::int64_t period);

int tokensOf(Context& ctx, std::int64_t userId, std::string_view tournament);
void addTokens(Context& ctx, std::int64_t userId, std::string_view tournament, int delta);
// The profile record's "tournaments": per tournament id an object with "tokens".
engine::Json tokensRecord(Context& ctx, std::int64_t userId);

// "userInfo" of an entry: "attempts" and, once ranked, "rank", "score" and "data"."scores".
engine::Json userInfo(const Entry& entry);

}  // namespace server

/*
 * Tracks a player's progress through seasons, each a calendar month in UTC. Stars gather on the
 * user until settleSeason moves them to the last open level, opens what it can and saves the rows;
 * granting a pass and claiming a reward both begin with that step. Rows are keyed by the month's
 * first millisecond, so a new month finds none and starts with one empty level. The user's own
 * fields change only in memory here and must be stored along with the season rows, or the same
 * stars would count again.
 */
#include "server/seasons.h"

#include <ctime>

#include "server/time_text.h"

namespace server {
namespace {

// The first millisecond of the month that holds `ms`, moved by `months`.
std::int64_t monthStart(std::int64_t ms, int months) {
    // Division truncates towards zero, so negative times are shifted to round down: -1 ms becomes
    // second -1, still in December 1969, instead of second 0 in January 1970.
    std::time_t seconds = static_cast<std::time_t>(ms >= 0 ? ms / 1000 : (ms - 999) / 1000);
    std::tm t{};
    gmtime_r(&seconds, &t);
    // The month counts from 0, so December plus one gives 12, which carries into the next year as
    // month 0.
    int month = t.tm_mon + months;
    std::tm first{};
    first.tm_year = t.tm_year + month / 12;
    first.tm_mon = month % 12;
    first.tm_mday = 1;
    return static_cast<std::int64_t>(timegm(&first)) * 1000;
}

// With an active pass both rewards must be taken before a level is done; without one the free
// reward is enough.
bool complete(const SeasonProgress& level, bool passActive) {
    return level.free && (!passActive || level.pass);
}

void saveSeason(Context& ctx, std::int64_t userId, const Season& season) {
    // The position in the vector is the level number. loadSeason relies on this, as it rebuilds
    // the vector by row order alone.
    for (std::size_t i = 0; i < season.levels.size(); ++i) {
        const auto& level = season.levels[i];
        ctx.db
            .prepare(
                "INSERT INTO season_levels(user_id, season, level, stars, free_taken, pass_taken) "
                "VALUES(?, ?, ?, ?, ?, ?) ON CONFLICT(user_id, season, level) DO UPDATE SET "
                "stars = excluded.stars, free_taken = excluded.free_taken, "
                "pass_taken = excluded.pass_taken")
            .with(userId, season.start, static_cast<std::int64_t>(i), level.stars, level.free,
                  level.pass)
            .run();
    }
}

// Opens the next levels while the last one is finished and its rewards are taken.
void openLevels(Context& ctx, Season& season) {
    auto configured = static_cast<std::int64_t>(Catalog(ctx.content).seasonLevels().size());
    bool pass = season.passActive(ctx.now);
    while (static_cast<std::int64_t>(season.levels.size()) < configured) {
        SeasonProgress& last = season.levels.back();
        // Stars beyond the mark stay on the last level until its rewards are taken, and on the
        // last configured level they simply pile up.
        if (last.stars < kStarsPerLevel || !complete(last, pass)) break;
        int carried = last.stars - kStarsPerLevel;
        last.stars = kStarsPerLevel;
        // The new level has no reward taken, so the loop stops at it: one call opens at most one
        // level, even if the carried stars already fill it. The push may move the vector's
        // storage, so `last` must not be used after it.
        season.levels.push_back({carried, false, false});
    }
}

}  // namespace

Season loadSeason(Context& ctx, std::int64_t userId) {
    Season season;
    season.start = monthStart(ctx.now, 0);
    season.end = monthStart(ctx.now, 1);
    auto s = ctx.db.prepare(
        "SELECT stars, free_taken, pass_taken FROM season_levels WHERE user_id = ? AND season = ? "
        "ORDER BY level");
    s.with(userId, season.start);
    while (s.step())
        season.levels.push_back(
            {static_cast<int>(s.integer(0)), s.integer(1) != 0, s.integer(2) != 0});
    // At least one level is guaranteed, which the calls to back() in settleSeason and openLevels
    // depend on.
    if (season.levels.empty()) season.levels.push_back({});
    auto pass = ctx.db.prepare("SELECT till FROM season_passes WHERE user_id = ? AND season = ?");
    pass.with(userId, season.start);
    if (pass.step()) season.passTill = pass.integer(0);
    return season;
}

Season settleSeason(Context& ctx, User& user) {
    Season season = loadSeason(ctx, user.id);
    season.levels.back().stars += user.stars;
    // Clearing the stars once they are moved makes a repeated settling add nothing.
    user.stars = 0;
    openLevels(ctx, season);
    saveSeason(ctx, user.id, season);
    return season;
}

engine::Json seasonRecord(const Season& season) {
    auto levels = engine::Json::array();
    for (const auto& level : season.levels) {
        auto entry = engine::Json::object();
        entry.set("stars", level.stars);
        entry.set("free", level.free);
        entry.set("pass", level.pass);
        levels.push(entry);
    }
    auto record = engine::Json::object();
    record.set("endTime", timeText(season.end));
    if (season.passTill) record.set("passTill", timeText(*season.passTill));
    record.set("levels", levels);
    return record;
}

void grantSeasonPass(Context& ctx, User& user) {
    // Settling before the pass is stored lets a full level with its free reward taken open the
    // next one under the rules without a pass.
    Season season = settleSeason(ctx, user);
    ctx.db
        .prepare(
            "INSERT INTO season_passes(user_id, season, till) VALUES(?, ?, ?) "
            "ON CONFLICT(user_id, season) DO UPDATE SET till = excluded.till")
        .with(user.id, season.start, season.end)
        .run();
}

// The season is settled before any check, so a refused claim still returns current progress.
// `season` refers into the claim, so later changes reach the caller too.
SeasonClaim claimSeasonReward(Context& ctx, User& user, bool pass, std::int64_t level) {
    SeasonClaim claim;
    claim.season = settleSeason(ctx, user);
    Season& season = claim.season;
    Catalog catalog(ctx.content);
    const auto& configured = catalog.seasonLevels();
    if (level < 0 || level >= static_cast<std::int64_t>(season.levels.size())) {
        claim.error = "level_not_reached";
        return claim;
    }
    // A reached level may still have no configured reward, since the first level exists even when
    // the catalog lists none.
    if (level >= static_cast<std::int64_t>(configured.size())) {
        claim.error = "unknown_level";
        return claim;
    }
    auto at = static_cast<std::size_t>(level);
    SeasonProgress& progress = season.levels[at];
    if (pass ? progress.pass : progress.free) {
        claim.error = "already_received";
        return claim;
    }
    if (pass && !season.passActive(ctx.now)) {
        claim.error = "no_season_pass";
        return claim;
    }
    claim.reward = pass ? configured[at].pass : configured[at].free;
    (pass ? progress.pass : progress.free) = true;
    if (claim.reward.chips)
        user.chips += claim.reward.amount;
    else
        user.bonusRolls += static_cast<int>(claim.reward.amount);
    // The reward just marked as taken may have been all that held back the next level, so this
    // runs after the flag is set and before saving.
    openLevels(ctx, season);
    saveSeason(ctx, user.id, season);
    return claim;
}

}  // namespace server

#pragma once
// The season pass. A season is a calendar month of the server's clock (UTC). Games bring stars
// (results.cpp adds them to the player's `stars`); they go to the level in progress, the last
// one reached. Ten stars finish a level: once its free reward is taken (and its pass reward,
// while the player holds a pass) the next configured level opens with the stars beyond ten.
// Every level reached has a free reward and one for holders of the season's pass, each taken
// once. A new season starts again at level 0 with no stars and no pass.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json.h"
#include "server/catalog.h"
#include "server/context.h"

namespace server {

inline constexpr int kStarsPerLevel = 10;

struct SeasonProgress {
    int stars = 0;
    bool free = false;  // the free reward was taken
    bool pass = false;  // the pass reward was taken
};

struct Season {
    std::int64_t start = 0;              // the first millisecond of the month
    std::int64_t end = 0;                // the first millisecond of the next month
    std::vector<SeasonProgress> levels;  // never empty
    std::optional<std::int64_t> passTill;

    bool passActive(std::int64_t now) const { return passTill && *passTill >= now; }
};

// The season that holds the moment, as the player stands in it; a fresh one when they have
// not played in it yet.
Season loadSeason(Context& ctx, std::int64_t userId);
// Takes the player's new stars into the season and opens levels as they are due; written back.
Season settleSeason(Context& ctx, User& user);
// {"endTime", "passTill" (with a pass only), "levels": [{"stars", "free", "pass"}, ...]}.
engine::Json seasonRecord(const Season& season);
// The pass of the running season, till its end.
void grantSeasonPass(Context& ctx, User& user);

struct SeasonClaim {
    std::string error;  // empty when the reward was credited
    Reward reward;
    Season season;
};
// Credits the free or pass reward of a level reached: refused when the level is not reached
// or not configured, the reward was taken, or a pass reward is asked for without a pass.
SeasonClaim claimSeasonReward(Context& ctx, User& user, bool pass, std::int64_t level);

}  // namespace server

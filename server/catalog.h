#pragma once
// What the shop, the offers, the daily bonus and the season pass take from the configuration
// document: the shop items, the season's reward levels, the daily chips and how long an offer
// runs. Read from the document of the content each time a command needs it, so that no parsed
// tree is shared between threads.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/json.h"
#include "server/content.h"

namespace server {

// A season level's reward: bonus rolls or chips.
struct Reward {
    bool chips = false;  // "type" "chips"; otherwise "br"
    std::int64_t amount = 0;
};
struct SeasonLevel {
    Reward free;
    Reward pass;
};

// The hours an offer runs when "globals"."offerHours" gives none.
inline constexpr int kOfferHours = 24;

class Catalog {
public:
    explicit Catalog(const Content& content);

    // The shop item of that id ("shop" first, then the Google Play list), or absent.
    engine::Json item(std::string_view id) const;
    // The first shop item whose "good" is that, or absent.
    engine::Json firstOfGood(std::string_view good) const;
    // "season_pass"."levels", level i at index i.
    const std::vector<SeasonLevel>& seasonLevels() const { return seasonLevels_; }
    // "dailyBonus"."chips".
    std::int64_t dailyChips() const { return dailyChips_; }
    // How long an offer attached to a move runs, in milliseconds.
    std::int64_t offerMs() const { return offerMs_; }

private:
    engine::Json doc_;
    std::vector<SeasonLevel> seasonLevels_;
    std::int64_t dailyChips_ = 0;
    std::int64_t offerMs_ = kOfferHours * 3600 * 1000LL;
};

}  // namespace server

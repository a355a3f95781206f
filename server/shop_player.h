#pragma once
// What the server keeps about a player's dealings with the shop beyond the profile's own
// columns: whether they ever bought something, how many moves they made since the last offer
// and which offer comes next, the server day of the last daily bonus and a VIP bonus whose
// notice is pending. A player without a row reads as a new one.

#include <cstdint>
#include <optional>

#include "server/database.h"

namespace server {

struct ShopPlayer {
    std::int64_t userId = 0;
    int purchases = 0;  // items credited
    int moves = 0;      // counted towards the next offer
    int nextOffer = 0;  // index into the offers' turn
    // The server day (days since 1970-01-01 UTC) of the last daily bonus; nothing before the
    // first.
    std::optional<std::int64_t> bonusDay;
    // A VIP bonus credited but not yet announced.
    std::optional<std::int64_t> vipBonusRolls;
    std::optional<std::int64_t> vipBonusChips;
};

// The player's row; a fresh one, not yet written, when there is none.
ShopPlayer loadShopPlayer(Database& db, std::int64_t userId);
void saveShopPlayer(Database& db, const ShopPlayer& player);

}  // namespace server

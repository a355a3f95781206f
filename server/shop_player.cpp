/*
 * Loads and stores a player's shop counters as one row of shop_players, keyed by user id.
 */
#include "server/shop_player.h"

namespace server {

ShopPlayer loadShopPlayer(Database& db, std::int64_t userId) {
    ShopPlayer p;
    p.userId = userId;
    auto s = db.prepare(
        "SELECT purchases, moves, next_offer, bonus_day, vip_bonus_br, vip_bonus_chips "
        "FROM shop_players WHERE user_id = ?");
    s.with(userId);
    if (!s.step()) return p;
    p.purchases = static_cast<int>(s.integer(0));
    p.moves = static_cast<int>(s.integer(1));
    p.nextOffer = static_cast<int>(s.integer(2));
    // A NULL column becomes an empty optional, which keeps "no bonus yet" apart from day 0.
    p.bonusDay = s.optionalInteger(3);
    p.vipBonusRolls = s.optionalInteger(4);
    p.vipBonusChips = s.optionalInteger(5);
    return p;
}

void saveShopPlayer(Database& db, const ShopPlayer& p) {
    // The upsert overwrites all the counters, so change a struct that came from loadShopPlayer;
    // one filled in by hand would reset whatever fields it left at their defaults.
    db.prepare(
          "INSERT INTO shop_players(user_id, purchases, moves, next_offer, bonus_day, "
          "vip_bonus_br, vip_bonus_chips) VALUES(?, ?, ?, ?, ?, ?, ?) "
          "ON CONFLICT(user_id) DO UPDATE SET purchases = excluded.purchases, "
          "moves = excluded.moves, next_offer = excluded.next_offer, "
          "bonus_day = excluded.bonus_day, vip_bonus_br = excluded.vip_bonus_br, "
          "vip_bonus_chips = excluded.vip_bonus_chips")
        .with(p.userId, p.purchases, p.moves, p.nextOffer, p.bonusDay, p.vipBonusRolls,
              p.vipBonusChips)
        .run();
}

}  // namespace server

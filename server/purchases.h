#pragma once
// What a purchase gives and what comes of it. No payment is taken here: the client grants a
// bought item at once and reports it ("buy_inapp"); the server credits the same goods so that
// the next profile keeps them. Packs of bonus rolls and chips carry the purchase bonus of the
// player's VIP, a VIP subscription runs 30 days, the season pass till the season's end, the
// starter pack gives its bonus rolls and chips; every purchase but the pass frees the player from
// ads. A VIP also brings its daily bonus rolls and chips with the daily bonus.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json.h"
#include "server/catalog.h"
#include "server/context.h"

namespace server {

inline constexpr std::int64_t kVipMs = 30LL * 24 * 3600 * 1000;

// The VIP subscription in force: of those still valid whose item the shop sells, the one valid
// the longest (the last in the "subscriptions" record).
struct Vip {
    std::string itemId;
    engine::Json item;
    std::int64_t validTo = 0;
};
std::optional<Vip> activeVip(Context& ctx, const Catalog& catalog, std::int64_t userId);
// {itemId: {"validTo": server time}, ...}, every subscription the player ever had, by validity.
engine::Json subscriptionsRecord(Context& ctx, std::int64_t userId);

// An amount with a purchase bonus of `percent` added, the added part rounded half to even, as
// the client computes it.
std::int64_t withPurchaseBonus(std::int64_t amount, std::int64_t percent);

// Credits the item a "buy_inapp" names; false, and nothing credited, when the shop has no such
// item or it gives nothing this server knows.
bool creditPurchase(Context& ctx, User& user, std::string_view itemId);
// "payer" once the player bought something, else "nonpayer".
std::string payGroup(Context& ctx, std::int64_t userId);

// At the first profile of a server day (not on the day the player joined, and not during the
// first-game tutorial): the configured daily chips with a pending "showDailyBonus" option, and
// with a VIP its daily bonus rolls and chips, pending as the VIP bonus notice.
void grantDailyBonus(Context& ctx, User& user);
// {"br", "chips"} of a VIP bonus whose notice is pending, else absent.
engine::Json vipBonusRecord(Context& ctx, std::int64_t userId);
// Clears the first pending notice: the daily bonus's, else the VIP bonus's.
void markBonusNoticeSeen(Context& ctx, User& user);

}  // namespace server

#pragma once
// Buying, for every buy button of the client: the shop's cells and VIP cards, the promotion and
// starter pack offers and the season pass offer.
//
// No payment is taken. A buy tap reads the pay groups, reports "click_inapp" and gets its grant
// record at once (Buy); the screen's grant step then hands the item to GrantGoods, which reports
// "buy_inapp", makes the player ad-free (the season pass excepted), adds the goods to the
// profile, refreshes the counters and tells the player. The game server credits the same goods
// when it hears "buy_inapp", so the next profile download keeps them.
//
// The funnel events are "trackEvent" requests with a design event beside them (TrackInappEvent).
// Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json.h"

namespace shop {

// What a purchase grants beside the item's own amounts. `brBonus` and `chBonus` are the part of
// the item's "amount" that an active VIP subscription adds (0 without one); for the season pass
// `extra` is the player's season record with "passTill" at the season's end.
struct BuyItemInfo {
    int brBonus = 0;
    int chBonus = 0;
    std::optional<engine::Json> extra;
};

// The player's pay groups, read when an item is chosen; the purchase event reports them.
struct PayGroups {
    std::optional<std::string> payGroup;
    std::optional<std::string> curPayGroup;
    static PayGroups Read();
};

// Sends "trackEvent" with "eventName" = type, "p1" = popup, "p2" (when none is given: "action1"
// while promotion 1 runs, else "action3" while promotion 3 runs, else absent), "p3" when given,
// "p4" and "p5" (given, else the profile's pay groups); then, when analytics are on, the design
// event type:popup[:p2].
void TrackInappEvent(std::string_view type, std::string_view popup,
                     std::optional<std::string> p2 = std::nullopt,
                     std::optional<std::string> p3 = std::nullopt,
                     std::optional<std::string> p4 = std::nullopt,
                     std::optional<std::string> p5 = std::nullopt);

// An item field read as a whole number: 0 when it is missing or not a whole number.
std::int64_t WholeAmount(const engine::Json& item, std::string_view key);

// The VIP status record that a subscription's purchase makes: {itemId: {"validTo": the device
// clock's now plus 30 days, "yyyy-MM-dd HH:mm:ss"}}.
engine::Json VipStatusRecord(const std::string& itemId);

// The grant record of `item` (see BuyItemInfo).
BuyItemInfo GrantRecordFor(const engine::Json& item);

// A buy tap: reads the pay groups, reports "click_inapp" (popup, offer, the item's id) and runs
// `grant` with the item's grant record at once. An absent item does nothing.
using GrantStep = std::function<void(const BuyItemInfo& info, const PayGroups& groups)>;
void Buy(const engine::Json& item, std::string_view popup, std::optional<std::string> offer,
         const GrantStep& grant);

// How a screen's grant step differs from the others'.
struct GrantOptions {
    std::string popup = "shop";            // "shop" or "popup": the funnel event's "p1"
    std::optional<std::string> offer;      // its "p2"; none: the running promotion's
    PayGroups groups;                      // as read at the tap
    bool chipsGranted = true;              // promotion 2 sells bonus rolls only
    std::optional<std::string> endsOffer;  // this offer record goes when its "endOnPurchase"
    bool skipQueue = false;                // the info popup comes at once
};

// What GrantGoods did.
struct Granted {
    bool added = false;  // goods were added and the player told
};

// The one grant step. By the item:
// - "bonus_roll": its "amount" in bonus rolls, announced without `brBonus`;
// - "chips": its "amount" in chips, announced without `chBonus` (unless !chipsGranted);
// - "subscription": the VIP for 30 days of the device clock and `brBonus`/`chBonus` on top;
// - id "starter_pack": its "bonus_rolls" and "chips";
// - id "season_pass": `extra` becomes the season record; no ad-free option;
// - anything else: nothing but the event and the ad-free option.
// The bonus lines ("vipBonus_br", "vipBonus_chips") announce the bonuses that are above 0.
Granted GrantGoods(const engine::Json& item, const BuyItemInfo& info, const GrantOptions& how);

}  // namespace shop

/*
 * Keeps timed offers as rows of the offers table, one per player and offer key, and turns them
 * into JSON records. A row is running while its ended flag is 0 and its end time lies after
 * ctx.now, so an offer runs out without any write. A move goes through offerAfterMove, which
 * counts it, picks the next offer in turn and stores it. A profile goes through actionsRecord,
 * which first makes sure of the starter pack, and a purchase reaches endOffersOnPurchase, which
 * sets the flag before the time is up.
 */
#include "server/offers.h"

#include <array>

#include "server/catalog.h"
#include "server/purchases.h"
#include "server/shop_player.h"
#include "server/time_text.h"

namespace server {
namespace {

// A player's nextOffer is an index into this array, so reordering it changes what that player gets
// next. The same keys are written out again in the query of offerRunning, and a new key has to be
// added there too.
constexpr std::array<const char*, 4> kTurn = {"action1", "action2", "action3", "action_vip"};

struct Offer {
    std::string key;
    std::string shopItem;  // the pack it sells, if one
    std::string shopId;    // the VIP item it presents, if one
    bool endOnPurchase = false;
    std::int64_t endTime = 0;
};

// Empty ids are left out, so "action1" and "action3" carry only the end time and the flag.
engine::Json offerRecord(const Offer& o) {
    auto r = engine::Json::object();
    r.set("endTime", timeText(o.endTime));
    r.set("endOnPurchase", o.endOnPurchase);
    if (!o.shopItem.empty()) r.set("shopItemId", o.shopItem);
    if (!o.shopId.empty()) r.set("shopId", o.shopId);
    return r;
}

// When an offer comes round again its old row is overwritten and ended goes back to 0; without
// that, an offer once bought would stay hidden on its next turn.
void storeOffer(Context& ctx, std::int64_t userId, const Offer& o) {
    ctx.db
        .prepare(
            "INSERT INTO offers(user_id, offer, shop_item, shop_id, end_on_purchase, end_time, "
            "ended) VALUES(?, ?, ?, ?, ?, ?, 0) ON CONFLICT(user_id, offer) DO UPDATE SET "
            "shop_item = excluded.shop_item, shop_id = excluded.shop_id, "
            "end_on_purchase = excluded.end_on_purchase, end_time = excluded.end_time, ended = 0")
        .with(userId, o.key, o.shopItem, o.shopId, o.endOnPurchase, o.endTime)
        .run();
}

// Whether one of the offers that come in turn is running for the player.
bool offerRunning(Context& ctx, std::int64_t userId) {
    // The starter pack is not in this list, so its first 48 hours do not hold back the offers in
    // turn.
    auto s = ctx.db.prepare(
        "SELECT COUNT(*) FROM offers WHERE user_id = ? AND ended = 0 AND end_time > ? AND "
        "offer IN ('action1', 'action2', 'action3', 'action_vip')");
    s.with(userId, ctx.now);
    return s.step() && s.integer(0) > 0;
}

// The offer of that key, or nothing when the shop lacks what it would sell.
std::optional<Offer> makeOffer(Context& ctx, const Catalog& catalog, std::int64_t userId,
                               std::string_view key) {
    Offer o;
    o.key = key;
    o.endTime = ctx.now + catalog.offerMs();
    // Keys that match neither branch need nothing from the shop and are made with just a key and
    // an end time.
    if (key == "action2") {
        if (catalog.item(kAction2Item).absent()) return std::nullopt;
        o.shopItem = kAction2Item;
        o.endOnPurchase = true;
    } else if (key == "action_vip") {
        auto vip = catalog.firstOfGood("subscription");
        // A player whose VIP is in force is not offered one; the empty result makes the caller try
        // the next key.
        if (vip.absent() || activeVip(ctx, catalog, userId)) return std::nullopt;
        o.shopId = vip.getText("id");
    }
    return o;
}

// Can run at every profile: OR IGNORE leaves an existing row as it is, so a pack already bought
// does not start again. The end counts from the player's creation, not from this call, so a late
// first look stores an offer that is already over.
void grantStarterPack(Context& ctx, const User& user) {
    if (Catalog(ctx.content).item(kStarterPack).absent()) return;
    ctx.db
        .prepare(
            "INSERT OR IGNORE INTO offers(user_id, offer, shop_item, end_on_purchase, end_time) "
            "VALUES(?, ?, ?, 1, ?)")
        .with(user.id, kStarterPack, kStarterPack, user.created + kStarterPackMs)
        .run();
}

}  // namespace

engine::Json actionsRecord(Context& ctx, const User& user) {
    if (!user.bot) grantStarterPack(ctx, user);
    auto out = engine::Json::object();
    auto s = ctx.db.prepare(
        "SELECT offer, shop_item, shop_id, end_on_purchase, end_time FROM offers "
        "WHERE user_id = ? AND ended = 0 AND end_time > ? ORDER BY offer");
    s.with(user.id, ctx.now);
    while (s.step()) {
        // Aggregate initialisation: the order of the selected columns has to match the order of
        // Offer's fields.
        Offer o{s.text(0), s.text(1), s.text(2), s.integer(3) != 0, s.integer(4)};
        out.set(o.key, offerRecord(o));
    }
    return out;
}

std::optional<std::pair<std::string, engine::Json>> offerAfterMove(Context& ctx, const Game& game,
                                                                   const User& player) {
    int every = ctx.options.offerEveryMoves;
    // A move made while an offer runs leaves before the counter is touched, so the next interval
    // begins only after that offer is over.
    if (every <= 0 || game.tutorial || player.bot || offerRunning(ctx, player.id))
        return std::nullopt;
    ShopPlayer shop = loadShopPlayer(ctx.db, player.id);
    // With an interval of 40, counted moves 1 to 39 only save the new count; the 40th makes 40 <
    // 40 false and goes on to grant.
    if (++shop.moves < every) {
        saveShopPlayer(ctx.db, shop);
        return std::nullopt;
    }
    Catalog catalog(ctx.content);
    std::optional<Offer> offer;
    // Tries each key at most once, beginning with the player's turn. With nextOffer 1 and no
    // "action2" pack in the shop, step 0 gives nothing, step 1 gives "action3" and nextOffer
    // becomes 3; after "action_vip" it wraps to 0.
    for (std::size_t step = 0; step < kTurn.size() && !offer; ++step) {
        std::size_t at = (static_cast<std::size_t>(shop.nextOffer) + step) % kTurn.size();
        offer = makeOffer(ctx, catalog, player.id, kTurn[at]);
        if (offer) shop.nextOffer = static_cast<int>((at + 1) % kTurn.size());
    }
    shop.moves = 0;
    saveShopPlayer(ctx.db, shop);
    if (!offer) return std::nullopt;
    storeOffer(ctx, player.id, *offer);
    ctx.log.info("Server offer: user = " + std::to_string(player.id) + ", offer = " + offer->key +
                 ", endTime = " + timeText(offer->endTime));
    return std::make_pair(offer->key, offerRecord(*offer));
}

// Matches the pack sold, not the offer's key. The VIP offer is stored without end_on_purchase, so
// it runs until its end time.
void endOffersOnPurchase(Context& ctx, std::int64_t userId, std::string_view itemId) {
    ctx.db
        .prepare(
            "UPDATE offers SET ended = 1 WHERE user_id = ? AND shop_item = ? AND "
            "end_on_purchase = 1 AND ended = 0 AND end_time > ?")
        .with(userId, itemId, ctx.now)
        .run();
}

}  // namespace server

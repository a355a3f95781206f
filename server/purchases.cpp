/*
 * Credits bought goods and daily bonuses to a player and works out what a VIP adds to them.
 * creditPurchase branches on the "good" of the catalog item, grantDailyBonus pays at most once per
 * server day, and both ask activeVip for the subscription in force. Chips, rolls and options
 * change in the User passed in, which is not saved here, while subscriptions and the ShopPlayer
 * are written at once. The VIP part of a daily bonus stays noted in the ShopPlayer until
 * markBonusNoticeSeen clears it.
 */
#include "server/purchases.h"

#include <cmath>

#include "server/offers.h"
#include "server/records.h"
#include "server/seasons.h"
#include "server/shop_player.h"
#include "server/time_text.h"

namespace server {
namespace {

constexpr std::int64_t kDayMs = 24 * 3600 * 1000LL;

// Rounds down below zero as well: -1 gives (-1 - kDayMs + 1) / kDayMs = -1, where plain division
// would give 0 and merge the days on both sides of the epoch.
std::int64_t dayOf(std::int64_t ms) {
    return ms >= 0 ? ms / kDayMs : (ms - kDayMs + 1) / kDayMs;
}

// A missing, unreadable or negative amount counts as 0, so a catalog entry cannot take goods away
// from a player.
std::int64_t amountOf(const engine::Json& item, std::string_view key) {
    auto amount = item.get(key).toInt64().value_or(0);
    return amount > 0 ? amount : 0;
}

}  // namespace

std::optional<Vip> activeVip(Context& ctx, const Catalog& catalog, std::int64_t userId) {
    std::optional<Vip> vip;
    auto s = ctx.db.prepare(
        "SELECT item_id, valid_to FROM subscriptions WHERE user_id = ? AND valid_to > ? "
        "ORDER BY valid_to, item_id");
    s.with(userId, ctx.now);
    // Rows come by rising valid_to and each match replaces the one before, so the last to expire
    // wins. An item the catalog no longer lists as a subscription is passed over.
    while (s.step()) {
        auto item = catalog.item(s.text(0));
        if (item.getText("good") == "subscription") vip = Vip{s.text(0), item, s.integer(1)};
    }
    return vip;
}

engine::Json subscriptionsRecord(Context& ctx, std::int64_t userId) {
    auto out = engine::Json::object();
    auto s = ctx.db.prepare(
        "SELECT item_id, valid_to FROM subscriptions WHERE user_id = ? ORDER BY valid_to, item_id");
    s.with(userId);
    while (s.step()) {
        auto entry = engine::Json::object();
        entry.set("validTo", timeText(s.integer(1)));
        out.set(s.text(0), entry);
    }
    return out;
}

// Float arithmetic is part of the result, as another precision could round differently. nearbyint
// in its default mode takes halves to the even number: 25 percent on 10 adds 2.5, rounded to 2,
// giving 12; on 30 it adds 7.5, rounded to 8, giving 38.
std::int64_t withPurchaseBonus(std::int64_t amount, std::int64_t percent) {
    float share = static_cast<float>(percent) / 100.0f;
    float extra = share * static_cast<float>(amount);
    return amount + static_cast<std::int64_t>(std::nearbyint(extra));
}

bool creditPurchase(Context& ctx, User& user, std::string_view itemId) {
    Catalog catalog(ctx.content);
    auto item = catalog.item(itemId);
    std::string good = item.getText("good");
    if (good == "bonus_roll" || good == "chips") {
        std::int64_t amount = amountOf(item, "amount");
        // Only these single-good packs get the VIP's bonus; the starter pack and bundles below are
        // credited as listed.
        if (auto vip = activeVip(ctx, catalog, user.id))
            amount = withPurchaseBonus(amount, vip->item.getInt64("purchases_bonus"));
        if (good == "chips")
            user.chips += amount;
        else
            user.bonusRolls += static_cast<int>(amount);
    } else if (good == "subscription") {
        // There is one row per player and item, so buying the same VIP again sets its end to 30
        // days from now.
        ctx.db
            .prepare(
                "INSERT INTO subscriptions(user_id, item_id, valid_to) VALUES(?, ?, ?) "
                "ON CONFLICT(user_id, item_id) DO UPDATE SET valid_to = excluded.valid_to")
            .with(user.id, itemId, ctx.now + kVipMs)
            .run();
    } else if (good == "season_pass") {
        grantSeasonPass(ctx, user);
    } else if (good == "starter_pack" || good == "bundle") {
        user.bonusRolls += static_cast<int>(amountOf(item, "bonus_rolls"));
        user.chips += amountOf(item, "chips");
    } else {
        // Returns before the ads option, the offers and the purchase count are touched, so an
        // unknown item changes nothing.
        return false;
    }
    if (good != "season_pass") user.options.set("disableAds", "1");
    endOffersOnPurchase(ctx, user.id, itemId);
    ShopPlayer shop = loadShopPlayer(ctx.db, user.id);
    // payGroup reads this count, so the first credited item of whatever kind makes the player a
    // "payer".
    ++shop.purchases;
    saveShopPlayer(ctx.db, shop);
    return true;
}

std::string payGroup(Context& ctx, std::int64_t userId) {
    return loadShopPlayer(ctx.db, userId).purchases > 0 ? "payer" : "nonpayer";
}

void grantDailyBonus(Context& ctx, User& user) {
    // Leaves without setting bonusDay, so a day that began in the tutorial can still pay once it
    // is finished.
    if (user.bot || inTutorial(ctx, user.id)) return;
    ShopPlayer shop = loadShopPlayer(ctx.db, user.id);
    std::int64_t today = dayOf(ctx.now);
    // With no bonus day stored yet, the day of joining stands in for it: a player created today
    // gets nothing now, and one who comes back tomorrow is paid.
    if (shop.bonusDay.value_or(dayOf(user.created)) == today) {
        if (!shop.bonusDay) {
            shop.bonusDay = today;
            saveShopPlayer(ctx.db, shop);
        }
        return;
    }
    shop.bonusDay = today;
    Catalog catalog(ctx.content);
    user.chips += catalog.dailyChips();
    user.options.set("showDailyBonus", "1");
    if (auto vip = activeVip(ctx, catalog, user.id)) {
        std::int64_t rolls = amountOf(vip->item, "daily_br");
        std::int64_t chips = amountOf(vip->item, "daily_ch");
        user.bonusRolls += static_cast<int>(rolls);
        user.chips += chips;
        // The goods are already credited above; these sums only feed the notice. They add up until
        // it is seen, so two unseen days of 5 rolls show 10.
        shop.vipBonusRolls = shop.vipBonusRolls.value_or(0) + rolls;
        shop.vipBonusChips = shop.vipBonusChips.value_or(0) + chips;
    }
    saveShopPlayer(ctx.db, shop);
    ctx.log.info("Server dailyBonus: user = " + std::to_string(user.id) + ", chips = " +
                 std::to_string(catalog.dailyChips()) + (shop.vipBonusRolls ? ", vip = 1" : ""));
}

engine::Json vipBonusRecord(Context& ctx, std::int64_t userId) {
    ShopPlayer shop = loadShopPlayer(ctx.db, userId);
    if (!shop.vipBonusRolls && !shop.vipBonusChips) return {};
    auto record = engine::Json::object();
    record.set("br", shop.vipBonusRolls.value_or(0));
    record.set("chips", shop.vipBonusChips.value_or(0));
    return record;
}

void markBonusNoticeSeen(Context& ctx, User& user) {
    // One call clears one notice. If the daily one was pending, the VIP's waits for the next call.
    if (user.options.remove("showDailyBonus")) return;
    ShopPlayer shop = loadShopPlayer(ctx.db, user.id);
    if (!shop.vipBonusRolls && !shop.vipBonusChips) return;
    shop.vipBonusRolls.reset();
    shop.vipBonusChips.reset();
    saveShopPlayer(ctx.db, shop);
}

}  // namespace server

// Profile: VIP subscriptions and their shop bonuses.

#include <cmath>

#include "core/config.h"
#include "core/profile.h"
#include "core/utils_clock.h"

namespace core {
namespace {

// value + value * bonus, the added part rounded half to even.
std::int64_t withBonus(std::int64_t value, float bonus) {
    // nearbyint follows the current rounding mode, by default half to even: at 0.25, a value of 50
    // gains 12.5, rounded to 12, and 30 gains 7.5, rounded to 8.
    float extra = bonus * static_cast<float>(value);
    return value + static_cast<std::int64_t>(std::nearbyint(extra));
}

}  // namespace

void Profile::UpdateVipStatus(const engine::Json& subscriptions) {
    std::optional<std::string> previous = vipId;
    Config* config = Config::Instance();
    DateTime now = QX::Utils::LocalNow();
    vipId.reset();
    for (auto& [itemId, subscription] : subscriptions.members()) {
        IsNeedToCheckVip = true;
        std::optional<DateTime> validTo =
            QX::Utils::TryParseServerDate(subscription.getText("validTo"));
        // An unreadable or null date counts as not valid, and so does one that ends exactly now.
        if (!validTo || !(now < *validTo - QX::Utils::serverTimeDiff())) continue;
        // Each match overwrites the one before, which is how the last one wins. Without a Config
        // vipId stays empty.
        if (config != nullptr && !config->getShopItem(itemId).absent()) vipId = itemId;
    }
    if (vipId == previous) return;
    // The delivered amounts must come back first, because ApplyVipBonuses raises whatever the shop
    // holds: at 20 percent 100 becomes 120, and a second pass would make it 144.
    RemoveVipBonuses();
    if (vipId && !vipId->empty()) ApplyVipBonuses();
}

void Profile::RemoveVipBonuses() {
    if (Config* config = Config::Instance()) config->resetShopToDelivered();
}

void Profile::ApplyVipBonuses() {
    Config* config = Config::Instance();
    if (!vipId || config == nullptr) return;
    engine::Json vipItem = config->getShopItem(*vipId);
    if (vipItem.absent()) return;
    float bonus = static_cast<float>(vipItem.getInt("purchases_bonus")) / 100.0f;
    for (engine::Json& item : config->shop) {
        std::string good = item.getText("good");
        if (good != "bonus_roll" && good != "chips") continue;
        item.set("amount", withBonus(item.getInt64("amount"), bonus));
        // Checked first so that an item without "old_amount" does not gain one.
        if (item.has("old_amount"))
            item.set("old_amount", withBonus(item.getInt64("old_amount"), bonus));
    }
}

}  // namespace core

/*
 * Parses the configuration text when a Catalog is built, copying the season levels, daily chips
 * and offer length into fields. The document itself is kept for the shop lookups. Both walk the
 * lists in the order of kShopLists, so an earlier list wins when two hold a match.
 */
#include "server/catalog.h"

#include <algorithm>

namespace server {
namespace {

constexpr std::string_view kShopLists[] = {"shop", "shop_gp_new"};

Reward rewardOf(const engine::Json& node) {
    // A missing or negative amount ends as 0, so a reward never takes anything away.
    auto amount = node.get("amount").toInt64().value_or(0);
    return {node.getText("type") == "chips", amount > 0 ? amount : 0};
}

}  // namespace

Catalog::Catalog(const Content& content)
    : doc_(engine::Json::parse(content.configText()).value_or(engine::Json::object())) {
    for (const auto& level : doc_.get("season_pass").get("levels").items())
        seasonLevels_.push_back({rewardOf(level.get("free")), rewardOf(level.get("pass"))});
    dailyChips_ = std::max<std::int64_t>(0, doc_.get("dailyBonus").getInt64("chips"));
    auto hours = doc_.get("globals").get("offerHours").toInt64();
    // Hours outside 1 to 8760 leave the default in place; 48 gives 172800000 ms.
    if (hours && *hours > 0 && *hours <= 24 * 365) offerMs_ = *hours * 3600 * 1000;
}

engine::Json Catalog::item(std::string_view id) const {
    if (id.empty()) return {};
    for (auto list : kShopLists)
        for (const auto& entry : doc_.get(list).get("items").items())
            if (entry.getText("id") == id) return entry;
    return {};
}

engine::Json Catalog::firstOfGood(std::string_view good) const {
    for (auto list : kShopLists)
        for (const auto& entry : doc_.get(list).get("items").items())
            if (entry.getText("good") == good) return entry;
    return {};
}

}  // namespace server

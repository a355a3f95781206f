// Config: the remote configuration document and its typed accessors.

#include <algorithm>

#include "core/config.h"
#include "core/platform.h"
#include "core/profile.h"
#include "engine/log.h"

namespace core {
namespace {

bool missing(const engine::Json& node) {
    return node.absent() || node.isNull();
}

// A section that is there must be of its kind; a missing one reads as empty.
bool checkKind(const engine::Json& node, engine::Json::Type kind, const char* name,
               const char* kindName) {
    if (missing(node) || node.type() == kind) return true;
    engine::logError("Config.Parse: \"{}\" is not {}; the previous configuration stays", name,
                     kindName);
    return false;
}

}  // namespace

bool Config::Parse(const engine::Json& document) {
    Platform* platform = Platform::Instance();
    return Parse(document, platform != nullptr ? platform->GetShopName() : std::string("shop"));
}

bool Config::Parse(const engine::Json& delivered, const std::string& shopName) {
    using Type = engine::Json::Type;
    if (!delivered.isObject()) {
        engine::logError("Config.Parse: not an object; the previous configuration stays");
        return false;
    }
    // Our own copy: the VIP bonuses change its shop items, never the caller's document, so the
    // same document parsed again still holds the delivered amounts.
    engine::Json document = delivered.clone();
    engine::Json globalsNode = document["globals"];
    engine::Json levelsNode = document["levels"];
    engine::Json shopNode = document[shopName];
    if (!checkKind(globalsNode, Type::Object, "globals", "an object") ||
        !checkKind(levelsNode, Type::Array, "levels", "an array") ||
        !checkKind(shopNode, Type::Object, shopName.c_str(), "an object") ||
        !checkKind(shopNode["items"], Type::Array, (shopName + ".items").c_str(), "an array"))
        return false;

    globals.clear();
    for (auto& [key, value] : globalsNode.members()) globals.insert_or_assign(key, value);
    levels = levelsNode.items();
    shop.clear();
    shopWithoutBonuses.clear();
    for (const engine::Json& item : shopNode["items"].items()) {
        shop.push_back(item);
        shopWithoutBonuses.push_back(item.clone());
    }
    data = document;

    // The delivered amounts are back; an active VIP subscription keeps its bonuses.
    if (Profile* profile = Profile::Instance(); profile != nullptr && profile->vipId)
        profile->ApplyVipBonuses();
    return true;
}

void Config::resetShopToDelivered() {
    shop.clear();
    for (const engine::Json& item : shopWithoutBonuses) shop.push_back(item.clone());
}

int Config::LevelExp(int lvl) const {
    if (levels.empty() || lvl < 0) return 0;
    std::size_t index = std::min(static_cast<std::size_t>(lvl), levels.size() - 1);
    return levels[index].getInt("exp");
}

Config::LevelProgress Config::ProgressInLevel(int level, int exp) const {
    if (level < MaxLevel()) return {exp - LevelExp(level), LevelExp(level + 1) - LevelExp(level)};
    const int span = LevelExp(level) - LevelExp(level - 1);
    return {span, span};
}

int Config::MaxLevel() const {
    return static_cast<int>(levels.size()) - 1;
}

int Config::getGlobalsInt(std::string_view key, int def) const {
    auto it = globals.find(key);
    return it == globals.end() ? def : it->second.asInt();
}

engine::Json Config::getShopItem(std::string_view itemId) const {
    for (const engine::Json& item : shop)
        if (item.getText("id") == itemId) return item;
    return {};
}

float Config::getShopItemPriceByIdAsFloat(std::string_view itemId) const {
    return getShopItem(itemId).getFloat("price");
}

}  // namespace core

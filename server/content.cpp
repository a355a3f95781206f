#include "server/content.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/json.h"

namespace server {
namespace {

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

int globalInt(const engine::Json& globals, const char* key, int fallback) {
    return globals.has(key) ? globals.getInt(key) : fallback;
}

bool pictureName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

}  // namespace

int Rules::levelFor(std::int64_t exp) const {
    int level = 1;
    for (std::size_t i = 2; i < levelExp.size(); ++i)
        if (exp >= levelExp[i]) level = static_cast<int>(i);
    return level;
}

std::optional<Content> Content::load(const std::filesystem::path& dir, ServerLog& log) {
    Content c;
    auto text = readFile(dir / "config.json");
    std::string why;
    auto doc = text ? engine::Json::parse(*text, &why) : std::nullopt;
    if (!doc || !doc->isObject()) {
        log.error("Content load: no configuration document, file = " +
                  (dir / "config.json").string() + (why.empty() ? "" : ", reason = " + why));
        return std::nullopt;
    }
    c.configText_ = std::move(*text);
    auto globals = doc->get("globals");
    c.rules_.fifthRollPrice = globalInt(globals, "fifthRollPrice", c.rules_.fifthRollPrice);
    c.rules_.fifthRollPerGame = globalInt(globals, "fifthRollPerGame", c.rules_.fifthRollPerGame);
    c.rules_.resetTurnPrice = globalInt(globals, "resetTurnPrice", c.rules_.resetTurnPrice);
    c.rules_.resetTurnPerGame = globalInt(globals, "resetTurnPerGame", c.rules_.resetTurnPerGame);
    c.rules_.levelUpReward = globalInt(globals, "levelUpReward", c.rules_.levelUpReward);
    for (const auto& level : doc->get("levels").items())
        c.rules_.levelExp.push_back(level.getInt64("exp"));
    for (const auto& [key, id] : doc->get("tournaments").get("ids").members())
        if (doc->get("tournaments").has(id.asText())) c.tournaments_.push_back(id.asText());

    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "avatars", ec)) {
        if (entry.path().extension() != ".png") continue;
        std::string name = entry.path().stem().string();
        if (!pictureName(name)) continue;
        if (auto bytes = readFile(entry.path())) {
            c.avatars_[name] = std::move(*bytes);
            if (name != "someone") c.playerAvatars_.push_back(name);
        }
    }
    std::sort(c.playerAvatars_.begin(), c.playerAvatars_.end());
    if (c.playerAvatars_.empty())
        log.warning("Content load: no avatar pictures, dir = " + (dir / "avatars").string());
    return c;
}

std::optional<std::string> Content::tournamentConfig(std::string_view tournamentId) const {
    for (const auto& t : tournaments_)
        if (t == tournamentId) return t;
    return std::nullopt;
}

const std::string* Content::avatar(std::string_view name) const {
    auto it = avatars_.find(name);
    return it == avatars_.end() ? nullptr : &it->second;
}

}  // namespace server

/*
 * Builds a Content from config.json and the avatar folder, then answers lookups on it. Loading
 * lays the document's values over the defaults in Rules and keeps the raw text beside them. An
 * unusable document yields no Content at all, whereas missing pictures only cause a warning. The
 * pointers that lookups return point into the stored data, so they last only as long as their
 * container.
 */
#include "server/content.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/json.h"

namespace server {
namespace {

// Binary mode keeps picture bytes unaltered on every platform. A file that cannot be opened gives
// nothing, which differs from an empty file's empty string.
std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Callers pass the current Rules value as the fallback, so a key absent from the document leaves
// the default in place.
int globalInt(const engine::Json& globals, const char* key, int fallback) {
    return globals.has(key) ? globals.getInt(key) : fallback;
}

// Rungs keep the document's order; if two share a bet, stakeOf finds the first.
std::vector<Stake> ladder(const engine::Json& section) {
    std::vector<Stake> out;
    for (const auto& rung : section.get("bets").items())
        out.push_back({rung.getInt64("bet"), rung.getInt("level")});
    return out;
}

// Names limited to these characters need no escaping in the address built by Context::pictureUrl.
// A file such as "A1.png" is skipped for its capital letter.
bool pictureName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

}  // namespace

int Rules::levelFor(std::int64_t exp) const {
    int level = 1;
    // The last threshold reached wins, so the list has to ascend. With {0, 0, 100, 250}, 120 gives
    // level 2 and 250 gives level 3; anything under 100 stays at level 1.
    for (std::size_t i = 2; i < levelExp.size(); ++i)
        if (exp >= levelExp[i]) level = static_cast<int>(i);
    return level;
}

const Goal* Rules::goal(std::int64_t score) const {
    for (const auto& g : singleGoals)
        if (g.score == score) return &g;
    return nullptr;
}

const Stake* stakeOf(const std::vector<Stake>& ladder, std::int64_t bet) {
    // A bet of zero or less never matches, even if a rung lists it.
    for (const auto& rung : ladder)
        if (rung.bet == bet && bet > 0) return &rung;
    return nullptr;
}

std::optional<Content> Content::load(const std::filesystem::path& dir, ServerLog& log) {
    Content c;
    auto text = readFile(dir / "config.json");
    std::string why;
    auto doc = text ? engine::Json::parse(*text, &why) : std::nullopt;
    if (!doc || !doc->isObject()) {
        // The reason is filled in by the parser, so an unreadable file is logged without one.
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
    // A time of zero or less is ignored, as it would put Context::deadline at or before the
    // present moment.
    if (globals.has("chipsGameTime") && globals.getInt64("chipsGameTime") > 0)
        c.rules_.chipsMoveSeconds = globals.getInt64("chipsGameTime");
    c.rules_.chipsBets = ladder(doc->get("game_for_chips"));
    c.rules_.singleBets = ladder(doc->get("single_game_chips"));
    for (const auto& g : doc->get("single_game_chips").get("goals").items())
        c.rules_.singleGoals.push_back(
            {g.getInt("goalScore"), g.get("reward").getDouble("chipsK")});
    // An entry's position becomes its level number, so level 1 is the second entry of the list.
    for (const auto& level : doc->get("levels").items())
        c.rules_.levelExp.push_back(level.getInt64("exp"));
    // The member's value is the id that is kept, and only when "tournaments" also holds a section
    // under that id.
    for (const auto& [key, id] : doc->get("tournaments").get("ids").members())
        if (doc->get("tournaments").has(id.asText())) c.tournaments_.push_back(id.asText());

    // With an error code, a missing folder gives an empty walk instead of an exception, and
    // loading goes on to the warning below.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "avatars", ec)) {
        if (entry.path().extension() != ".png") continue;
        std::string name = entry.path().stem().string();
        if (!pictureName(name)) continue;
        if (auto bytes = readFile(entry.path())) {
            c.avatars_[name] = std::move(*bytes);
            // The "someone" picture can still be fetched through avatar, but is left out of the
            // list of player pictures.
            if (name != "someone") c.playerAvatars_.push_back(name);
        }
    }
    // Directory order is unspecified; sorting gives the same list for the same files.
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

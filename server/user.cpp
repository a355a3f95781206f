/*
 * Keeps players in the users table and updates the counters in their statistics tree. loadUser and
 * userByDeviceToken end in readUser, which fills a User from one row; insertUser and saveUser
 * write the fields back, with stats and options dumped to JSON text. addCount and keepMax change
 * only the tree in memory, so a new count reaches the table when the player is next saved.
 */
#include "server/user.h"

namespace server {
namespace {

// The order matters: readUser reads by position (0 is is_bot, 15 is deleted) and insertUser binds
// in the same order. saveUser spells out its own list, so a new column has to go into all of them.
constexpr const char* kColumns =
    "is_bot, device_token, first_name, last_name, avatar, level, exp, chips, crystals, "
    "bonus_rolls, stars, stats, options, device_code, created, deleted";

engine::Json objectFrom(const std::string& text) {
    auto parsed = engine::Json::parse(text);
    return parsed && parsed->isObject() ? *parsed : engine::Json::object();
}

std::optional<User> readUser(Statement& s, std::int64_t id) {
    if (!s.step()) return std::nullopt;
    User u;
    u.id = id;
    u.bot = s.integer(0) != 0;
    u.deviceToken = s.text(1);
    u.firstName = s.text(2);
    u.lastName = s.text(3);
    u.avatar = s.text(4);
    u.level = static_cast<int>(s.integer(5));
    u.exp = s.integer(6);
    u.chips = s.integer(7);
    u.crystals = static_cast<int>(s.integer(8));
    u.bonusRolls = static_cast<int>(s.integer(9));
    u.stars = static_cast<int>(s.integer(10));
    u.stats = objectFrom(s.text(11));
    u.options = objectFrom(s.text(12));
    u.deviceCode = s.text(13);
    u.created = s.integer(14);
    u.deleted = s.integer(15) != 0;
    return u;
}

// An empty token goes in as NULL, which no SQL "=" matches, so players without a device stay out
// of the lookup by token.
std::optional<std::string> tokenOrNull(const User& u) {
    if (u.deviceToken.empty()) return std::nullopt;
    return u.deviceToken;
}

// The node at `path`, made (as objects) where missing; the last step is left to the caller.
engine::Json walk(engine::Json node, std::initializer_list<std::string_view> path) {
    // The path needs at least one step. For "games", "chips", "rolls" the result is the "chips"
    // node; callers then set "rolls" on it, relying on that node being part of the tree.
    auto last = path.end() - 1;
    for (auto it = path.begin(); it != last; ++it) {
        auto next = node.get(*it);
        if (!next.isObject()) {
            next = engine::Json::object();
            node.set(*it, next);
        }
        node = next;
    }
    return node;
}

}  // namespace

// Finds deleted players too, unlike userByDeviceToken.
std::optional<User> loadUser(Database& db, std::int64_t id) {
    auto s = db.prepare(std::string("SELECT ") + kColumns + " FROM users WHERE id = ?");
    s.with(id);
    return readUser(s, id);
}

std::optional<User> userByDeviceToken(Database& db, std::string_view token) {
    if (token.empty()) return std::nullopt;
    auto s = db.prepare("SELECT id FROM users WHERE device_token = ? AND deleted = 0");
    s.with(token);
    if (!s.step()) return std::nullopt;
    return loadUser(db, s.integer(0));
}

void insertUser(Database& db, User& user) {
    db.prepare(std::string("INSERT INTO users(") + kColumns +
               ") VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .with(user.bot, tokenOrNull(user), user.firstName, user.lastName, user.avatar, user.level,
              user.exp, user.chips, user.crystals, user.bonusRolls, user.stars, user.stats.dump(),
              user.options.dump(), user.deviceCode, user.created, user.deleted)
        .run();
    user.id = db.lastInsertId();
}

// Writes the whole row, so a User loaded earlier overwrites what was saved since. The id must be
// set: one that has no row updates nothing.
void saveUser(Database& db, const User& user) {
    db.prepare(
          "UPDATE users SET is_bot = ?, device_token = ?, first_name = ?, last_name = ?, avatar = "
          "?, "
          "level = ?, exp = ?, chips = ?, crystals = ?, bonus_rolls = ?, stars = ?, stats = ?, "
          "options = ?, device_code = ?, created = ?, deleted = ? WHERE id = ?")
        .with(user.bot, tokenOrNull(user), user.firstName, user.lastName, user.avatar, user.level,
              user.exp, user.chips, user.crystals, user.bonusRolls, user.stars, user.stats.dump(),
              user.options.dump(), user.deviceCode, user.created, user.deleted, user.id)
        .run();
}

void addCount(engine::Json& stats, std::initializer_list<std::string_view> path,
              std::int64_t amount) {
    auto node = walk(stats, path);
    auto key = *(path.end() - 1);
    node.set(key, std::to_string(node.getInt64(key) + amount));
}

void keepMax(engine::Json& stats, std::initializer_list<std::string_view> path,
             std::int64_t value) {
    auto node = walk(stats, path);
    auto key = *(path.end() - 1);
    // A missing counter is written whatever the value, even 0; after that only a larger one
    // replaces it: "12" stays for 9 and becomes "15" for 15.
    if (!node.has(key) || node.getInt64(key) < value) node.set(key, std::to_string(value));
}

}  // namespace server

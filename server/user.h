#pragma once
// One player as the server stores it: a person signed in from a device, or a server-side rival.
// The statistics are kept as the JSON tree the profile record carries, every counter as decimal
// text.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json.h"
#include "server/database.h"

namespace server {

struct User {
    std::int64_t id = 0;
    bool bot = false;
    std::string deviceToken;  // empty for rivals and deleted players
    std::string firstName;
    std::string lastName;
    std::string avatar;  // "avatar:NAME" for one of ours, else an outside address
    int level = 1;
    std::int64_t exp = 0;
    std::int64_t chips = 0;
    int crystals = 0;
    int bonusRolls = 0;
    int stars = 0;  // season stars of the level in progress
    engine::Json stats = engine::Json::object();
    engine::Json options = engine::Json::object();  // server-side options, each a text
    std::string deviceCode;
    std::int64_t created = 0;
    bool deleted = false;

    std::string fullName() const {
        return lastName.empty() ? firstName : firstName + " " + lastName;
    }
};

std::optional<User> loadUser(Database& db, std::int64_t id);
std::optional<User> userByDeviceToken(Database& db, std::string_view token);
// Writes a new player and gives it its id.
void insertUser(Database& db, User& user);
void saveUser(Database& db, const User& user);

// Adds `amount` to the counter at `path` under `stats`, making the way as needed.
void addCount(engine::Json& stats, std::initializer_list<std::string_view> path,
              std::int64_t amount);
// Raises the counter at `path` to `value` when it is lower.
void keepMax(engine::Json& stats, std::initializer_list<std::string_view> path, std::int64_t value);

}  // namespace server

/*
 * Keeps one copy of each touched player in a map by id, shared by everything in the command until
 * saveAll writes it, and works out picture addresses and move deadlines.
 */
#include "server/context.h"

#include "server/game.h"

namespace server {

User* Context::person(std::int64_t id) {
    if (id <= 0) return nullptr;
    if (auto it = people_.find(id); it != people_.end()) return &it->second;
    auto loaded = loadUser(db, id);
    if (!loaded) return nullptr;
    // Map elements never move, so pointers given out earlier survive later loads, until forget
    // clears them.
    return &people_.emplace(id, std::move(*loaded)).first->second;
}

User& Context::adopt(User user) {
    std::int64_t id = user.id;
    return people_.insert_or_assign(id, std::move(user)).first->second;
}

void Context::saveAll() {
    for (const auto& [id, user] : people_) saveUser(db, user);
}

std::string Context::pictureUrl(const std::string& avatar) const {
    constexpr std::string_view kOurs = "avatar:";
    // "avatar:a1" becomes baseUrl + "/avatars/a1.png"; other texts pass through unchanged.
    if (avatar.rfind(kOurs, 0) == 0)
        return baseUrl + "/avatars/" + avatar.substr(kOurs.size()) + ".png";
    return avatar;
}

std::int64_t Context::deadline(int gameType) const {
    std::int64_t seconds =
        gameType == kChips ? content.rules().chipsMoveSeconds : options.turnSeconds;
    return now + seconds * 1000;
}

}  // namespace server

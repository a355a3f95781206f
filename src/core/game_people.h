#pragma once
// The people around the player's games. Friend is a friend or invitation candidate from the
// social network; RivalInfo is one opponent's head-to-head record over the games list. Both are
// plain values that their producers rebuild on every refresh.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace engine {
class Json;
}

namespace core {

struct Friend {
    int id = 0;  // user id on the game server; 0 when the friend does not play
    std::string socialId;
    std::string firstName;
    std::string lastName;
    std::string avatarUrl;
    int level = 0;
    std::int64_t chips = 0;
    std::string token;  // the social network's invitation token of a friend who does not play
    int order = 0;      // position in the social network's friend list
    std::optional<std::string> vipId;
    std::int64_t lastInviteTimeSecs = -1;  // Unix seconds of the last invitation; -1: never

    // A friend as the social platform hands it over: "id", "socialId", "firstName", "lastName",
    // "avatarUrl", "level", "chips", "token", "order" and "vipId" (absent or null: none).
    static Friend FromJson(const engine::Json& node);
};

struct RivalInfo {
    RivalInfo(int id, std::string name, std::string avatarUrl)
        : id(id), name(std::move(name)), avatarUrl(std::move(avatarUrl)) {}

    // A Friend with the same id and picture, named by `name`.
    Friend ToFriend() const;

    int id;
    int win = 0;
    int lose = 0;
    int invites = 0;  // pending
    int invitesRejected = 0;
    int invitesExpired = 0;
    int games = 0;
    std::string name;
    std::string avatarUrl;
};

}  // namespace core

#pragma once
// What the server reads from its content folder at start: the "/config" document (served as it
// stands, and the source of the prices, limits and levels the server applies) and the avatar
// pictures. Everything here is read once and never changes, so any thread may read it.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/server_log.h"

namespace server {

// A rung of a bet ladder: the chips staked and the lowest level allowed to stake them.
struct Stake {
    std::int64_t bet = 0;
    int level = 0;
};
// A single game's goal: the score to reach and the multiple of the bet it pays.
struct Goal {
    int score = 0;
    double chipsK = 0;
};

// A move's time in a chips game when the document gives none.
inline constexpr std::int64_t kChipsMoveSeconds = 1800;

// The game values the server enforces, from the document's "globals", "levels",
// "game_for_chips" and "single_game_chips".
struct Rules {
    int fifthRollPrice = 3;
    int fifthRollPerGame = 3;
    int resetTurnPrice = 2;
    int resetTurnPerGame = 2;
    int levelUpReward = 5;
    std::vector<std::int64_t> levelExp;  // index = level: the experience at which it begins
    std::int64_t chipsMoveSeconds = kChipsMoveSeconds;  // "globals"."chipsGameTime"
    std::vector<Stake> chipsBets;                       // a chips game's ladder
    std::vector<Stake> singleBets;                      // a single game's ladder
    std::vector<Goal> singleGoals;

    // The level that an experience total stands at: at least 1.
    int levelFor(std::int64_t exp) const;
    // The experience at which level 1 begins: what a new player starts with.
    std::int64_t startExp() const { return levelExp.size() > 1 ? levelExp[1] : 0; }
    // The goal of that score, or null when the document lists none.
    const Goal* goal(std::int64_t score) const;
};

// The rung of a ladder that stakes exactly `bet`, or null.
const Stake* stakeOf(const std::vector<Stake>& ladder, std::int64_t bet);

class Content {
public:
    // Nothing when config.json is missing or not a JSON object (logged).
    static std::optional<Content> load(const std::filesystem::path& dir, ServerLog& log);

    const std::string& configText() const { return configText_; }
    const Rules& rules() const { return rules_; }
    // The configuration key of a tournament id that the document lists, or nothing.
    std::optional<std::string> tournamentConfig(std::string_view tournamentId) const;

    // The picture of a name ("a1", "someone"), or null: only files found at start are served.
    const std::string* avatar(std::string_view name) const;
    // The names of the player pictures, sorted ("someone" is not among them).
    const std::vector<std::string>& playerAvatars() const { return playerAvatars_; }

private:
    std::string configText_;
    Rules rules_;
    std::vector<std::string> tournaments_;
    std::map<std::string, std::string, std::less<>> avatars_;
    std::vector<std::string> playerAvatars_;
};

}  // namespace server

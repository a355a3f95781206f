#pragma once
// One game as the server stores it. Side 1 is the player who made the game (the inviter, the
// one who asked for a match); side 2 joins. Records are always written from side 1, and the
// client turns them to its own side.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/database.h"
#include "server/scoring.h"

namespace server {

enum GameState : int {
    kMatching = 0,
    kRunning = 1,
    kOver = 2,
    kInvitation = 3,
    kRejected = 4,
    kExpired = 5
};
enum GameType : int { kStandard = 0, kTournament = 1, kChips = 2, kSingle = 3 };
// The winner of a single game that missed its goal: nobody, and not a draw.
inline constexpr std::int64_t kGoalMissed = -1;

struct Game {
    std::int64_t id = 0;
    int type = kStandard;
    std::string subType;
    int state = kMatching;
    std::int64_t user1 = 0;
    std::int64_t user2 = 0;     // 0 while nobody has joined
    std::int64_t nextTurn = 0;  // 0 when nobody is to move
    int tries = 0;              // rolls made in the current turn
    std::vector<int> dice;      // the current throw; empty before the turn's first roll
    Cells cells1, cells2;
    int fifth1 = 0, fifth2 = 0;  // paid fifth rolls, per side
    int reset1 = 0, reset2 = 0;  // paid turn resets, per side
    std::string lastMoveCell;
    std::int64_t created = 0;
    std::optional<std::int64_t> lastMove;
    std::optional<std::int64_t> endTime;  // the deadline of the player to move
    // Once over: the winner's id, 0 for a draw, kGoalMissed for a single game short of its goal.
    std::optional<std::int64_t> winner;
    bool timeout = false;               // ended because a player ran out of time
    bool show1 = false, show2 = false;  // the side has not fetched the result yet
    std::string result1, result2;       // each side's result answer, written at the end
    bool tutorial = false;
    std::optional<std::int64_t> rematchId;
    std::int64_t bet = 0;  // chips and single games: what each player staked
    int goal = 0;          // single games: the score to reach

    bool has(std::int64_t user) const { return user != 0 && (user == user1 || user == user2); }
    std::int64_t other(std::int64_t user) const { return user == user1 ? user2 : user1; }
    bool solo() const { return type == kTournament || type == kSingle; }
    Cells& cellsOf(std::int64_t user) { return user == user1 ? cells1 : cells2; }
    const Cells& cellsOf(std::int64_t user) const { return user == user1 ? cells1 : cells2; }
    int& fifthOf(std::int64_t user) { return user == user1 ? fifth1 : fifth2; }
    int& resetOf(std::int64_t user) { return user == user1 ? reset1 : reset2; }
    bool& showOf(std::int64_t user) { return user == user1 ? show1 : show2; }
    bool showOf(std::int64_t user) const { return user == user1 ? show1 : show2; }
    std::string& resultOf(std::int64_t user) { return user == user1 ? result1 : result2; }
    // Both sides have filled every category (a solo game: side 1 alone).
    bool complete() const;
};

std::optional<Game> loadGame(Database& db, std::int64_t id);
// Writes a new game and gives it its id.
void insertGame(Database& db, Game& game);
// Writes every field and every filled category back.
void saveGame(Database& db, const Game& game);
void deleteGame(Database& db, std::int64_t id);

}  // namespace server

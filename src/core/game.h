#pragma once
// Game: one match as the game server reports it, always seen from the signed-in player's side
// ("user" is the player, "rival" the opponent). The server is authoritative: nothing here
// computes a score or a turn. The match screen makes a new Game for every load and parses the
// "game" node of the "loadGame" answer into it; between loads it updates fields in place from
// move answers. A Game is a plain value; the screens that share one hold a std::shared_ptr.
// Main thread only (Parse and the properties read the run's Profile and Config).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/date_time_nullable.h"
#include "core/game_codes.h"
#include "core/game_roll.h"
#include "engine/json.h"

namespace core {

class Game : public GameCodes {
public:
    // Category id to score (or to the extra bonus the server gave with it).
    using CellMap = std::map<std::string, int, std::less<>>;
    using TextMap = std::map<std::string, std::string, std::less<>>;

    // The longest a game other than a chips or tournament game may still run: three days.
    static constexpr std::int64_t MAX_GAME_TIME_SECS = 259200;

    // Fills this game from a game record, then turns it to the player's side when the record
    // was written from the opponent's. A date that is not a server date, or a die that is not
    // integer text, is logged as an error and returns false; the game is then left as it was.
    bool Parse(const engine::Json& node);

    const DateTimeNullable& endTime() const { return endTime_; }
    // Stores the end time and, for every type but tournament, clamps it (AjustTimeToMax).
    void setEndTime(DateTimeNullable value);
    // Cuts an end time further ahead than the longest allowed run to now + that run: the
    // configuration's "globals"."chipsGameTime" seconds for a chips game (0 when absent),
    // MAX_GAME_TIME_SECS for the others. Nothing without an end time.
    void AjustTimeToMax();

    bool isOver() const { return state == STATE_OVER; }
    // The player's turn (nextTurn is the profile's id) in a running game or an invitation.
    bool isOurMove() const;
    // RESULT_UNKNOWN until the game is over; then a draw when there is no winner id, else won
    // or lost by the profile's id.
    int result() const;
    // Categories filled by either player.
    int moves() const { return static_cast<int>(userCells.size() + rivalCells.size()); }

    // The server's ids of the four tournaments, from the configuration's "tournaments"."ids";
    // none when absent.
    static std::optional<std::string> ShortBrType();
    static std::optional<std::string> DailyBrType();
    static std::optional<std::string> ShortChType();
    static std::optional<std::string> DailyChType();

    int id = 0;
    int userId = 0;
    int rivalId = 0;
    DateTimeNullable created;
    DateTimeNullable lastMoveTime;
    int nextTurn = 0;  // user id of the player to move
    Roll roll;
    CellMap userCells;
    CellMap rivalCells;
    CellMap userCellBonuses;
    CellMap rivalCellBonuses;
    int userSum = 0;
    int rivalSum = 0;
    std::vector<std::string> userPowerupsAvailable;  // of the record's own "user" side
    TextMap userPowerupsApplied;
    TextMap rivalPowerupsApplied;
    int state = STATE_MATCHING;
    std::string userUrl;
    std::string userName;
    std::string rivalUrl;
    std::string rivalName = "Соперник";  // the first word of the server's name
    std::string rivalLastName;           // filled with the rival's statistics
    int userLevel = 1;
    int rivalLevel = 1;
    int rivalExp = -1;  // -1: unknown
    bool userNeedShowResult = false;
    bool rivalNeedShowResult = false;
    int winnerId = 0;  // 0: a draw, or no winner yet
    bool isTutorial = false;
    bool isOurInvitation = true;  // the player is the record's own "user" side
    std::string lastMoveCellName;
    int type = GAME_TYPE_STANDARD;
    std::string subType;
    // Filled by the match screen after loading.
    std::string configId;
    engine::Json rivalStats;
    std::int64_t rivalChips = 0;
    bool rematchAvailable = false;
    engine::Json singleGameGoal;  // readers take its "goalScore"
    int userFifthRollCount = 0;
    int userResetTurnCount = 0;
    int rivalFifthRollCount = 0;
    int rivalResetTurnCount = 0;
    std::optional<std::string> rivalVipId;

private:
    void swapSides();

    DateTimeNullable endTime_;
};

}  // namespace core

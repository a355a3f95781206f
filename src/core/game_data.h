#pragma once
// GameData: one row of the player's games list. A row is either a real game as the
// "getGameList" answer lists it, or a suggestion the lobby mixes in (start a new game of a type,
// invite a given friend). The lobby keeps its rows as std::shared_ptr, sorts them in the lobby
// order (Compare) and refreshes a row from the loaded Game of the same id (updateFromGame).
// Dates are on the device's clock. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/date_time_nullable.h"
#include "core/game_codes.h"
#include "engine/json.h"

namespace core {

class Game;
struct Friend;

class GameData : public GameCodes {
public:
    // The picture of a row that has no opponent yet.
    static constexpr const char* UNKNOWN_PLAYER_AVATAR_URL =
        "https://static.vantor.games/images/question_mark.png";

    GameData() = default;
    // A row from explicit values; `playerName` is cut to its first word.
    GameData(int id, std::string avatarUrl, std::string playerName, int playerId,
             std::string playerSocialId, std::string playerToken, int state, int type,
             std::string subType, bool isYourMove, int result, DateTimeNullable created,
             DateTimeNullable lastMoveTime, DateTimeNullable endTime, bool isOurInvitation,
             std::optional<std::string> vipId);

    // A row from one element of the answer's "games" array. An entry without an opponent yet
    // ("player_id" null) is named by the localised "gameList_someone" and shows the placeholder
    // picture. Nothing, with the reason in *error, when a date is not a server date.
    static std::optional<GameData> FromJson(const engine::Json& node, std::string* error = nullptr);
    // One row for each entry of a "games" array, in order; an entry that cannot be read is
    // logged as an error and skipped, and the others stay.
    static std::vector<std::shared_ptr<GameData>> ReadList(const engine::Json& games);

    // A row suggesting a new game of `type`.
    static GameData CreateStartNewGame(int id, int type);
    // A row suggesting to invite `candidate`.
    static GameData CreateInviteSuggest(const Friend& candidate, int id);
    // The row of a loaded game that the list does not hold yet: not yet over, created now.
    static GameData CreateFromGame(const Game& game);

    // Copies everything but id, isTutorial and isOurInvitation from another row of the game.
    void updateFields(const GameData& other);
    // Refreshes the row from the loaded game; the result only once the game is over.
    void updateFromGame(const Game& game);

    // The state's rank in the lobby: running, matching, invitation, rejected, over, the rest.
    int stateSortValue() const;
    // The lobby order: negative when `a` comes first, positive when `b` does, 0 when neither.
    // A strict weak order.
    static int Compare(const GameData& a, const GameData& b);
    // Sorts rows in the lobby order; rows that tie keep their order.
    static void Sort(std::vector<std::shared_ptr<GameData>>& rows);

    int id = 0;
    std::string avatarUrl;
    int playerId = 0;  // the opponent's user id; -1 on a start-new row
    std::string playerName;
    std::string playerToken;
    std::string playerSocialId;
    int state = STATE_MATCHING;
    bool isYourMove = false;
    int result = RESULT_LOSE;
    DateTimeNullable created;
    DateTimeNullable lastMoveTime;
    bool needShowGameResult = false;
    bool isTutorial = false;
    int type = GAME_TYPE_STANDARD;
    std::string subType;
    bool isOurInvitation = false;  // for invitation states: the player sent it
    DateTimeNullable endTime;
    std::optional<std::string> vipId;
};

}  // namespace core

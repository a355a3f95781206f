// GameData: reading a games-list entry, the suggestion rows and the refreshes of a row.

#include "core/game_data.h"

#include "core/game.h"
#include "core/game_people.h"
#include "core/game_reads.h"
#include "core/localization.h"
#include "core/utils_clock.h"
#include "engine/log.h"

namespace core {

using game_reads::text;

// In the initialisers a bare name on the right is the parameter, not the member.
// needShowGameResult and isTutorial have no parameter and start false; a caller that needs them
// sets them afterwards, as CreateFromGame does.
GameData::GameData(int id, std::string avatarUrl, std::string playerName, int playerId,
                   std::string playerSocialId, std::string playerToken, int state, int type,
                   std::string subType, bool isYourMove, int result, DateTimeNullable created,
                   DateTimeNullable lastMoveTime, DateTimeNullable endTime, bool isOurInvitation,
                   std::optional<std::string> vipId)
    : id(id),
      avatarUrl(std::move(avatarUrl)),
      playerId(playerId),
      playerName(game_reads::firstWord(playerName)),
      playerToken(std::move(playerToken)),
      playerSocialId(std::move(playerSocialId)),
      state(state),
      isYourMove(isYourMove),
      result(result),
      created(created),
      lastMoveTime(lastMoveTime),
      type(type),
      subType(std::move(subType)),
      isOurInvitation(isOurInvitation),
      endTime(endTime),
      vipId(std::move(vipId)) {}

// Fields go into a local row, and a bad date in any of the three date fields abandons the whole
// row, so a half-read one never reaches the caller. Only DateFormatError is caught; any other
// exception passes through.
std::optional<GameData> GameData::FromJson(const engine::Json& node, std::string* error) {
    GameData row;
    try {
        row.id = node.getInt("id");
        row.avatarUrl = text(node["avatar"]);
        row.playerName = game_reads::firstWord(text(node["name"]));
        engine::Json player = node["player_id"];
        row.playerId = player.asInt();
        // Runs after the name and avatar have been read, since the placeholders must overwrite
        // whatever the entry held for them.
        if (player.asText() == "null") {
            row.playerName = Loc::str("gameList_someone");
            row.avatarUrl = UNKNOWN_PLAYER_AVATAR_URL;
        }
        row.state = node.getInt("state");
        // Status 1 is the player's move; 0 or any other number counts as the rival's.
        row.isYourMove = node.getInt("status") == STATUS_USERS_MOVE;
        row.result = node.getInt("result");
        row.type = node.getInt("type");
        row.subType = text(node["sub_type"]);
        row.created = game_reads::date(node["created"]);
        row.lastMoveTime = game_reads::date(node["last_move_time"]);
        row.needShowGameResult = node.getBool("show_game_result");
        engine::Json tutorial = node["is_tutorial"];
        // The flag is accepted either as the number 1 or as the text "true".
        row.isTutorial = tutorial.asInt() == 1 || tutorial.asText() == "true";
        row.endTime = game_reads::date(node["end_time"]);
        // In other states the flag stays false even if the player sent the invitation. Compare
        // looks at it only for STATE_INVITATION.
        if (row.state == STATE_INVITATION || row.state == STATE_INVITATION_REJECTED ||
            row.state == STATE_INVITATION_EXPIRED)
            row.isOurInvitation = node.getBool("is_our_invitation");
        row.vipId = game_reads::optionalText(node["vip_id"]);
    } catch (const QX::Utils::DateFormatError& e) {
        if (error != nullptr) *error = e.what();
        return std::nullopt;
    }
    return row;
}

std::vector<std::shared_ptr<GameData>> GameData::ReadList(const engine::Json& games) {
    std::vector<std::shared_ptr<GameData>> rows;
    std::vector<engine::Json> entries = games.items();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::string error;
        std::optional<GameData> row = FromJson(entries[i], &error);
        if (!row) {
            // The index is the position in the server's array, which runs ahead of the position in
            // rows once an entry has been skipped.
            engine::logError("GameData.ReadList: entry skipped, index = {}, id = {}, error = {}", i,
                             entries[i].getText("id"), error);
            continue;
        }
        rows.push_back(std::make_shared<GameData>(std::move(*row)));
    }
    return rows;
}

// Two such rows have no dates and equal empty names, so they tie in Compare and Sort leaves them
// in the order they were added.
GameData GameData::CreateStartNewGame(int id, int type) {
    return GameData(id, "", "", -1, "", "", STATE_START_NEW_SUGGESTION, type, "", false,
                    RESULT_LOSE, {}, {}, {}, false, std::nullopt);
}

// The constructor shortens the friend's first name to one word. Having no dates, these rows are
// ordered among themselves by name.
GameData GameData::CreateInviteSuggest(const Friend& candidate, int id) {
    return GameData(id, candidate.avatarUrl, candidate.firstName, candidate.id, candidate.socialId,
                    candidate.token, STATE_INVITE_SUGGESTION, GAME_TYPE_STANDARD, "", false,
                    RESULT_LOSE, {}, {}, {}, true, candidate.vipId);
}

GameData GameData::CreateFromGame(const Game& game) {
    // lastMoveTime is left empty, so the lobby sorts the row by its creation time, which is now,
    // and it ranks as the newest among rows that otherwise tie. Social id and token stay empty
    // because nothing is taken from the game for them.
    GameData row(game.id, game.rivalUrl, game.rivalName, game.rivalId, "", "", game.state,
                 game.type, game.subType, game.isOurMove(), RESULT_UNKNOWN, DateTimeNullable::Now(),
                 {}, game.endTime(), game.isOurInvitation, game.rivalVipId);
    row.isTutorial = game.isTutorial;
    return row;
}

// isOurInvitation is kept because a row fresh from FromJson has it false outside the invitation
// states; copying it would erase a true value once the game runs.
void GameData::updateFields(const GameData& other) {
    isYourMove = other.isYourMove;
    created = other.created;
    lastMoveTime = other.lastMoveTime;
    result = other.result;
    state = other.state;
    needShowGameResult = other.needShowGameResult;
    endTime = other.endTime;
    type = other.type;
    subType = other.subType;
    playerId = other.playerId;
    avatarUrl = other.avatarUrl;
    playerSocialId = other.playerSocialId;
    playerName = other.playerName;
    playerToken = other.playerToken;
    vipId = other.vipId;
}

// The ids are not compared, so the caller must pair the row with its own game. Creation date,
// type, subtype, tutorial flag, social id and token keep their list values.
void GameData::updateFromGame(const Game& game) {
    playerName = game.rivalName;
    playerId = game.rivalId;
    avatarUrl = game.rivalUrl;
    state = game.state;
    isYourMove = game.isOurMove();
    lastMoveTime = game.lastMoveTime;
    needShowGameResult = game.userNeedShowResult;
    endTime = game.endTime();
    isOurInvitation = game.isOurInvitation;
    vipId = game.rivalVipId;
    // Before the end game.result() is RESULT_UNKNOWN, so without this test a row holding 0 would
    // turn to -1. Once over, a game with winnerId 0 stores 2, a draw.
    if (game.state == STATE_OVER) result = game.result();
}

}  // namespace core

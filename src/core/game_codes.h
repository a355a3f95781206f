#pragma once
// The codes every screen that shows or plays a match shares: game states, the games list's move
// status, game types, tournament keys, results and the lobby's synthetic row states. Game and
// GameData both carry them (Game::STATE_RUNNING, GameData::RESULT_WIN ...); they never change.

namespace core {

struct GameCodes {
    // States of a game.
    static constexpr int STATE_MATCHING = 0;  // waiting for an opponent
    static constexpr int STATE_RUNNING = 1;
    static constexpr int STATE_OVER = 2;
    static constexpr int STATE_INVITATION = 3;  // invitation pending
    static constexpr int STATE_INVITATION_REJECTED = 4;
    static constexpr int STATE_INVITATION_EXPIRED = 5;

    // The games list's "status": whose move it is.
    static constexpr int STATUS_RIVALS_MOVE = 0;
    static constexpr int STATUS_USERS_MOVE = 1;

    // Game types.
    static constexpr int GAME_TYPE_STANDARD = 0;
    static constexpr int GAME_TYPE_TORUNAMENT = 1;  // spelled as the server's code always was
    static constexpr int GAME_TYPE_CHIPS = 2;       // chips game with a bet
    static constexpr int GAME_TYPE_SINGLE = 3;      // single game against a goal score

    // Keys of the four tournaments.
    static constexpr const char* TOURNAMENT_ID_SHORT = "br_short";
    static constexpr const char* TOURNAMENT_ID_DAILY = "br_daily";
    static constexpr const char* CHIPS_TOURNAMENT_ID_SHORT = "ch_short";
    static constexpr const char* CHIPS_TOURNAMENT_ID_DAILY = "ch_daily";

    // Results, seen from the player's side.
    static constexpr int RESULT_UNKNOWN = -1;  // not over, or unknown
    static constexpr int RESULT_LOSE = 0;
    static constexpr int RESULT_WIN = 1;
    static constexpr int RESULT_SAME = 2;  // a draw

    // Rows of the games list that are not games: suggestions the lobby mixes in.
    static constexpr int STATE_START_NEW_SUGGESTION = 105;  // start a new game of a given type
    static constexpr int STATE_INVITE_SUGGESTION = 106;     // invite a given friend
};

}  // namespace core

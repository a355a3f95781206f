// Rows of the games list: reading an entry, the suggestion rows, the refresh from a loaded game.

#include "core/game_data.h"

#include <gtest/gtest.h>

#include <string>

#include "core/game.h"
#include "core/game_people.h"
#include "core/utils_clock.h"
#include "match_fixture.h"

namespace {

using core::Game;
using core::GameData;
using match_test::json;
using match_test::kPlayerId;
using match_test::kRivalId;

// Turns short JSON entries of the games list into GameData rows and checks the fields that come
// out, then does the same for rows built without an entry. The row helper is the way in for single
// entries through FromJson, while ReadList takes a whole list and drops what FromJson refuses.
// Factory rows come from a suggestion type, a friend or a loaded Game, and updateFromGame and
// updateFields later overwrite an existing row. The tests lean on the fixture's signed-in player,
// 42, its simulated clock and its English label texts.
class GamesListEntry : public match_test::MatchTest {
protected:
    // A failed read is recorded with the parser's error text, and an empty row is returned so that
    // the caller's remaining checks still run instead of dereferencing an empty optional.
    GameData row(std::string_view text) {
        std::string error;
        std::optional<GameData> read = GameData::FromJson(json(text), &error);
        EXPECT_TRUE(read.has_value()) << error << " in " << text;
        return read.value_or(GameData());
    }
};

TEST_F(GamesListEntry, AnEntryReadsIntoARow) {
    GameData r = row(R"({"id": 5, "avatar": "https://pic/a", "name": "Anna Maria", "player_id": 99,
        "state": 1, "status": 1, "result": 0, "type": 2, "sub_type": "ch_daily",
        "created": "2024-05-01 12:00:00", "last_move_time": "2024-05-02 08:15:00",
        "show_game_result": true, "end_time": "2024-05-03 12:00:00", "vip_id": "vip_gold",
        "bet": 100})");
    EXPECT_EQ(r.id, 5);
    EXPECT_EQ(r.avatarUrl, "https://pic/a");
    EXPECT_EQ(r.playerName, "Anna");
    EXPECT_EQ(r.playerId, kRivalId);
    EXPECT_EQ(r.state, GameData::STATE_RUNNING);
    EXPECT_TRUE(r.isYourMove);
    EXPECT_EQ(r.type, GameData::GAME_TYPE_CHIPS);
    EXPECT_EQ(r.subType, "ch_daily");
    // An ASSERT, because the next line dereferences the date; an EXPECT would carry on into an
    // empty optional.
    ASSERT_TRUE(r.lastMoveTime);
    EXPECT_EQ(core::QX::Utils::FormatServerDate(*r.lastMoveTime), "2024-05-02 08:15:00");
    EXPECT_TRUE(r.created);
    EXPECT_TRUE(r.endTime);
    EXPECT_TRUE(r.needShowGameResult);
    EXPECT_FALSE(r.isTutorial);
    EXPECT_EQ(r.vipId, "vip_gold");

    // An entry without any keys is still a valid row: text becomes empty, numbers 0 and dates stay
    // unset. The empty name is kept here, so it is not an empty name that brings up the label for
    // an unknown opponent.
    GameData bare = row("{}");
    EXPECT_EQ(bare.playerName, "");
    EXPECT_FALSE(bare.isYourMove);
    EXPECT_FALSE(bare.created);
    EXPECT_FALSE(bare.vipId);
    EXPECT_EQ(bare.result, 0);
}

TEST_F(GamesListEntry, AnEntryWithoutAnOpponentShowsTheSomeoneLabel) {
    // The explicit null in player_id replaces both name and avatar and reads as id 0. The label is
    // the gameList_someone text of the fixture's language file.
    GameData waiting = row(R"({"id": 5, "name": "", "avatar": "", "player_id": null, "state": 0})");
    EXPECT_EQ(waiting.playerName, "Random Opponent");
    EXPECT_EQ(waiting.avatarUrl, GameData::UNKNOWN_PLAYER_AVATAR_URL);
    EXPECT_EQ(waiting.playerId, 0);
    GameData missing = row(R"({"id": 5, "name": "Bob"})");
    EXPECT_EQ(missing.playerName, "Bob") << "only a null opponent is unknown";
}

TEST_F(GamesListEntry, FlagsWithTheirOwnReading) {
    struct Case {
        const char* entry;
        bool tutorial;
        bool ourInvitation;
    };
    // The text "null" counts as false, just like "0". The invitation flag also depends on the
    // state: the same true value is dropped in state 1 but kept in state 3.
    const Case cases[] = {
        {R"({"is_tutorial": 1})", true, false},
        {R"({"is_tutorial": "true"})", true, false},
        {R"({"is_tutorial": true})", true, false},
        {R"({"is_tutorial": 0})", false, false},
        {R"({"is_tutorial": "0"})", false, false},
        {R"({"is_tutorial": "null"})", false, false},
        {R"({"state": 1, "is_our_invitation": true})", false, false},
        {R"({"state": 3, "is_our_invitation": true})", false, true},
        {R"({"state": 4, "is_our_invitation": "1"})", false, true},
        {R"({"state": 5, "is_our_invitation": false})", false, false},
    };
    for (const Case& c : cases) {
        GameData r = row(c.entry);
        EXPECT_EQ(r.isTutorial, c.tutorial) << c.entry;
        EXPECT_EQ(r.isOurInvitation, c.ourInvitation) << c.entry;
    }
}

TEST_F(GamesListEntry, AnEntryThatCannotBeReadIsSkippedAndTheOthersStay) {
    // The index counts from 0, so the second entry, id 2, is reported as index 1. Its date is
    // refused because it is not written as year-month-day with seconds.
    log_.expectError("GameData.ReadList: entry skipped, index = 1, id = 2");
    std::vector<std::shared_ptr<GameData>> rows = GameData::ReadList(json(R"([
        {"id": 1, "created": "2024-05-01 12:00:00"},
        {"id": 2, "created": "01.05.2024 12:00"},
        {"id": 3, "end_time": "null"}])"));
    // The size is asserted before the rows are indexed. The third entry survives because an
    // end_time of "null" as text means no date, not a malformed one.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->id, 1);
    EXPECT_EQ(rows[1]->id, 3);
    EXPECT_TRUE(log_.contains("01.05.2024 12:00"));
    // A value that is not a list gives an empty result rather than an error.
    EXPECT_TRUE(GameData::ReadList(json("{}")).empty());
}

TEST_F(GamesListEntry, SuggestionRows) {
    GameData start = GameData::CreateStartNewGame(-3, GameData::GAME_TYPE_SINGLE);
    EXPECT_EQ(start.state, GameData::STATE_START_NEW_SUGGESTION);
    EXPECT_EQ(start.type, GameData::GAME_TYPE_SINGLE);
    // A suggestion without an opponent carries -1, which keeps it apart from the 0 read from a
    // null opponent.
    EXPECT_EQ(start.playerId, -1);
    EXPECT_FALSE(start.isOurInvitation);
    EXPECT_FALSE(start.vipId);

    core::Friend buddy;
    // With the id at 0 the friend is identified by the social id, which the row must carry along
    // with the token. The row's own id is the -4 passed in, not the friend's.
    buddy.id = 0;
    buddy.socialId = "fb1";
    buddy.firstName = "Jean Luc";
    buddy.avatarUrl = "https://pic/j";
    buddy.token = "tok";
    buddy.vipId = "vip_1";
    GameData invite = GameData::CreateInviteSuggest(buddy, -4);
    EXPECT_EQ(invite.id, -4);
    EXPECT_EQ(invite.state, GameData::STATE_INVITE_SUGGESTION);
    EXPECT_EQ(invite.type, GameData::GAME_TYPE_STANDARD);
    EXPECT_EQ(invite.playerName, "Jean");
    EXPECT_EQ(invite.playerSocialId, "fb1");
    EXPECT_EQ(invite.playerToken, "tok");
    EXPECT_EQ(invite.avatarUrl, "https://pic/j");
    EXPECT_EQ(invite.vipId, "vip_1");
    EXPECT_TRUE(invite.isOurInvitation);
    EXPECT_FALSE(invite.created);

    core::RivalInfo rival(kRivalId, "Anna", "https://pic/a");
    core::Friend asFriend = rival.ToFriend();
    EXPECT_EQ(asFriend.id, kRivalId);
    EXPECT_EQ(asFriend.firstName, "Anna");
    EXPECT_EQ(asFriend.avatarUrl, "https://pic/a");
    // The rival info is built from an id, a name and an avatar, so the friend made from it has -1
    // as its last invite time.
    EXPECT_EQ(asFriend.lastInviteTimeSecs, -1);
}

TEST_F(GamesListEntry, ARowFollowsItsLoadedGame) {
    Game game;
    ASSERT_TRUE(game.Parse(json(R"({"id": 9, "rivalId": 99, "rivalName": "Anna Maria",
        "rivalAvatar": "https://pic/a", "state": 1, "nextTurn": 42, "type": 3, "subType": "s",
        "isTutorial": true, "userNeedShowResult": true, "rivalVipId": "vip_gold",
        "lastMoveTime": "2024-05-01 12:00:00"})")));

    GameData fresh = GameData::CreateFromGame(game);
    EXPECT_EQ(fresh.id, 9);
    EXPECT_EQ(fresh.playerName, "Anna");
    EXPECT_EQ(fresh.result, GameData::RESULT_UNKNOWN);
    EXPECT_TRUE(fresh.isYourMove);
    EXPECT_TRUE(fresh.isTutorial);
    EXPECT_EQ(fresh.type, GameData::GAME_TYPE_SINGLE);
    ASSERT_TRUE(fresh.created);
    // The new row is stamped with the current time, as the record has no creation date. Exact
    // equality works because the simulated clock stands still between the two calls. The record's
    // last move time is not taken over here, though updateFromGame does take it.
    EXPECT_EQ(*fresh.created, core::QX::Utils::LocalNow());
    EXPECT_FALSE(fresh.lastMoveTime);

    GameData r = row(R"({"id": 9, "result": 1, "state": 1, "is_tutorial": 1})");
    r.updateFromGame(game);
    EXPECT_EQ(r.result, 1) << "a running game leaves the result";
    EXPECT_EQ(r.playerName, "Anna");
    EXPECT_EQ(r.playerId, kRivalId);
    EXPECT_TRUE(r.isYourMove);
    EXPECT_TRUE(r.needShowGameResult);
    EXPECT_TRUE(r.lastMoveTime);
    EXPECT_EQ(r.vipId, "vip_gold");
    EXPECT_TRUE(r.isOurInvitation);

    // Pairs of winner id and expected result: the player 42 gives 1, the rival 99 gives 0, and no
    // winner gives 2, a draw.
    const std::pair<int, int> outcomes[] = {{kPlayerId, 1}, {kRivalId, 0}, {0, 2}};
    // One row goes through the three outcomes, so each pass must overwrite the result of the pass
    // before. nextTurn is still 42, yet the move flag drops because the game is over.
    for (auto [winner, result] : outcomes) {
        game.state = Game::STATE_OVER;
        game.winnerId = winner;
        r.updateFromGame(game);
        EXPECT_EQ(r.result, result) << "winner " << winner;
        EXPECT_FALSE(r.isYourMove);
    }

    // updateFields copies the changing part of a row but keeps its identity: id 9 stays instead of
    // 77, and the tutorial and invitation flags stay true although the other row has them false.
    // An unset vipId is copied too and clears the old one.
    GameData other = GameData::CreateStartNewGame(77, 2);
    other.isTutorial = false;
    r.updateFields(other);
    EXPECT_EQ(r.id, 9);
    EXPECT_TRUE(r.isTutorial);
    EXPECT_TRUE(r.isOurInvitation);
    EXPECT_EQ(r.state, GameData::STATE_START_NEW_SUGGESTION);
    EXPECT_EQ(r.playerId, -1);
    EXPECT_FALSE(r.vipId);
}

}  // namespace

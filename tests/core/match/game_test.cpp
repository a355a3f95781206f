// The game record of the "loadGame" answer, the side it is seen from, the end-time clamp and
// the properties that read the player's id.

#include "core/game.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "core/config.h"
#include "core/utils_clock.h"
#include "match_fixture.h"

namespace {

using core::Game;
using match_test::json;
using match_test::kPlayerId;
using match_test::kRivalId;
using namespace std::chrono_literals;

// Parses game records as the server sends them and checks the resulting Game from the signed-in
// player's side. A record in which the player is the rival is turned, so that the user fields
// describe player 42 in either case. Parsing also shifts server times to the device clock and
// either takes a record whole or leaves the game untouched. Other tests set fields directly to
// check the end-time limit, whose turn it is, the tournament ids and the dice. The signed-in
// profile and the Config instance are shared state that these results depend on.
class GameRecord : public match_test::MatchTest {
protected:
    // A refused record is recorded as a failure, but the game is still returned, so the caller's
    // checks go on with whatever it holds.
    Game parsed(std::string_view text) {
        Game game;
        EXPECT_TRUE(game.Parse(json(text))) << text;
        return game;
    }
    // Formatting adds no clock shift of its own: a time already moved to 10:00 prints as 10:00.
    // The tests can therefore see the device time directly.
    static std::string serverDate(core::DateTime local) {
        return core::QX::Utils::FormatServerDate(local);
    }
};

// A record from the player's side (the player is "user") ...
constexpr const char* kRecord = R"({
  "id": 7, "userId": 42, "rivalId": 99, "created": "2024-05-01 12:00:00", "lastMoveTime": null,
  "nextTurn": 42, "roll": {"try": 2, "dice": [1, 6, "6", 3, 2]},
  "userCells": {"chance": 22, "5_of_kind": {"score": 50, "bonus": 100}},
  "rivalCells": {"upper_1s": "3"},
  "userPowerupsAvailable": ["bonus_roll", "cell_x2"], "userPowerupsApplied": {"cell_x2": "chance"},
  "rivalPowerupsApplied": [], "state": 1, "rivalAvatar": "https://pic/r", "rivalName": "Anna Maria Lopez",
  "userAvatar": "https://pic/u", "userName": "Max Power", "userSum": 72, "rivalSum": 3,
  "userNeedShowResult": false, "rivalNeedShowResult": true, "winnerId": null, "userLevel": "5",
  "rivalLevel": 7, "isTutorial": false, "lastMoveCellName": "upper_1s", "type": 0, "subType": "",
  "rematchAvailable": "1", "singleGameGoal": {"goalScore": 180}, "userFifthRollCount": 1,
  "rivalFifthRollCount": 2, "userResetTurnCount": 3, "rivalResetTurnCount": 4,
  "rivalVipId": "vip_gold", "betAmount": 500
})";

// ... and the same game written from the opponent's side.
constexpr const char* kRecordFromRival = R"({
  "id": 7, "userId": 99, "rivalId": 42, "nextTurn": 42, "winnerId": 99, "state": 2,
  "userCells": {"upper_1s": 3}, "rivalCells": {"chance": {"score": 22, "bonus": 0}},
  "userPowerupsAvailable": ["random_3s"], "userPowerupsApplied": {"undo_powerup": "x"},
  "userName": "Anna Maria", "rivalName": "Max Power", "userAvatar": "https://pic/r",
  "rivalAvatar": "https://pic/u", "userSum": 3, "rivalSum": 22, "userNeedShowResult": false,
  "rivalNeedShowResult": true, "userLevel": 7, "rivalLevel": 5, "userFifthRollCount": 2,
  "rivalFifthRollCount": 1, "userResetTurnCount": 4, "rivalResetTurnCount": 3,
  "rivalVipId": "vip_gold"
})";

TEST_F(GameRecord, TrickyRecordsParseAsTheServerMeansThem) {
    // The name labels the failures of a row, and check holds the expectations for that record.
    struct Case {
        const char* name;
        const char* record;
        std::function<void(const Game&)> check;
    };
    const Case cases[] = {
        {"every key missing", "{}",
         [](const Game& g) {
             EXPECT_EQ(g.id, 0);
             EXPECT_EQ(g.state, Game::STATE_MATCHING);
             EXPECT_EQ(g.rivalName, "") << "the record overwrites the placeholder name";
             EXPECT_EQ(g.userLevel, 0);
             EXPECT_EQ(g.rivalLevel, 0);
             EXPECT_EQ(g.rivalExp, -1) << "only the rival statistics set it";
             // Neither id in an empty record is the player's, and the sides are then left as they
             // are, so the game counts as the player's own.
             EXPECT_TRUE(g.isOurInvitation);
             EXPECT_EQ(g.roll.tries, 0);
             EXPECT_TRUE(g.roll.dice.empty());
             EXPECT_TRUE(g.userCells.empty());
             EXPECT_FALSE(g.created);
             EXPECT_FALSE(g.endTime());
             EXPECT_FALSE(g.rivalVipId);
             EXPECT_TRUE(g.singleGameGoal.absent());
             EXPECT_FALSE(g.rematchAvailable);
         }},
        {"null in every form", R"({"created": null, "lastMoveTime": "null", "endTime": null,
           "roll": {"try": null, "dice": null}, "winnerId": null, "subType": null,
           "rivalName": null, "rivalAvatar": "null", "rivalVipId": null, "singleGameGoal": null,
           "userCells": null, "userPowerupsAvailable": null, "state": 2})",
         [](const Game& g) {
             // For dates and for the avatar the text "null" means the same as a real null. An
             // empty date text is different and makes the whole record fail.
             EXPECT_FALSE(g.created);
             EXPECT_FALSE(g.lastMoveTime);
             EXPECT_FALSE(g.endTime());
             EXPECT_EQ(g.roll.tries, 0);
             EXPECT_TRUE(g.roll.dice.empty());
             // A null winner reads as 0. Together with state 2 that is a draw, while a running
             // game with the same winner value has an unknown result.
             EXPECT_EQ(g.winnerId, 0);
             EXPECT_EQ(g.result(), Game::RESULT_SAME) << "an over game without a winner is a draw";
             EXPECT_EQ(g.subType, "");
             EXPECT_EQ(g.rivalName, "");
             EXPECT_EQ(g.rivalUrl, "");
             EXPECT_FALSE(g.rivalVipId);
             EXPECT_TRUE(g.userCells.empty());
             EXPECT_TRUE(g.userPowerupsAvailable.empty());
         }},
        {"the player's own side", kRecord,
         [](const Game& g) {
             EXPECT_EQ(g.id, 7);
             EXPECT_EQ(g.userId, kPlayerId);
             EXPECT_EQ(g.rivalId, kRivalId);
             EXPECT_EQ(g.roll.tries, 2);
             // The third die is sent as the text "6" and must come out as a number.
             EXPECT_EQ(g.roll.dice, (std::vector<int>{1, 6, 6, 3, 2}));
             // A cell arrives either as a plain score or as an object with score and bonus. The
             // plain 22 for chance gives score 22 and bonus 0, so both maps hold the same keys.
             EXPECT_EQ(g.userCells, (Game::CellMap{{"chance", 22}, {"5_of_kind", 50}}));
             EXPECT_EQ(g.userCellBonuses, (Game::CellMap{{"chance", 0}, {"5_of_kind", 100}}));
             EXPECT_EQ(g.rivalCells, (Game::CellMap{{"upper_1s", 3}}));
             EXPECT_EQ(g.userPowerupsAvailable,
                       (std::vector<std::string>{"bonus_roll", "cell_x2"}));
             EXPECT_EQ(g.userPowerupsApplied, (Game::TextMap{{"cell_x2", "chance"}}));
             EXPECT_TRUE(g.rivalPowerupsApplied.empty()) << "an empty list stands for no entries";
             EXPECT_EQ(g.rivalName, "Anna") << "the first word only";
             EXPECT_EQ(g.userName, "Max Power");
             EXPECT_EQ(g.userLevel, 5) << "a level may come as text";
             EXPECT_EQ(g.rivalLevel, 7);
             EXPECT_TRUE(g.rivalNeedShowResult);
             EXPECT_TRUE(g.rematchAvailable);
             EXPECT_EQ(g.singleGameGoal.getInt("goalScore"), 180);
             EXPECT_EQ(g.rivalVipId, "vip_gold");
             // Two filled cells on the player's side and one on the rival's make 3.
             EXPECT_EQ(g.moves(), 3);
             EXPECT_TRUE(g.isOurInvitation);
             // nextTurn is 42, the signed-in player, and the game is running; both are needed.
             EXPECT_TRUE(g.isOurMove());
             EXPECT_EQ(g.result(), Game::RESULT_UNKNOWN);
         }},
        {"swapped sides", kRecordFromRival,
         [](const Game& g) {
             // The record names 99 as user and 42 as rival, so its paired fields change places.
             // The chance score of 22, for example, is sent in rivalCells and ends up in
             // userCells.
             EXPECT_EQ(g.userId, kPlayerId);
             EXPECT_EQ(g.rivalId, kRivalId);
             EXPECT_EQ(g.userCells, (Game::CellMap{{"chance", 22}}));
             EXPECT_EQ(g.rivalCells, (Game::CellMap{{"upper_1s", 3}}));
             EXPECT_EQ(g.userCellBonuses, (Game::CellMap{{"chance", 0}}));
             EXPECT_EQ(g.userName, "Max Power");
             // The cut to the first word follows the turn: "Anna Maria" is sent as userName and is
             // shortened once it is the rival's, while "Max Power" stays whole.
             EXPECT_EQ(g.rivalName, "Anna");
             EXPECT_EQ(g.userUrl, "https://pic/u");
             EXPECT_EQ(g.rivalUrl, "https://pic/r");
             EXPECT_EQ(g.userSum, 22);
             EXPECT_EQ(g.rivalSum, 3);
             EXPECT_TRUE(g.userNeedShowResult);
             EXPECT_FALSE(g.rivalNeedShowResult);
             EXPECT_EQ(g.userLevel, 5);
             EXPECT_EQ(g.rivalLevel, 7);
             EXPECT_EQ(g.userFifthRollCount, 1);
             EXPECT_EQ(g.rivalFifthRollCount, 2);
             EXPECT_EQ(g.userResetTurnCount, 3);
             EXPECT_EQ(g.rivalResetTurnCount, 4);
             EXPECT_EQ(g.rivalPowerupsApplied, (Game::TextMap{{"undo_powerup", "x"}}));
             // Neither record has a matching list for the rival, so there is nothing to trade it
             // with.
             EXPECT_EQ(g.userPowerupsAvailable, (std::vector<std::string>{"random_3s"}))
                 << "not turned with the sides";
             EXPECT_FALSE(g.isOurInvitation);
             EXPECT_EQ(g.nextTurn, kPlayerId) << "ids of players are not turned";
             EXPECT_EQ(g.winnerId, kRivalId);
             // The winner id 99 is compared after the turn, when it is the rival's id, so the
             // player has lost.
             EXPECT_EQ(g.result(), Game::RESULT_LOSE);
             // The VIP id keeps its place too: it is sent as rivalVipId and stays there although
             // the sides were turned.
             EXPECT_EQ(g.rivalVipId, "vip_gold");
         }},
        {"lenient numbers and booleans", R"({"id": "12", "userSum": 1.5, "rivalSum": "abc",
           "userNeedShowResult": "0", "rivalNeedShowResult": "FALSE", "isTutorial": "1",
           "rematchAvailable": false, "state": 2, "winnerId": 42})",
         [](const Game& g) {
             EXPECT_EQ(g.id, 12);
             // A number with a fraction is not rounded; 1.5 gives 0, as does the text "abc".
             // Neither makes the record fail.
             EXPECT_EQ(g.userSum, 0);
             EXPECT_EQ(g.rivalSum, 0);
             // This differs from the is_tutorial flag of a list entry, where the text "0" reads
             // false. The two readings must not be merged.
             EXPECT_TRUE(g.userNeedShowResult) << "any text but false reads true";
             EXPECT_FALSE(g.rivalNeedShowResult);
             EXPECT_TRUE(g.isTutorial);
             EXPECT_FALSE(g.rematchAvailable);
             EXPECT_EQ(g.result(), Game::RESULT_WIN);
         }},
    };
    for (const Case& c : cases) {
        // The checks run inside lambdas shared by one loop, so the trace is what tells which
        // record a failure belongs to.
        SCOPED_TRACE(c.name);
        c.check(parsed(c.record));
    }
    // This line can come from the swapped record alone, the one in the table with id 7 and winner
    // 99.
    EXPECT_TRUE(log_.contains("game id = 7, winnerId = 99"));
}

TEST_F(GameRecord, ServerTimesAreTurnedToTheDeviceClock) {
    // The difference must be set before parsing, since Parse fills the date fields with times
    // already shifted. With the server 2 hours ahead, 12:00 becomes 10:00, and 00:30 falls back to
    // 22:30 of the previous day, here also across the end of a month.
    core::QX::Utils::SetServerTimeDiff(2h);
    Game g = parsed(R"({"created": "2024-05-01 12:00:00", "lastMoveTime": "2024-05-01 00:30:00"})");
    ASSERT_TRUE(g.created);
    EXPECT_EQ(serverDate(*g.created), "2024-05-01 10:00:00");
    ASSERT_TRUE(g.lastMoveTime);
    EXPECT_EQ(serverDate(*g.lastMoveTime), "2024-04-30 22:30:00");
}

TEST_F(GameRecord, ARecordThatCannotBeReadIsReportedAndLeavesTheGameAsItWas) {
    log_.expectError("Game.Parse: the record cannot be read");
    // Each record has one flaw: a month of one digit, missing seconds, an empty date, a die that
    // is text, a die with a fraction. Dice are stricter here than sums, where 1.5 and "abc" read
    // as 0.
    const char* broken[] = {
        R"({"id": 8, "created": "2024-5-01 12:00:00"})",
        R"({"id": 8, "endTime": "2024-05-01 12:00"})",
        R"({"id": 8, "lastMoveTime": ""})",
        R"({"id": 8, "roll": {"try": 1, "dice": [1, "x", 3, 4, 5]}})",
        R"({"id": 8, "roll": {"try": 1, "dice": [1, 2.5, 3, 4, 5]}})",
    };
    for (const char* record : broken) {
        // Each pass starts from a good game with id 7, while the broken records carry id 8. A
        // parse that wrote fields before finding the flaw would show up in the id.
        Game g = parsed(kRecord);
        EXPECT_FALSE(g.Parse(json(record))) << record;
        EXPECT_EQ(g.id, 7) << record;
        EXPECT_EQ(g.roll.dice.size(), 5u) << record;
        EXPECT_EQ(g.rivalName, "Anna") << record;
    }
}

TEST_F(GameRecord, EndTimesAreCutToTheLongestAllowedRun) {
    // The limit for chips games comes from the configuration, here 3600 seconds, so it has to be
    // loaded before any chips end time is read.
    ASSERT_TRUE(
        core::Config::Instance()->Parse(json(R"({"globals": {"chipsGameTime": 3600}})"), "shop"));
    const core::DateTime now = core::QX::Utils::LocalNow();
    // Sends an end time the given span ahead of now through a record and returns how much of the
    // span is left. The doubled braces are how fmt writes a literal brace.
    auto endOf = [&](int type, core::TimeSpan ahead) {
        Game g = parsed(
            fmt::format(R"({{"type": {}, "endTime": "{}"}})", type, serverDate(now + ahead)));
        EXPECT_TRUE(g.endTime());
        return g.endTime().value_or(core::DateTime{}) - now;
    };
    auto secs = [](core::TimeSpan span) {
        return std::chrono::duration_cast<std::chrono::seconds>(span);
    };
    // 240 hours are cut to 72 hours, which is 259200 seconds.
    EXPECT_EQ(secs(endOf(Game::GAME_TYPE_STANDARD, 240h)), 259200s);
    EXPECT_EQ(secs(endOf(Game::GAME_TYPE_SINGLE, 240h)), 259200s);
    EXPECT_LE(secs(endOf(Game::GAME_TYPE_STANDARD, 48h)), 48h) << "a shorter run keeps its time";
    // The date text has whole seconds, so a fraction of a second can get lost on the way. That is
    // why the uncut times are checked as a range, just under 48 hours, and not for equality.
    EXPECT_GT(secs(endOf(Game::GAME_TYPE_STANDARD, 48h)), 47h);
    EXPECT_GT(secs(endOf(Game::GAME_TYPE_TORUNAMENT, 240h)), 239h) << "tournaments keep any time";
    // 2 hours are 7200 seconds and are cut to the configured 3600.
    EXPECT_EQ(secs(endOf(Game::GAME_TYPE_CHIPS, 2h)), 3600s);

    Game written;
    // The type is set before the end time because it selects the limit; the same 100 hours are cut
    // to 72 for a standard game and kept for a tournament.
    written.type = Game::GAME_TYPE_STANDARD;
    written.setEndTime(now + 100h);
    EXPECT_EQ(*written.endTime() - now, 72h) << "writing the end time clamps it too";
    written.type = Game::GAME_TYPE_TORUNAMENT;
    written.setEndTime(now + 100h);
    EXPECT_EQ(*written.endTime() - now, 100h);
    // An empty value clears the end time and does not go through the limit.
    written.setEndTime({});
    EXPECT_FALSE(written.endTime());
}

TEST_F(GameRecord, OnlyARunningGameOrAnInvitationCanBeThePlayersMove) {
    for (int state = 0; state <= 5; ++state) {
        Game g;
        g.nextTurn = kPlayerId;
        g.state = state;
        EXPECT_EQ(g.isOurMove(), state == Game::STATE_RUNNING || state == Game::STATE_INVITATION)
            << "state " << state;
        // With the turn on the rival's side no state may give the move to the player, including
        // the two that did above.
        g.nextTurn = kRivalId;
        EXPECT_FALSE(g.isOurMove()) << "state " << state;
    }
}

TEST_F(GameRecord, TournamentIdsComeFromTheConfiguration) {
    // This check has to come first, because Parse fills the shared Config instance that the ids
    // are read from.
    EXPECT_FALSE(Game::ShortBrType()) << "none before any configuration";
    ASSERT_TRUE(core::Config::Instance()->Parse(
        json(
            R"({"tournaments": {"ids": {"br_short": "t_s", "br_daily": "t_d", "ch_short": null}}})"),
        "shop"));
    EXPECT_EQ(Game::ShortBrType(), "t_s");
    EXPECT_EQ(Game::DailyBrType(), "t_d");
    // An id that is null and one that is missing altogether both come out as unset.
    EXPECT_FALSE(Game::ShortChType());
    EXPECT_FALSE(Game::DailyChType());
}

TEST_F(GameRecord, TheRollAnswerAndTheThrowsShape) {
    core::Roll roll;
    // The roll answer names the count "tries", whereas the roll inside a game record calls it
    // "try".
    ASSERT_TRUE(roll.UpdateFromRoll(json(R"({"tries": 2, "dice": [1, 6, 6, 3, 2]})")));
    EXPECT_EQ(roll.tries, 2);
    EXPECT_EQ(roll.dice, (std::vector<int>{1, 6, 6, 3, 2}));
    // This reading is lenient where Game::Parse is strict: a die of "x" becomes 0 here but makes a
    // whole record fail there. The number of dice is not forced to five either.
    ASSERT_TRUE(roll.UpdateFromRoll(json(R"({"tries": "3", "dice": [4, "x", 4]})")));
    EXPECT_EQ(roll.tries, 3);
    EXPECT_EQ(roll.dice, (std::vector<int>{4, 0, 4})) << "a die that is not a number reads 0";

    log_.expectError("Roll.UpdateFromRoll");
    // One answer has no dice and the other sends them as text instead of a list. Both carry a
    // count of 1, so the 3 that remains shows that the count is not written before the dice are
    // accepted.
    for (const char* answer : {R"({"tries": 1})", R"({"tries": 1, "dice": "1,2,3,4,5"})"}) {
        EXPECT_FALSE(roll.UpdateFromRoll(json(answer))) << answer;
        EXPECT_EQ(roll.tries, 3) << "a failed answer changes nothing";
    }
    roll.Reset();
    EXPECT_EQ(roll.tries, 0);
    EXPECT_TRUE(roll.dice.empty());

    struct Shape {
        std::vector<int> dice;
        bool vantor;
        bool largeStraight;
    };
    // Four equal dice are not enough for the first shape. The straight may come in any order, as
    // 3, 5, 2, 6, 4 covers 2 to 6, while 1, 2, 3, 4, 6 has a gap at 5. An empty throw must match
    // neither, though it has no two dice that differ.
    const Shape shapes[] = {
        {{4, 4, 4, 4, 4}, true, false},
        {{6, 6, 6, 6}, false, false},
        {{3, 5, 2, 6, 4}, false, true},
        {{1, 2, 3, 4, 6}, false, false},
        {{}, false, false},
    };
    for (const Shape& s : shapes) {
        roll.dice = s.dice;
        EXPECT_EQ(roll.isVantor(), s.vantor) << ::testing::PrintToString(s.dice);
        EXPECT_EQ(roll.isLargeStraight(), s.largeStraight) << ::testing::PrintToString(s.dice);
    }
}

}  // namespace

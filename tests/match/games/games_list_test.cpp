// The games list of the match screen: the rivals' records, the clean-up with its suggestion rows,
// the two refreshes and the choice of the game that opens after sign-in.

#include <algorithm>
#include <set>

#include "field_fixture.h"

namespace field_test {
namespace {

using core::GameData;

// A finished row against the given rival. row() leaves the result at RESULT_UNKNOWN, so it is set
// here; a playerId of 0 would be turned into 1000 + id by row().
std::shared_ptr<GameData> over(int id, int playerId, int result, int type = 0) {
    auto r = row(id, GameData::STATE_OVER, type, false, playerId);
    r->result = result;
    return r;
}
// An invitation row of type 0 in any of the invitation states. `ours` tells who sent it, which
// decides whether a refusal or an expiry counts against the rival.
std::shared_ptr<GameData> invitation(int id, int state, int playerId, bool ours) {
    auto r = row(id, state, 0, false, playerId);
    r->isOurInvitation = ours;
    return r;
}

// Finds the first row with the id, passing over null rows. The pointer belongs to the list's
// shared row, so use it before the list is rebuilt.
const GameData* byId(const match::GameField::GameList& list, int id) {
    for (const auto& r : list)
        if (r && r->id == id) return r.get();
    return nullptr;
}

// Unlike byId, this reads each row without a null check, so call it only on a list that
// CleanUpGamesList has already been through.
int countState(const match::GameField::GameList& list, int state) {
    return static_cast<int>(std::count_if(list.begin(), list.end(),
                                          [state](const auto& r) { return r->state == state; }));
}

// Compares neighbours only, and equal rows may stand in either order. An empty list or a single
// row passes; null rows must be gone before the call.
void expectLobbyOrder(const match::GameField::GameList& list) {
    for (std::size_t i = 1; i < list.size(); ++i)
        EXPECT_LE(GameData::Compare(*list[i - 1], *list[i]), 0) << "rows " << i - 1 << ", " << i;
}

TEST(GamesList, CountsFinishedGamesAndInvitationsPerRival) {
    FieldRun f;
    // Rival 17 appears in this row alone, so a counted tutorial would show up as a fourth key in
    // the map.
    auto tutorial = over(11, 17, GameData::RESULT_WIN);
    tutorial->isTutorial = true;
    f.field().gamesList = {
        over(1, 10, GameData::RESULT_WIN),
        over(2, 10, GameData::RESULT_LOSE, GameData::GAME_TYPE_CHIPS),
        invitation(3, GameData::STATE_INVITATION, 10, false),
        invitation(4, GameData::STATE_INVITATION_REJECTED, 11, true),
        invitation(5, GameData::STATE_INVITATION_REJECTED, 11, false),  // the rival's: games only
        invitation(6, GameData::STATE_INVITATION_EXPIRED, 12, true),
        over(7, 13, GameData::RESULT_WIN, GameData::GAME_TYPE_TORUNAMENT),
        over(8, 14, GameData::RESULT_WIN, GameData::GAME_TYPE_SINGLE),
        row(9, GameData::STATE_RUNNING, 0, true, 15),
        row(10, GameData::STATE_MATCHING, GameData::GAME_TYPE_CHIPS, false, 16),
        tutorial,
        nullptr,
    };
    f.field().CountGames();

    // The reference is kept across the second CountGames() below, so the count has to refill the
    // same map and not hand out a new one.
    auto& counts = match::GameField::GamesCount();
    // Only rivals 10, 11 and 12 are counted. The tournament, single, running, matching and
    // tutorial rows (rivals 13 to 17) and the null row add no key.
    ASSERT_EQ(counts.size(), 3u);
    struct Want {
        const char* key;
        int win, lose, invites, rejected, expired, games;
    };
    // Rival 10 has a win (row 1), a chips loss (row 2) and an invitation (row 3), so 3 games.
    // Rival 11 has two refused invitations but only the one we sent counts as rejected, giving 1
    // rejected and 2 games.
    for (const Want& w : {Want{"10", 1, 1, 1, 0, 0, 3}, Want{"11", 0, 0, 0, 1, 0, 2},
                          Want{"12", 0, 0, 0, 0, 1, 1}}) {
        // Stops the test before at(), which throws on a missing key.
        ASSERT_TRUE(counts.count(w.key)) << w.key;
        const core::RivalInfo& r = counts.at(w.key);
        EXPECT_EQ(r.win, w.win) << w.key;
        EXPECT_EQ(r.lose, w.lose) << w.key;
        EXPECT_EQ(r.invites, w.invites) << w.key;
        EXPECT_EQ(r.invitesRejected, w.rejected) << w.key;
        EXPECT_EQ(r.invitesExpired, w.expired) << w.key;
        EXPECT_EQ(r.games, w.games) << w.key;
    }
    // Rows 1, 2 and 3 of this rival are named Rival1, Rival2 and Rival3; the name from the first
    // row stays.
    EXPECT_EQ(counts.at("10").name, "Rival1");

    // A second count starts from nothing.
    f.field().gamesList = {over(20, 30, GameData::RESULT_WIN)};
    f.field().CountGames();
    EXPECT_EQ(counts.size(), 1u);
}

TEST(GamesList, CleanUpDropsStaleRowsAndAddsNothingWhenThreeAskForAttention) {
    FieldRun f;
    // With a friend who plays at hand, an invite suggestion would be possible, so its absence
    // below comes from the rows and not from a lack of friends.
    f.social().friends.push(friendJson(30, "s30"));
    auto finishedTutorial = over(5, 40, GameData::RESULT_WIN);
    finishedTutorial->isTutorial = true;
    auto runningTutorial = row(6, GameData::STATE_RUNNING);
    runningTutorial->isTutorial = true;
    // Rows 2, 3 and 4 ask for attention: a rival's invitation and two games where it is our move.
    // Rows 1 and 6 wait for the rival and do not count towards the three.
    f.field().gamesList = {
        row(1, GameData::STATE_RUNNING, 0, false),
        invitation(2, GameData::STATE_INVITATION, 41, false),
        row(3, GameData::STATE_RUNNING, 0, true),
        row(4, GameData::STATE_RUNNING, GameData::GAME_TYPE_CHIPS, true),
        finishedTutorial,
        runningTutorial,
        std::make_shared<GameData>(GameData::CreateStartNewGame(-1, 0)),  // last run's suggestion
        nullptr,
    };
    int completions = 0;
    f.field().CleanUpGamesList([&] { ++completions; });

    // No frame runs between the call and this check, so the completion must come once and before
    // CleanUpGamesList returns.
    EXPECT_EQ(completions, 1);
    const auto& list = f.field().gamesList;
    std::set<int> ids;
    for (const auto& r : list) ids.insert(r->id);
    // The finished tutorial (5), the old suggestion (-1) and the null row are gone; the running
    // tutorial (6) stays.
    EXPECT_EQ(ids, (std::set<int>{1, 2, 3, 4, 6}));
    expectLobbyOrder(list);
    EXPECT_EQ(list.front()->id, 4);  // the running chips game leads
}

TEST(GamesList, SuggestionsFillTheFreePlacesWithAtMostOneStartNewRow) {
    FieldRun f;
    f.social().friends.push(friendJson(30, "s30"));
    f.social().friends.push(friendJson(31, "s31"));
    std::set<int> typesSeen;
    bool sawInvites = false;
    // The suggestions can differ from round to round. The limits are therefore checked in every
    // round, while the kinds that must turn up at some point are gathered over all 40.
    for (int run = 0; run < 40; ++run) {
        // The list starts afresh with one game that waits for the rival, so nothing asks for
        // attention and there is room for suggestions.
        f.field().gamesList = {row(1, GameData::STATE_RUNNING, 0, false)};
        f.field().CleanUpGamesList({});
        const auto& list = f.field().gamesList;
        int startNew = countState(list, GameData::STATE_START_NEW_SUGGESTION);
        int invites = countState(list, GameData::STATE_INVITE_SUGGESTION);
        EXPECT_LE(startNew, 1);
        EXPECT_LE(invites, 2);
        EXPECT_LE(startNew + invites, 3);
        std::set<int> suggestionIds;
        for (const auto& r : list) {
            // Real games have ids above 0. Suggestions take -1 to -3, each at most once, so that a
            // row can still be told apart by its id.
            if (r->id > 0) continue;
            EXPECT_GE(r->id, -3);
            EXPECT_TRUE(suggestionIds.insert(r->id).second) << "id " << r->id << " twice";
            if (r->state == GameData::STATE_START_NEW_SUGGESTION) typesSeen.insert(r->type);
            if (r->state == GameData::STATE_INVITE_SUGGESTION) {
                sawInvites = true;
                // An invite suggestion carries the id of one of the two friends and is marked as
                // ours, as if the player had sent it.
                EXPECT_TRUE(r->playerId == 30 || r->playerId == 31);
                EXPECT_TRUE(r->isOurInvitation);
            }
        }
        expectLobbyOrder(list);
    }
    EXPECT_TRUE(sawInvites);
    EXPECT_TRUE(typesSeen.count(2) || typesSeen.count(3)) << "chips and single games are offered";

    // Chips games switched off: only classic and tournament start-new rows.
    core::Config::Instance()->globals["chipsGamesEnabled"] = engine::Json(0);
    // With no friends and no games, the single start-new row is all that can be in the list, hence
    // the limit of 1 below.
    f.social().friends = engine::Json::array();
    for (int run = 0; run < 30; ++run) {
        f.field().gamesList = {};
        f.field().CleanUpGamesList({});
        const auto& list = f.field().gamesList;
        EXPECT_EQ(countState(list, GameData::STATE_INVITE_SUGGESTION), 0);  // no friend to ask
        EXPECT_LE(list.size(), 1u);
        // The check relies on the order of the type numbers: chips and single games come after the
        // tournament type.
        for (const auto& r : list) EXPECT_LE(r->type, GameData::GAME_TYPE_TORUNAMENT);
    }
}

TEST(GamesList, TabletGetsOneStartNewRowWhenTheListIsShort) {
    FieldRun f({.tablet = true});
    // Three rows that ask for attention, which on the phone leave no room for suggestions. The row
    // added below is thus the tablet's own filling of a short list.
    auto attention = [] {
        return match::GameField::GameList{
            invitation(1, GameData::STATE_INVITATION, 41, false),
            row(2, GameData::STATE_RUNNING, 0, true),
            row(3, GameData::STATE_RUNNING, 0, true),
        };
    };
    // Three rows plus two make five, and the clean-up brings the list to six with one start-new
    // row, id -1.
    auto five = attention();
    five.push_back(row(4, GameData::STATE_RUNNING, 0, false));
    five.push_back(over(5, 42, GameData::RESULT_WIN));
    f.field().gamesList = five;
    f.field().CleanUpGamesList({});
    EXPECT_EQ(f.field().gamesList.size(), 6u);
    EXPECT_EQ(countState(f.field().gamesList, GameData::STATE_START_NEW_SUGGESTION), 1);
    EXPECT_NE(byId(f.field().gamesList, -1), nullptr);

    // `five` was copied into the field, so the clean-up did not add its suggestion here. Six real
    // rows are already enough and the size stays at 6.
    auto six = five;
    six.push_back(over(6, 43, GameData::RESULT_LOSE));
    f.field().gamesList = six;
    f.field().CleanUpGamesList({});
    EXPECT_EQ(f.field().gamesList.size(), 6u);
}

TEST(GamesList, StatusRefreshAsksForTheRunningRowsAmongTheFirstSeven) {
    FieldRun f;
    f.social().friends = engine::Json::array();
    auto draw1 = row(1, GameData::STATE_RUNNING);
    auto draw2 = row(2, GameData::STATE_RUNNING);
    auto draw3 = row(3, GameData::STATE_RUNNING);
    auto won = row(4, GameData::STATE_RUNNING);
    auto lost = invitation(5, GameData::STATE_INVITATION, 50, false);
    auto openOne = row(6, GameData::STATE_RUNNING, 0, true);
    auto finished = over(7, 51, GameData::RESULT_WIN);
    auto eighth = row(8, GameData::STATE_RUNNING);
    // Row 7 is within the first seven but finished, and row 8 is running but comes too late. The
    // invitation in row 5 is asked about along with the running games, which gives the ids 1 to 6.
    f.field().gamesList = {draw1, draw2, draw3, won, lost, openOne, finished, eighth};
    f.open(6);

    f.field().RefreshActiveGames();
    EXPECT_FALSE(f.field().activeUpdateTimer.isRunning());
    // The request waits in a queue, so the server sees it only after some frames.
    f.settle();
    auto sent = f.server().of("getGameStatusList");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].param("gameIdList"), "1,2,3,4,5,6");

    // A draw comes in three forms: winnerId missing, null or 0. Winner 77 is the signed-in player,
    // so row 4 is won; winner 50 makes row 5 lost. Id 99 is in the answer but not in the list.
    f.answer("getGameStatusList",
             R"({"gameInfoList":[)"
             R"({"id":1,"state":2,"nextTurn":0},)"
             R"({"id":2,"state":2,"nextTurn":0,"winnerId":null},)"
             R"({"id":3,"state":2,"nextTurn":0,"winnerId":0},)"
             R"({"id":4,"state":2,"nextTurn":0,"winnerId":77},)"
             R"({"id":5,"state":2,"nextTurn":0,"winnerId":50},)"
             R"({"id":6,"state":1,"nextTurn":50,"lastMoveTime":"2024-05-01 07:30:00"},)"
             R"({"id":99,"state":1,"nextTurn":77}]})");

    struct Want {
        std::shared_ptr<GameData> r;
        int result;
    };
    // The test holds the rows by shared pointer, so it sees the changes made in place, even after
    // the list around them has been rebuilt.
    for (const Want& w : {Want{draw1, GameData::RESULT_SAME}, Want{draw2, GameData::RESULT_SAME},
                          Want{draw3, GameData::RESULT_SAME}, Want{won, GameData::RESULT_WIN},
                          Want{lost, GameData::RESULT_LOSE}}) {
        EXPECT_EQ(w.r->state, GameData::STATE_OVER) << w.r->id;
        EXPECT_EQ(w.r->result, w.result) << w.r->id;
        // None of these five is the game on the screen, so each result is still to be shown to the
        // player.
        EXPECT_TRUE(w.r->needShowGameResult) << w.r->id;
    }
    // The answer names 50 as next to move, not 77, so the turn passes to the rival.
    EXPECT_FALSE(openOne->isYourMove);
    ASSERT_TRUE(openOne->lastMoveTime.has_value());
    EXPECT_EQ(*openOne->lastMoveTime, *core::QX::Utils::TryParseServerDate("2024-05-01 07:30:00"));
    // Row 8 was not asked about and keeps its state.
    EXPECT_EQ(eighth->state, GameData::STATE_RUNNING);
    EXPECT_TRUE(f.field().activeUpdateTimer.isRunning());
    // The suggestions were drawn again over the rows of the answer.
    EXPECT_NE(byId(f.field().gamesList, 4), nullptr);
    // The answer updates known rows only; an unknown id does not add a game.
    EXPECT_EQ(byId(f.field().gamesList, 99), nullptr);
}

TEST(GamesList, OpenGameThatEndsIsNotMarkedUnread) {
    FieldRun f;
    auto openOne = row(6, GameData::STATE_RUNNING, 0, true);
    f.field().gamesList = {openOne};
    // The game on the screen has the same id as the row. That match is what keeps the result from
    // being marked as unread, since the player sees the game end.
    f.open(6);
    f.field().RefreshActiveGames();
    f.answer("getGameStatusList",
             R"({"gameInfoList":[{"id":6,"state":2,"nextTurn":0,"winnerId":50}]})");
    EXPECT_EQ(openOne->result, GameData::RESULT_LOSE);
    EXPECT_FALSE(openOne->needShowGameResult);
}

TEST(GamesList, StatusRefreshSkipsTheTutorialAndSurvivesARefusal) {
    FieldRun f;
    auto running = row(1, GameData::STATE_RUNNING);
    f.field().gamesList = {running, over(2, 51, GameData::RESULT_WIN)};
    // A tutorial on the screen holds back the whole refresh, even though row 1 is running and
    // would be asked about.
    f.open(1)->isTutorial = true;
    f.field().activeUpdateTimer.restart();
    f.field().RefreshActiveGames();
    f.settle();
    EXPECT_TRUE(f.server().of("getGameStatusList").empty());

    f.field().game = nullptr;  // no game on the screen at all
    f.field().RefreshActiveGames();
    // A refusal leaves the rows as they were but sets the stopwatch going again, so a later
    // refresh can follow.
    f.answer("getGameStatusList", R"({"error":"invalid_parameter"})");
    EXPECT_EQ(running->state, GameData::STATE_RUNNING);
    EXPECT_TRUE(f.field().activeUpdateTimer.isRunning());

    // Nothing to ask about: nothing goes out and the stopwatch keeps running.
    f.field().gamesList = {over(2, 51, GameData::RESULT_WIN)};
    f.field().RefreshActiveGames();
    f.settle();
    // The server's record of requests only grows, so the 1 is the refused request from before and
    // nothing new was sent.
    EXPECT_EQ(f.server().of("getGameStatusList").size(), 1u);
    EXPECT_TRUE(f.field().activeUpdateTimer.isRunning());
}

TEST(GamesList, FullRefreshReplacesTheListOrKeepsItOnARefusal) {
    FieldRun f;
    auto old = row(1, GameData::STATE_RUNNING);
    f.field().gamesList = {old};
    // Started by hand so that the check after RefreshGames() shows the refresh stopping it.
    f.field().fullUpdateTimer.restart();

    f.field().RefreshGames();
    EXPECT_FALSE(f.field().fullUpdateTimer.isRunning());
    // Cleared so that the message found below can only come from this answer.
    f.log().clear();
    f.answer("getGameList", R"({"error":"db_busy"})");
    EXPECT_TRUE(f.log().contains("getGameList error"));
    ASSERT_EQ(f.field().gamesList.size(), 1u);
    // Compares pointers: the list must still hold the very same row, not an equal copy.
    EXPECT_EQ(f.field().gamesList[0], old);
    // Differs from the status refresh: after a refusal the full stopwatch stays stopped and starts
    // only when a list has arrived.
    EXPECT_FALSE(f.field().fullUpdateTimer.isRunning());
    EXPECT_EQ(f.world().find("Topmost Layer/Network Alert"), nullptr);  // a refresh just waits

    f.field().RefreshGames();
    f.answer(
        "getGameList",
        R"({"games":[{"id":3,"state":1,"status":1,"type":0,"player_id":12,"name":"Marta Vell",)"
        R"("avatar":"","created":"2024-05-01 07:00:00"},)"
        R"({"id":4,"state":2,"status":0,"type":0,"player_id":13,"name":"Oleg","result":1}]})");
    EXPECT_TRUE(f.field().fullUpdateTimer.isRunning());
    EXPECT_EQ(byId(f.field().gamesList, 1), nullptr);
    ASSERT_NE(byId(f.field().gamesList, 3), nullptr);
    // Only the first word of the name sent by the server is kept.
    EXPECT_EQ(byId(f.field().gamesList, 3)->playerName, "Marta");
    // Rival 13 comes only from the finished game in the new list, so the refresh has also counted
    // the rivals again.
    EXPECT_EQ(match::GameField::GamesCount().count("13"), 1u);
}

TEST(GamesList, ARefusedListAtStartUpEndsInTheNetworkAlert) {
    FieldRun f;
    // The loading layer is put up first so that the test can see the refusal take it down.
    ui::Popups::ShowLoading("Initialize");
    bool called = false;
    f.field().GetGamesList([&](const engine::Json&) { called = true; });
    f.answer("getGameList", R"({"error":"db_busy"})");
    EXPECT_FALSE(called);
    EXPECT_FALSE(ui::Popups::loadingShown());
    EXPECT_NE(f.world().find("Topmost Layer/Network Alert"), nullptr);

    // The callback receives the array under "games" and not the whole answer, so its size is the
    // number of games.
    f.field().GetGamesList([&](const engine::Json& games) { called = games.size() == 1; });
    f.answer("getGameList", R"({"games":[{"id":3,"state":1}]})");
    EXPECT_TRUE(called);
}

// The start-up choice. Which game opens shows as the "loadGame" request; a wait for a chips
// opponent as its status poll; a new game as "matchGame".
TEST(GamesList, StartUpOpensTheMostUrgentGame) {
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<GameData>> rows;
        int loads;  // the game that loads, or 0
    };
    auto theirs = [](int id) { return row(id, GameData::STATE_RUNNING, 0, false); };
    auto ours = [](int id) { return row(id, GameData::STATE_RUNNING, 0, true); };
    // In each case the game that should open stands second, so taking the first row would fail.
    // The chips game wins although it is the rival's move there and our move in game 8.
    std::vector<Case> cases = {
        {"running chips game first",
         {ours(8), row(7, GameData::STATE_RUNNING, GameData::GAME_TYPE_CHIPS)},
         7},
        {"the player's move before the rival's", {theirs(9), ours(8)}, 8},
        {"the rival's move before a finished game", {over(3, 40, 1), theirs(9)}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new run for each case starts with an empty request record, so the single load below
        // belongs to this case.
        FieldRun f;
        f.field().FindAndLoadActiveGame(c.rows);
        f.settle();
        auto loads = f.server().of("loadGame");
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_EQ(loads[0].param("gameId"), std::to_string(c.loads));
        EXPECT_TRUE(f.server().of("matchGame").empty());
    }
}

TEST(GamesList, StartUpResumesAChipsWaitOrStartsANewGame) {
    {
        // The block ends this run before the cases build theirs, because the fixture sets up
        // shared singletons such as the profile and the configuration.
        FieldRun f;
        // Waiting for a chips opponent goes before even a running chips game: 5 is polled and 7 is
        // not loaded.
        f.field().FindAndLoadActiveGame(
            {row(7, GameData::STATE_RUNNING, GameData::GAME_TYPE_CHIPS),
             row(5, GameData::STATE_MATCHING, GameData::GAME_TYPE_CHIPS)});
        f.settle();
        EXPECT_NE(f.waitingPopup(), nullptr);
        auto polls = f.server().of("getGameStatus");
        ASSERT_EQ(polls.size(), 1u);
        EXPECT_EQ(polls[0].param("gameId"), "5");
        EXPECT_TRUE(f.server().of("loadGame").empty());
    }
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<GameData>> rows;
        bool newGameFlow;  // the lobby; else a random match at once
    };
    auto tutorial = over(3, 40, 1);
    tutorial->isTutorial = true;
    auto unread = over(4, 41, 1);
    unread->needShowGameResult = true;
    // An ordinary finished game or a suggestion leads to the lobby. The finished tutorial alone,
    // an unread result alone or an empty list does not count as such and leads straight to a
    // random match.
    std::vector<Case> cases = {
        {"only finished games", {over(3, 40, 1)}, true},
        {"a suggestion beside the finished tutorial",
         {tutorial, std::make_shared<GameData>(GameData::CreateStartNewGame(-1, 0))},
         true},
        {"only the finished tutorial", {tutorial}, false},
        {"only an unread result", {unread}, false},
        {"no games", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FieldRun f;
        f.field().FindAndLoadActiveGame(c.rows);
        f.settle();
        EXPECT_EQ(f.log().contains("New Game Click: True"), c.newGameFlow);
        // The new-game flow opens the lobby; otherwise a random match is asked for at once.
        EXPECT_EQ(f.lobbyOpened(), c.newGameFlow);
        auto matches = f.server().of("matchGame");
        // The two outcomes exclude each other: no match request when the lobby opens, exactly one
        // when it does not.
        ASSERT_EQ(matches.size(), c.newGameFlow ? 0u : 1u);
        // A friendId would ask for a certain opponent; a random match must go out without it.
        for (const auto& match : matches) EXPECT_FALSE(match.has("friendId"));
    }
}

}  // namespace
}  // namespace field_test

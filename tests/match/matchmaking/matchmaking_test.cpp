// New games from the match screen: matching a random opponent or a friend, the chips
// matchmaking with its waiting popup, polling and cancel, the single game, the sign-in prompt
// before the lobby, and the two questions about the games list.

#include "match/games/field_fixture.h"

namespace field_test {
namespace {

using core::GameData;

// The two status answers the chips wait tells apart: state 0 keeps it polling, state 1 ends it,
// takes the bet and loads the game.
constexpr const char* kNotYet = R"({"gameInfo":{"state":0}})";
constexpr const char* kRunning = R"({"gameInfo":{"state":1}})";

// Looks under the popup's Panel first, then directly under the popup. A missing popup or button is
// reported with EXPECT, as ASSERT returns without a value and cannot be used in a function that
// returns one.
engine::Node& cancelButton(FieldRun& f) {
    engine::Node* popup = f.waitingPopup();
    EXPECT_NE(popup, nullptr);
    // Static so that the returned reference outlives the call when no button was found; the test
    // then goes on with a bare node instead of a null reference.
    static engine::Node none;
    engine::Node* button = popup ? popup->find("Panel/Close Button") : nullptr;
    if (button == nullptr) button = popup ? popup->find("Close Button") : nullptr;
    EXPECT_NE(button, nullptr);
    return button ? *button : none;
}

// One request at a time goes out: a cancel waits behind the status request in flight.
void answerHeldPoll(FieldRun& f) {
    // The not-yet answer frees the line without ending the wait. Settling before it gets the poll
    // to the server, and settling after it lets the queued request go out.
    f.settle();
    f.server().answer("getGameStatus", kNotYet);
    f.settle();
}

// The game of the latest loadGame request, or an empty string when none was sent, which lets the
// case tables write "no load" as "".
std::string loadedId(FieldRun& f) {
    auto loads = f.server().of("loadGame");
    return loads.empty() ? std::string() : loads.back().param("gameId");
}

TEST(MatchGame, AnswersAndWhatThePlayerSees) {
    struct Case {
        const char* answer;
        const char* popupText;  // empty: none
        const char* loads;      // the game that loads, or empty
    };
    // Only "matched" opens its game. The created and invited answers carry a gameId too, but they
    // end in a message and load nothing, and an unknown result is treated like an error.
    const Case cases[] = {
        {R"({"result":"created","gameId":5})", "GAME CREATED", ""},
        {R"({"result":"already_created","gameId":5})", "GAME CREATED", ""},
        {R"({"result":"user_already_invited","gameId":6})", "INVITATION SENT", ""},
        {R"({"result":"matched","gameId":7})", "", "7"},
        {R"({"result":"something_new"})", "NO GAME", ""},
        {R"({"error":"no_rival"})", "NO GAME", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // A new run for each case, so the request counts below start from zero.
        FieldRun f;
        f.field().MatchGame(0);
        // The overlay goes up with the request, before any answer has come.
        EXPECT_TRUE(ui::Popups::loadingShown());
        f.answer("matchGame", c.answer);
        f.seconds(1);
        auto sent = f.server().of("matchGame");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].param("powerups"), "bonus_roll");
        // An opponent id of 0 means a random one, and the parameter is left out rather than sent
        // as 0.
        EXPECT_FALSE(sent[0].has("friendId"));
        EXPECT_EQ(loadedId(f), c.loads);
        // Tests the first character, so the "matched" case skips this block: a game is being
        // loaded there, and neither the overlay nor a popup is checked.
        if (*c.popupText) {
            EXPECT_FALSE(ui::Popups::loadingShown());
            std::string shown = f.topPopupText();
            EXPECT_NE(shown.find(c.popupText), std::string::npos) << shown;
        }
    }
}

TEST(MatchGame, AFriendIsNamedOnlyWhenThereIsOne) {
    FieldRun f;
    f.field().MatchGame(42);
    f.field().MatchGame(-3);
    f.settle();
    // Requests go out one at a time, so the first has to be answered before the one for -3 reaches
    // the server. A negative id is treated like 0 and sends no friendId.
    f.answer("matchGame", R"({"result":"created","gameId":5})");
    auto sent = f.server().of("matchGame");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].param("friendId"), "42");
    EXPECT_FALSE(sent[1].has("friendId"));
}

TEST(ChipsMatch, OpponentFoundAtOnce) {
    FieldRun f;
    int closed = 0;
    // The callback counts how often the wait reports its end; once per match is the rule.
    f.field().MatchChipsGame(100, [&] { ++closed; });
    EXPECT_NE(f.waitingPopup(), nullptr);
    f.answer("matchGameChips", R"({"result":"found","gameId":9})");
    f.seconds(2);

    EXPECT_EQ(f.server().of("matchGameChips")[0].param("bet"), "100");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(f.waitingPopup(), nullptr);
    // The balance starts at 1000 in these tests, so a bet of 100 leaves 900.
    EXPECT_EQ(core::Profile::Instance()->chips, 900);
    EXPECT_EQ(loadedId(f), "9");
    // An opponent found at once needs no polling; the gameId in the answer is loaded directly.
    EXPECT_TRUE(f.server().of("getGameStatus").empty());
    // Nothing is awaited any more: the cancel has nothing to send.
    f.field().ShowWaiting();
    f.tap(cancelButton(f));
    f.settle();
    EXPECT_TRUE(f.server().of("cancelMatchGame").empty());
}

TEST(ChipsMatch, PollsOncePerSecondWithOneRequestInFlightUntilTheGameRuns) {
    FieldRun f;
    int closed = 0;
    f.field().MatchChipsGame(50, [&] { ++closed; });
    f.answer("matchGameChips", R"({"result":"waiting","gameId":12})");
    // The first poll leaves as soon as the waiting answer is in, not a second later.
    EXPECT_EQ(f.server().of("getGameStatus").size(), 1u);

    // The first status answer is held for three seconds: no second request meanwhile.
    f.seconds(3);
    EXPECT_EQ(f.server().of("getGameStatus").size(), 1u);
    f.answer("getGameStatus", kNotYet);
    f.seconds(1);
    EXPECT_EQ(f.server().of("getGameStatus").size(), 2u);
    // An error in a status answer counts as "not yet": the wait goes on and the next poll follows
    // after a second.
    f.answer("getGameStatus", R"({"error":"busy"})");
    f.seconds(1);
    EXPECT_EQ(f.server().of("getGameStatus").size(), 3u);
    EXPECT_EQ(f.server().of("getGameStatus").back().param("gameId"), "12");
    EXPECT_EQ(closed, 0);
    EXPECT_NE(f.waitingPopup(), nullptr);

    f.answer("getGameStatus", kRunning);
    // Long enough for several more polls, so the unchanged count of three below shows that the
    // routine has stopped.
    f.seconds(3);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(f.waitingPopup(), nullptr);
    // The bet of 50 is taken when the game runs, not when the wait begins; a cancelled wait costs
    // nothing.
    EXPECT_EQ(core::Profile::Instance()->chips, 950);
    EXPECT_EQ(loadedId(f), "12");
    EXPECT_EQ(f.server().of("getGameStatus").size(), 3u);  // polling has ended
}

TEST(ChipsMatch, CancelEndsTheWaitAndALateStatusAnswerIsIgnored) {
    FieldRun f;
    f.field().MatchChipsGame(50, {});
    f.answer("matchGameChips", R"({"result":"waiting","gameId":12})");
    // Tapped while the first poll is still unanswered, so the cancel request cannot leave yet.
    f.tap(cancelButton(f));
    // Lets the cancel out; without it there would be no cancelMatchGame request to answer.
    answerHeldPoll(f);
    f.answer("cancelMatchGame", R"({"result":"cancelled"})");
    ASSERT_EQ(f.server().of("cancelMatchGame").size(), 1u);
    EXPECT_EQ(f.server().of("cancelMatchGame")[0].param("gameId"), "12");
    EXPECT_EQ(f.waitingPopup(), nullptr);

    // Counted here rather than fixed at a number, since another poll may have gone out around the
    // cancel. What matters is that none follows.
    std::size_t polls = f.server().of("getGameStatus").size();
    f.seconds(3);
    EXPECT_EQ(f.server().of("getGameStatus").size(), polls);  // the routine is gone
    f.server().answer("getGameStatus", kRunning);
    f.seconds(1);
    // Still the full 1000: a running status that comes after the cancel takes no bet and loads no
    // game.
    EXPECT_EQ(core::Profile::Instance()->chips, 1000);
    EXPECT_TRUE(f.server().of("loadGame").empty());
}

TEST(ChipsMatch, CancelThatCameTooLateOrWasRefusedKeepsWaiting) {
    // Whether the server says the game can no longer be cancelled or fails with an error, the
    // popup stays up and polling goes on, so a game that starts after all is not lost.
    for (const char* answer : {R"({"result":"game_not_matching"})", R"({"error":"db_busy"})"}) {
        SCOPED_TRACE(answer);
        FieldRun f;
        f.field().MatchChipsGame(50, {});
        f.answer("matchGameChips", R"({"result":"waiting","gameId":12})");
        f.answer("getGameStatus", kNotYet);
        f.tap(cancelButton(f));
        answerHeldPoll(f);
        f.answer("cancelMatchGame", answer);
        EXPECT_NE(f.waitingPopup(), nullptr);

        // Gives the next poll time to leave, so that there is a request for the running answer to
        // meet.
        f.seconds(1);
        f.answer("getGameStatus", kRunning);
        f.seconds(1);
        EXPECT_EQ(f.waitingPopup(), nullptr);
        EXPECT_EQ(loadedId(f), "12");
    }
}

TEST(ChipsMatch, NoGameToWaitForEndsTheWait) {
    // The second answer says "waiting" but names no game. With no id to ask about it is handled
    // like a refusal: the popup closes, NO GAME is shown and no poll is sent.
    for (const char* answer : {R"({"error":"not_enough_chips"})", R"({"result":"waiting"})"}) {
        SCOPED_TRACE(answer);
        FieldRun f;
        f.field().MatchChipsGame(50, {});
        f.answer("matchGameChips", answer);
        f.seconds(3);
        EXPECT_EQ(f.waitingPopup(), nullptr);
        EXPECT_TRUE(f.server().of("getGameStatus").empty());
        std::string shown = f.topPopupText();
        EXPECT_NE(shown.find("NO GAME"), std::string::npos) << shown;
        EXPECT_EQ(core::Profile::Instance()->chips, 1000);
    }
}

TEST(ChipsMatch, AWaitResumedAtStartShowsAboveTheOverlayAndItsCancelStartsANewGame) {
    FieldRun f;
    ui::Popups::ShowLoading("start");
    // Takes up the wait for a known game without a matchGameChips request; the first poll already
    // carries this id.
    f.field().WaitForChipsGame(15);
    // The loading overlay has to go, or it would cover the waiting popup and its cancel button.
    EXPECT_FALSE(ui::Popups::loadingShown());
    EXPECT_NE(f.waitingPopup(), nullptr);
    f.answer("getGameStatus", kNotYet);
    EXPECT_EQ(f.server().of("getGameStatus")[0].param("gameId"), "15");

    f.tap(cancelButton(f));
    answerHeldPoll(f);
    f.answer("cancelMatchGame", R"({"result":"cancelled"})");
    EXPECT_EQ(f.waitingPopup(), nullptr);
    // The cancel of a resumed wait goes on to a new-game request with the argument true, which
    // opens the lobby checked below.
    EXPECT_TRUE(f.log().contains("New Game Click: True"));
    answerHeldPoll(f);  // a poll that left before the cancel was answered
    EXPECT_TRUE(f.lobbyOpened());
}

TEST(SingleGame, CreatedGamesCostTheBetOnce) {
    struct Case {
        const char* answer;
        std::int64_t chips;
        const char* loads;
    };
    // The bet is taken only for a newly created game that has an id: 1000 - 200 = 800. A game that
    // already existed loads at no cost, and "created" without an id neither costs nor loads
    // anything.
    const Case cases[] = {
        {R"({"result":"created","gameId":21})", 800, "21"},
        {R"({"result":"already_created","gameId":20})", 1000, "20"},
        {R"({"result":"created"})", 1000, ""},
        {R"({"error":"not_enough_chips"})", 1000, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        FieldRun f;
        f.field().StartSingleGame(200, 150);
        EXPECT_TRUE(ui::Popups::loadingShown());
        f.answer("startSingleChipsGame", c.answer);
        auto sent = f.server().of("startSingleChipsGame");
        EXPECT_EQ(sent[0].param("bet"), "200");
        EXPECT_EQ(sent[0].param("goalScore"), "150");
        EXPECT_EQ(core::Profile::Instance()->chips, c.chips);
        EXPECT_EQ(loadedId(f), c.loads);
        // When no game loads, nothing else would lower the overlay, so the answer itself must do
        // it.
        if (!*c.loads) {
            EXPECT_FALSE(ui::Popups::loadingShown());
        }
    }
}

// --- The new-game button and the sign-in prompt.

// Three rows so that the prompt may be due.
void threeRows(FieldRun& f) {
    f.field().gamesList = {row(1, GameData::STATE_OVER), row(2, GameData::STATE_OVER),
                           row(3, GameData::STATE_OVER)};
}

// Null while no prompt is up, so the result doubles as the test for whether it is shown.
engine::Node* facebookAlert(FieldRun& f) {
    return f.world().find("Topmost Layer/Facebook Alert");
}

TEST(NewGame, TheFirstGameAfterTheTutorialStartsAtOnce) {
    FieldRun f;
    // Signed out with three rows in the list, as in the cases below where the prompt is due; only
    // the tutorial keeps it away here.
    f.social().loggedIn = false;
    auto tutorial = row(1, GameData::STATE_OVER);
    tutorial->isTutorial = true;
    // The other two rows are suggestions with negative ids, not games, so the tutorial is the only
    // game played so far.
    f.field().gamesList = {tutorial, row(-1, GameData::STATE_START_NEW_SUGGESTION),
                           row(-2, GameData::STATE_INVITE_SUGGESTION)};
    // The flag is set on the opened game as well as on its list row.
    f.open(1)->isTutorial = true;
    f.field().NewGameClick(false);
    f.settle();
    EXPECT_EQ(f.server().of("matchGame").size(), 1u);
    EXPECT_EQ(facebookAlert(f), nullptr);
    EXPECT_TRUE(f.server().of("facebookAlert").empty());
}

TEST(NewGame, SignInPromptIsShownWhenDue) {
    struct Case {
        const char* name;
        bool loggedIn;
        int rows;
        const char* counter;    // nullptr: never shown
        const char* lastAsked;  // nullptr: never
        bool noFb;
        bool due;
    };
    // Due means signed out, at least three rows, the network not switched off, fewer than three
    // prompts so far and enough time since the last. The clock stands at 08:00, so the second case
    // was asked 48 hours ago and the fourth one hour ago; the third is refused for its count,
    // although 11 days have passed.
    const Case cases[] = {
        {"never asked", false, 3, nullptr, nullptr, false, true},
        {"asked twice, two days ago", false, 3, "2", "2024-04-29 08:00:00", false, true},
        {"asked three times", false, 3, "3", "2024-04-20 08:00:00", false, false},
        {"asked an hour ago", false, 3, "1", "2024-05-01 07:00:00", false, false},
        {"signed in already", true, 3, nullptr, nullptr, false, false},
        {"two rows only", false, 2, nullptr, nullptr, false, false},
        {"social network switched off", false, 3, nullptr, nullptr, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FieldRun f;
        // The server time difference is shared between tests. It is cleared because the stored
        // time is compared to the second below.
        core::QX::Utils::SetServerTimeDiff({});
        f.social().loggedIn = c.loggedIn;
        threeRows(f);
        // Only ever shortens the list of three; a larger number would append null rows.
        f.field().gamesList.resize(static_cast<std::size_t>(c.rows));
        auto& options = core::Profile::Instance()->options;
        // A missing key stands for "never", so whatever is in the options has to go before the
        // case sets its own.
        options.clear();
        if (c.counter) options["facebookAlertCounter"] = c.counter;
        if (c.lastAsked) options["facebookAlertLastAsked"] = c.lastAsked;
        if (c.noFb) core::Config::Instance()->globals["noFb"] = engine::Json("true");

        f.field().NewGameClick(false);
        f.settle();
        EXPECT_EQ(facebookAlert(f) != nullptr, c.due);
        auto alerts = f.server().of("facebookAlert");
        if (c.due) {
            ASSERT_EQ(alerts.size(), 1u);
            EXPECT_EQ(alerts[0].param("action"), "increment");
            // A missing counter counts as 0, so the first prompt stores "1" and one after "2"
            // stores "3", the count at which it is no longer due.
            int before = c.counter ? std::stoi(c.counter) : 0;
            EXPECT_EQ(options["facebookAlertCounter"], std::to_string(before + 1));
            EXPECT_EQ(options["facebookAlertLastAsked"], "2024-05-01 08:00:00");
            EXPECT_FALSE(f.lobbyOpened());  // the lobby waits for the answer
        } else {
            EXPECT_TRUE(alerts.empty());
            EXPECT_TRUE(f.lobbyOpened());
        }
    }
}

TEST(NewGame, SignInPromptAnswers) {
    struct Case {
        const char* button;
        bool loginSucceeds;
        int logins;
    };
    for (const Case& c :
         {Case{"Yes Button", true, 1}, Case{"Yes Button", false, 1}, Case{"No Button", true, 0}}) {
        SCOPED_TRACE(std::string(c.button) + (c.loginSucceeds ? " signed in" : " failed"));
        FieldRun f;
        f.social().loggedIn = false;
        f.social().loginSucceeds = c.loginSucceeds;
        // Two answers, because a Yes sends a second request after the one that counts the prompt.
        f.server().scripts["facebookAlert"] = {"{}", "{}"};
        threeRows(f);
        core::Profile::Instance()->options.clear();
        f.field().NewGameClick(false);
        f.frames(2);
        engine::Node* alert = facebookAlert(f);
        ASSERT_NE(alert, nullptr);
        engine::Node* button = alert->find(std::string("Panel/") + c.button);
        ASSERT_NE(button, nullptr);
        f.tap(*button);
        f.settle();
        EXPECT_EQ(facebookAlert(f), nullptr);
        EXPECT_EQ(f.social().logins, c.logins);
        auto alerts = f.server().of("facebookAlert");
        // The reset follows the sign-in attempt whether it succeeded or failed. A No sends only
        // the increment, so the counter keeps its new value.
        ASSERT_EQ(alerts.size(), c.logins == 1 ? 2u : 1u);
        if (c.logins == 1) {
            EXPECT_EQ(alerts[1].param("action"), "reset");
        }
        // The lobby follows whatever the answer.
        EXPECT_TRUE(f.lobbyOpened());
    }
}

// --- Questions about the list.

TEST(GamesQuestions, TournamentAndSingleGamesRunning) {
    FieldRun f;
    // A tournament row is matched by its subType, not by its id.
    auto tournament = [](int id, int state, const char* subType) {
        auto r = row(id, state, GameData::GAME_TYPE_TORUNAMENT);
        r->subType = subType;
        return r;
    };
    f.field().gamesList = {tournament(1, GameData::STATE_OVER, "t1"),
                           tournament(2, GameData::STATE_MATCHING, "t2"),
                           tournament(3, GameData::STATE_RUNNING, "t3"),
                           row(4, GameData::STATE_OVER, GameData::GAME_TYPE_SINGLE)};
    // Only a running game counts: both the finished one and the one still matching answer no. "t4"
    // belongs to no row at all.
    EXPECT_FALSE(match::GameField::IsTournamentGameActive("t1"));
    EXPECT_FALSE(match::GameField::IsTournamentGameActive("t2"));
    EXPECT_TRUE(match::GameField::IsTournamentGameActive("t3"));
    EXPECT_FALSE(match::GameField::IsTournamentGameActive("t4"));
    // The one single game in the list is over; the running tournament game does not count for this
    // question.
    EXPECT_FALSE(match::GameField::IsSingleGameActive());
    // A second single game, this time running, turns the answer even though the finished one is
    // still listed before it.
    f.field().gamesList.push_back(row(5, GameData::STATE_RUNNING, GameData::GAME_TYPE_SINGLE));
    EXPECT_TRUE(match::GameField::IsSingleGameActive());
}

}  // namespace
}  // namespace field_test

// The panel's refresh: the legacy id first for the classic kinds, the busy retry, results
// waiting to be claimed, the title, the card it picks, and the callbacks of its hosts.

#include "panel_fixture.h"

namespace panel_test {
namespace {

using tournaments::TournamentPanelScript;

// Each answer() lets half a second pass before and after it, so the request for the current id is
// already held when the second answer is given. The callback belongs to the whole refresh: two
// requests, one call.
TEST(PanelRefresh, ClassicKindAsksLegacyIdFirstThenCurrent) {
    PanelRun run;
    TournamentPanelScript& panel = run.addPanel(kShortBr);
    EXPECT_EQ(panel.oldType(), "short");
    int called = 0;
    panel.UpdateFromServer([&] { ++called; });
    run.answer("getTournament", kError);  // the server no longer knows the legacy id
    run.answer("getTournament", running("cfg_sum", 3600));
    EXPECT_EQ(run.server().tournamentRequests(), (std::vector<std::string>{"short", kShortBr}));
    EXPECT_EQ(called, 1);
    EXPECT_EQ(panel.configId, "cfg_sum");
    // The end time is kept as the server's own text: 3600 seconds after the 08:00:00 start is
    // "2024-05-01 09:00:00".
    EXPECT_EQ(panel.ServerEndTimeStr(), serverTime(3600));
    ASSERT_TRUE(panel.endTime().has_value());
    EXPECT_EQ(textAt(panel, "Title Section/Title"), "TOURNAMENTS");
    ASSERT_NE(panel.tournamentInfo(), nullptr);
    // The answer's configId leads to the configuration entry, whose scoringType picks the card:
    // "sum" here, "best" in the busy test below.
    EXPECT_EQ(panel.tournamentInfo()->node().name(), "Sum Info Section");
    EXPECT_FALSE(panel.unavailable());
}

// An empty oldType leaves no legacy step, so the first request already carries the current id and
// one answer completes the refresh.
TEST(PanelRefresh, ChipsKindSendsNoLegacyRequest) {
    PanelRun run;
    TournamentPanelScript& panel = run.addPanel(kDailyCh);
    EXPECT_EQ(panel.oldType(), "");
    panel.UpdateFromServer();
    run.answer("getTournament", running("cfg_chips", 7200));
    EXPECT_EQ(run.server().tournamentRequests(), (std::vector<std::string>{kDailyCh}));
    EXPECT_EQ(textAt(panel, "Title Section/Title"), "CHIPS TOURNAMENTS");
}

TEST(PanelRefresh, BusyAnswerRetriesFromLegacyAfterFiveSeconds) {
    PanelRun run;
    TournamentPanelScript& panel = run.addPanel(kDailyBr);
    int called = 0;
    panel.UpdateFromServer([&] { ++called; });
    run.answer("getTournament", kError);
    run.answer("getTournament", kBusy);
    // Up to half a second has passed since the busy answer, so this reaches about 4.5 s, still
    // short of the retry. The 1.5 s further down brings it to about 6 s.
    run.seconds(4);
    EXPECT_EQ(run.server().tournamentRequests().size(), 2u);  // waiting out the 5 s
    EXPECT_EQ(called, 0);
    run.seconds(1.5);
    run.answer("getTournament", kError);
    run.answer("getTournament", running("cfg_best", 3600));
    // The retry runs the whole sequence again, not just the id that was busy, and the callback
    // waits until that second pass ends.
    EXPECT_EQ(run.server().tournamentRequests(),
              (std::vector<std::string>{"daily", kDailyBr, "daily", kDailyBr}));
    EXPECT_EQ(called, 1);
    ASSERT_NE(panel.tournamentInfo(), nullptr);
    EXPECT_EQ(panel.tournamentInfo()->node().name(), "Best Info Section");
}

TEST(PanelRefresh, LegacyResultIsShownBeforeTheCurrentIdIsAsked) {
    PanelRun run;
    TournamentPanelScript& panel = run.addPanel(kShortBr);
    int called = 0;
    panel.UpdateFromServer([&] { ++called; });
    run.answer("getTournament", finished("cfg_sum", 5, 1));
    EXPECT_EQ(run.server().tournamentRequests(), (std::vector<std::string>{"short"}));
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(panel.needToGetPrize());
    EXPECT_EQ(textAt(panel, "Title Section/Timer"), "TOURNAMENT PRIZE");
    ASSERT_NE(panel.prize(), nullptr);
    // The prize keeps the id whose answer held the result, here the legacy one, not the id the
    // panel was given.
    EXPECT_EQ(panel.prize()->type(), "short");
    EXPECT_EQ(panel.timeLeft(), 1);  // no card yet

    // While the result waits a refresh only calls back.
    panel.UpdateFromServer([&] { ++called; });
    // No request is expected, so answer() would fail here; settling gives a stray one time to
    // reach the server and show in the count.
    run.settle();
    EXPECT_EQ(called, 2);
    EXPECT_EQ(run.server().tournamentRequests().size(), 1u);
}

TEST(PanelRefresh, ARefreshAskedForDuringAnotherIsCalledBackWhenItEnds) {
    PanelRun run;
    TournamentPanelScript& panel = run.addPanel(kShortCh);
    std::vector<int> calls;
    panel.UpdateFromServer([&] { calls.push_back(1); });
    // Lets the first request go out and stay held, so the second refresh really overlaps it. One
    // answer then serves both callbacks, in the order they were asked.
    run.settle();
    panel.UpdateFromServer([&] { calls.push_back(2); });
    run.answer("getTournament", running("cfg_chips", 3600));
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_EQ(run.server().tournamentRequests().size(), 1u);
}

TEST(PanelRefresh, TitleOfEighteenCharactersGetsTheSmallerSize) {
    struct Case {
        bool tablet;
        const char* locKey;  // en: "Chips Tournaments" is 17 characters, the tip far longer
        float size;          // 0: the template's
    };
    for (const Case& c :
         {Case{false, "newGame_chipsTournamentsButton", 0},
          Case{false, "newGame_tournamentsTip", 32}, Case{true, "newGame_tournamentsTip", 16}}) {
        // The device is fixed when a run is built, so each case needs its own.
        PanelRun run({c.tablet});
        // Must come before the answer, which makes the panel look up the title of cfg_long.
        core::Config::Instance()->data.get("tournaments").get("cfg_long").set("locKey", c.locKey);
        TournamentPanelScript& panel = run.addPanel(kShortCh);
        auto* title = panel.node().find("Title Section/Title")->getInChildren<engine::Text>();
        // Read before the refresh, which may change the size; the 17-character title must keep
        // this value.
        const float before = title->fontSize();
        panel.UpdateFromServer();
        run.answer("getTournament", running("cfg_long", 3600));
        EXPECT_EQ(title->fontSize(), c.size == 0 ? before : c.size) << c.locKey << c.tablet;
    }
}

TEST(PanelRefresh, UnknownScoringTypeShowsTheTournamentAsUnavailable) {
    PanelRun run;
    TournamentPanelScript& panel = run.addPanel(kShortCh);
    int entered = 0;
    panel.OnEnter = [&](TournamentPanelScript&) { ++entered; };
    panel.UpdateFromServer();
    run.answer("getTournament", running("cfg_odd", 3600));
    run.frames(2);
    EXPECT_TRUE(panel.unavailable());
    EXPECT_EQ(panel.tournamentInfo(), nullptr);
    EXPECT_FALSE(panel.enterEnabled());
    EXPECT_TRUE(panel.GetTournamentPrice().empty());
    EXPECT_EQ(textAt(panel, "Title Section/Timer"), "NOT AVAILABLE");
    // Called directly, not by a tap, so it is the panel itself that has to refuse the entry.
    panel.OnEnterClick();
    EXPECT_EQ(entered, 0);
    // Later answers leave it so and do not fail.
    panel.UpdateFromServer();
    // Unlike a waiting result, an unavailable tournament is still asked about: answer() fails if
    // no request is held.
    run.answer("getTournament", running("cfg_odd", 3600));
    EXPECT_TRUE(panel.unavailable());
}

}  // namespace
}  // namespace panel_test

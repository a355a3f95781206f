// The tournaments popup over the tournament panels: loading both panels in turn, the entry with
// its two ways out (the joined game, the shop), and an ended tournament asked for again.

#include "tournaments/tournaments_popup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/profile.h"
#include "engine/node.h"
#include "tournaments/panel/panel_fixture.h"
#include "tournaments/tournament_panel.h"
#include "ui/popups.h"

namespace {

using namespace panel_test;
using tournaments::TournamentPanelScript;
using tournaments::TournamentsPopupScript;

constexpr const char* kPopup = "templates/tournaments/tournaments_popup.xml";
constexpr const char* kNoResult = R"({"ok":true,"state":0})";

struct PopupRun : PanelRun {
    std::vector<std::string> actions;
    bool closed = false;

    // The cards ask for their leaderboards now and then: an empty table each time, so that the
    // request queue never waits behind one.
    PopupRun() {
        for (int i = 0; i < 100; ++i)
            server().scripts["getTournamentTable"].push_back(R"({"ok":true,"topTable":[]})");
    }

    // Opens the popup of the kind with an action that records what it is called with.
    engine::Node& open(const std::string& type) {
        auto p = std::make_shared<ui::PopupParams>();
        (*p)["type"] = type;
        (*p)["OnAction"] = TournamentsPopupScript::OnActionDelegate(
            [this](const std::string& action) { actions.push_back(action); });
        ui::Popups::Add(app().content().templ(kPopup), p, [this] { closed = true; });
        frames(2);
        engine::Node* top = ui::Popups::top();
        EXPECT_NE(top, nullptr);
        static engine::Node none;
        return top ? *top : none;
    }
    static TournamentPanelScript& panel(engine::Node& popup, const char* name) {
        return *popup.find(name)->get<TournamentPanelScript>();
    }
    // Loads the short and then the daily classic tournament, as the server answers them.
    void load(const std::string& shortAnswer, const std::string& dailyAnswer) {
        answer("getTournament", kNoResult);  // "short"
        answer("getTournament", shortAnswer);
        answer("getTournament", kNoResult);  // "daily"
        answer("getTournament", dailyAnswer);
    }
    // Presses the card's play button of the panel through the input path.
    void play(TournamentPanelScript& panel) {
        for (const char* path :
             {"Sum Info Section/Play Price Button", "Sum Info Section/Play Free Button"}) {
            engine::Node* button = panel.node().find(path);
            if (button != nullptr && button->activeInHierarchy()) {
                tap(*button);
                return;
            }
        }
        ADD_FAILURE() << "no play button shown";
    }
};

TEST(TournamentsPopup, LoadsTheShortThenTheDailyPanelBehindTheSpinner) {
    PopupRun run;
    engine::Node& popup = run.open("br");
    TournamentPanelScript& shortPanel = PopupRun::panel(popup, "Short Tournament");
    TournamentPanelScript& dailyPanel = PopupRun::panel(popup, "Daily Tournament");
    EXPECT_EQ(shortPanel.type(), kShortBr);
    EXPECT_EQ(dailyPanel.type(), kDailyBr);
    EXPECT_NE(run.topPopupText().find("LOADING"), std::string::npos);

    run.answer("getTournament", kNoResult);
    run.answer("getTournament", running("cfg_sum", 3600));
    // One request at a time: the daily tournament only once the short one has answered.
    EXPECT_EQ(run.server().tournamentRequests(),
              (std::vector<std::string>{"short", kShortBr, "daily"}));
    EXPECT_TRUE(popup.find("Loading Panel")->activeSelf());
    EXPECT_FALSE(shortPanel.node().activeSelf());

    run.answer("getTournament", kNoResult);
    run.answer("getTournament", running("cfg_sum", 86400));
    EXPECT_EQ(run.server().tournamentRequests(),
              (std::vector<std::string>{"short", kShortBr, "daily", kDailyBr}));
    EXPECT_FALSE(popup.find("Loading Panel")->activeSelf());
    EXPECT_TRUE(shortPanel.node().activeSelf());
    EXPECT_TRUE(dailyPanel.node().activeSelf());
}

TEST(TournamentsPopup, ChipsKindTakesTheChipsIdsAndAnotherKindKeepsThePanels) {
    {
        PopupRun run;
        engine::Node& popup = run.open("ch");
        EXPECT_EQ(PopupRun::panel(popup, "Short Tournament").type(), kShortCh);
        EXPECT_EQ(PopupRun::panel(popup, "Daily Tournament").type(), kDailyCh);
        run.settle();
        EXPECT_EQ(run.server().tournamentRequests(), (std::vector<std::string>{kShortCh}));
    }
    {
        PopupRun run;
        engine::Node& popup = run.open("other");
        EXPECT_EQ(PopupRun::panel(popup, "Short Tournament").type(), "");
    }
}

TEST(TournamentsPopup, AJoinedGameGoesToTheActionAndClosesThePopup) {
    PopupRun run;
    engine::Node& popup = run.open("br");
    run.load(running("cfg_sum", 3600, 1), running("cfg_sum", 86400));
    TournamentPanelScript& shortPanel = PopupRun::panel(popup, "Short Tournament");
    run.play(shortPanel);  // the free try is used: the next costs 2 bonus rolls
    EXPECT_EQ(core::Profile::Instance()->CountPowerUp("bonus_roll"), 8);
    EXPECT_FALSE(shortPanel.enterEnabled());
    EXPECT_FALSE(PopupRun::panel(popup, "Daily Tournament").enterEnabled());
    run.answer("joinTournament", R"({"ok":true,"gameId":4321})");
    EXPECT_EQ(run.actions, (std::vector<std::string>{"4321"}));
    auto events = run.server().of("trackEvent");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].param("eventName"), "tournamentEnter");
    EXPECT_EQ(events[0].param("p1"), kShortBr);
    EXPECT_EQ(events[0].param("p2"), "2");
    run.seconds(0.5);
    EXPECT_TRUE(run.closed);
    EXPECT_EQ(ui::Popups::shownCount(), 0u);
}

TEST(TournamentsPopup, TooLowABalanceAsksForTheShopAndCloses) {
    PopupRun run;
    core::Profile::Instance()->powerUps["bonus_roll"] = 1;
    engine::Node& popup = run.open("br");
    run.load(running("cfg_sum", 3600, 1), running("cfg_sum", 86400));
    run.play(PopupRun::panel(popup, "Short Tournament"));
    run.settle();
    EXPECT_EQ(run.actions, (std::vector<std::string>{"open_shop"}));
    EXPECT_EQ(run.server().of("joinTournament").size(), 0u);
    EXPECT_EQ(core::Profile::Instance()->CountPowerUp("bonus_roll"), 1);
    EXPECT_TRUE(run.closed);
}

TEST(TournamentsPopup, AnEndedTournamentIsAskedForAgainEveryFiveSeconds) {
    PopupRun run;
    engine::Node& popup = run.open("br");
    run.load(running("cfg_sum", 8), running("cfg_sum", 86400));
    const std::size_t loaded = run.server().tournamentRequests().size();
    run.seconds(2);  // still running
    EXPECT_EQ(run.server().tournamentRequests().size(), loaded);
    // Once it has ended it is asked for at once.
    int waited = 0;
    while (run.server().tournamentRequests().size() == loaded && waited++ < 200) run.seconds(0.1);
    ASSERT_EQ(run.server().tournamentRequests().size(), loaded + 1);
    EXPECT_EQ(run.server().tournamentRequests().back(), "short");
    // The server has no successor yet: the next request waits five seconds, not a frame.
    run.answer("getTournament", kNoResult);
    run.answer("getTournament", running("cfg_sum", 0));
    const std::size_t again = run.server().tournamentRequests().size();
    run.seconds(2);  // four seconds since the last request
    EXPECT_EQ(run.server().tournamentRequests().size(), again);
    run.seconds(1.5);
    EXPECT_EQ(run.server().tournamentRequests().size(), again + 1);
    run.answer("getTournament", kNoResult);
    run.answer("getTournament", running("cfg_sum", 14400));
    EXPECT_GT(PopupRun::panel(popup, "Short Tournament").timeLeft(), 0);
    const std::size_t running = run.server().tournamentRequests().size();
    run.seconds(6);
    EXPECT_EQ(run.server().tournamentRequests().size(), running);
}

TEST(TournamentsPopup, ThePanelsBackButtonAndTheCloseButtonClose) {
    for (const char* button : {"Short Tournament/Menu Section/Back Button", "Close Button"}) {
        PopupRun run;
        engine::Node& popup = run.open("br");
        run.load(running("cfg_sum", 3600), running("cfg_sum", 86400));
        run.tap(*popup.find(button));
        run.seconds(0.5);
        EXPECT_TRUE(run.closed) << button;
        EXPECT_TRUE(run.actions.empty());
    }
}

}  // namespace

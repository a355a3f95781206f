// The phone lobby's tournaments: the four loaded in turn behind the spinner, the list's titles
// and countdowns, the slides to a tournament and back (its back button, the back key once a
// second), the expired tournament asked for again no more than every 5 s, and the entry.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/localization.h"
#include "lobby/new_game_tournaments_panel.h"
#include "lobby/tournaments/tournaments_fixture.h"

namespace tournaments_host_test {
namespace {

using Lobby = lobby::MobileNewGamePopupScript;
constexpr const char* kButtons =
    "Main Panel/Main Section/Games List/Scroll Panel/Items/Buttons Group/";
constexpr const char* kPast = "2024-05-01 07:00:00";

float xOf(const engine::Node& n) {
    return n.rect().anchoredPosition().x;
}

// The phone lobby with its tournaments panel slid in.
struct Phone : HostRun {
    explicit Phone(HostOptions o = {}) : HostRun(o) {
        openPhoneLobby();
        tapNode(phoneNode(std::string(kButtons) + "Tournaments Button"));
        seconds(0.6);
    }
    engine::Node& item(const std::string& name) {
        return phoneNode("Tournaments Panel/Items/" + name);
    }
    std::string timer(const std::string& name) {
        return lobby_test::textOf(item(name).find("Timer"));
    }
    std::string title(const std::string& name) {
        return lobby_test::textOf(item(name).find("Title"));
    }
    // The four answered in the order the chain asks, the classic ones after their legacy id.
    void load(const std::string& chipsShortEnd = kNoon, int shortAttempts = 0,
              const std::string& dailyEnd = kTomorrow) {
        answerTournaments({{"short", tournamentAnswer("", "")},
                           {kShortId, tournamentAnswer(kShortId, kNoon, shortAttempts)},
                           {"daily", tournamentAnswer("", "")},
                           {kDailyId, tournamentAnswer(kDailyId, dailyEnd)},
                           {kChipsShortId, tournamentAnswer(kChipsShortId, chipsShortEnd)},
                           {kChipsDailyId, tournamentAnswer(kChipsDailyId, kTomorrow)}});
    }
    TournamentPanelScript& tournament(std::size_t row) {
        TournamentPanelScript* p = phonePanel().panel(row);
        EXPECT_NE(p, nullptr);
        return *p;
    }
    // Taps the shown tournament's play button (free or priced).
    void play(std::size_t row) {
        engine::Node& panel = tournament(row).node();
        engine::Node* button = buttonNamed(panel, "Play Free Button");
        if (button == nullptr) button = buttonNamed(panel, "Play Price Button");
        ASSERT_NE(button, nullptr);
        tapNode(*button);
        settle();
    }
};

TEST(PhoneTournaments, LoadsTheFourInTurnBehindTheSpinnerThenListsThem) {
    Phone run;
    lobby::NewGameTournamentsPanel& panel = run.phonePanel();
    EXPECT_EQ(run.phoneLobby().activePanel(), &run.phoneNode("Tournaments Panel"));
    EXPECT_TRUE(panel.loadingTournaments());
    EXPECT_TRUE(lobby_test::isShown(&run.phoneNode("Tournaments Panel/Loading Panel")));
    EXPECT_FALSE(lobby_test::isShown(&run.phoneNode("Tournaments Panel/Items")));

    // One request at a time, in the list's order; the chips tournaments too.
    const std::vector<std::pair<std::string, std::string>> chain = {
        {"short", tournamentAnswer("", "")},
        {kShortId, tournamentAnswer(kShortId, kNoon)},
        {"daily", tournamentAnswer("", "")},
        {kDailyId, tournamentAnswer(kDailyId, kTomorrow)},
        {kChipsShortId, tournamentAnswer(kChipsShortId, "")},
        {kChipsDailyId, tournamentAnswer(kChipsDailyId, kTomorrow)}};
    for (const auto& [id, body] : chain) {
        run.settle();
        ASSERT_EQ(run.held("getTournament").size(), 1u) << id;
        EXPECT_EQ(run.held("getTournament")[0].param("tournamentId"), id);
        EXPECT_TRUE(panel.loadingTournaments());
        run.answer("getTournament", body, id);
    }
    EXPECT_FALSE(panel.loadingTournaments());
    EXPECT_FALSE(lobby_test::isShown(&run.phoneNode("Tournaments Panel/Loading Panel")));
    EXPECT_TRUE(lobby_test::isShown(&run.phoneNode("Tournaments Panel/Items")));

    EXPECT_EQ(run.title("Short Tournament"), core::Loc::str("newGame_tournamentsTitle", true));
    EXPECT_EQ(run.title("Daily Tournament"), core::Loc::str("newGame_tournamentButton", true));
    // An entry without a title key reads as the general title.
    EXPECT_EQ(run.title("Daily Chips Tournament"), core::Loc::str("tournament_generalTitle", true));
    const std::string endsIn = core::Loc::str("tournament_timeLeft");
    EXPECT_EQ(run.timer("Short Tournament").rfind(endsIn, 0), 0u) << run.timer("Short Tournament");
    EXPECT_EQ(run.timer("Short Tournament"),
              endsIn + TournamentPanelScript::GetTimeLeftString(run.tournament(0).endTime()));
    // Without an end time the tournament is over.
    EXPECT_EQ(run.timer("Short Chips Tournament"), core::Loc::str("tournament_finished"));
}

TEST(PhoneTournaments, TheCountdownsMoveOnceASecond) {
    Phone run;
    // Within the hour the seconds show.
    run.load(kNoon, 0, "2024-05-01 08:30:00");
    const std::string first = run.timer("Daily Tournament");
    run.seconds(0.4);
    EXPECT_EQ(run.timer("Daily Tournament"), first);
    run.seconds(1.2);
    EXPECT_NE(run.timer("Daily Tournament"), first);
}

TEST(PhoneTournaments, ChipsOffHideTheChipsItemsButStillLoadThem) {
    Phone run({.chips = false});
    run.load();
    EXPECT_FALSE(lobby_test::isShown(&run.item("Short Chips Tournament")));
    EXPECT_FALSE(lobby_test::isShown(&run.item("Daily Chips Tournament")));
    EXPECT_FALSE(lobby_test::isShown(&run.phoneNode("Tournaments Panel/Menu Section/Ch Amount")));
    EXPECT_EQ(run.sent("getTournament").back().param("tournamentId"), kChipsDailyId);
}

TEST(PhoneTournaments, AnItemSlidesItsTournamentInAndTheBackKeySlidesBackOnceASecond) {
    Phone run;
    run.load();
    engine::Node& panel = run.phoneNode("Tournaments Panel");
    lobby::NewGameTournamentsPanel& host = run.phonePanel();

    run.tapNode(run.item("Daily Tournament"));
    run.seconds(0.6);
    EXPECT_FLOAT_EQ(xOf(panel), -750);
    EXPECT_EQ(host.activeTournamentInfo(), &run.tournament(1).node());
    EXPECT_TRUE(run.tournament(1).visible());
    EXPECT_FALSE(run.tournament(0).node().activeSelf());

    // The key goes to the panel while a tournament fills it; a second one within the second
    // does nothing.
    run.back();
    run.seconds(0.3);
    run.back();
    run.seconds(0.4);
    EXPECT_FLOAT_EQ(xOf(panel), 0);
    EXPECT_EQ(host.activeTournamentInfo(), nullptr);
    EXPECT_EQ(run.phoneLobby().activePanel(), &panel);

    // The tournament's own back button leads back too.
    run.seconds(1);
    run.tapNode(run.item("Short Chips Tournament"));
    run.seconds(0.6);
    EXPECT_EQ(host.activeTournamentInfo(), &run.tournament(2).node());
    engine::Node* back = HostRun::buttonNamed(run.tournament(2).node(), "Back Button");
    ASSERT_NE(back, nullptr);
    run.tapNode(*back);
    run.seconds(0.6);
    EXPECT_FLOAT_EQ(xOf(panel), 0);

    // With the list on screen the key is the lobby's: the panel slides out.
    run.back();
    run.seconds(0.6);
    EXPECT_EQ(run.phoneLobby().activePanel(), &run.phoneNode("Main Panel"));
}

TEST(PhoneTournaments, ShowingThePanelAgainStartsOverOnTheList) {
    Phone run;
    run.load();
    run.tapNode(run.item("Daily Tournament"));
    run.seconds(0.6);
    // The lobby leaves and is opened on the tournaments again.
    run.phoneLobby().ActivatePanel(Lobby::NEW_GAME_PANEL_TOURNAMENTS);
    run.frames(1);
    EXPECT_EQ(run.phonePanel().activeTournamentInfo(), nullptr);
    EXPECT_FALSE(run.tournament(1).visible());
    EXPECT_TRUE(run.phonePanel().loadingTournaments());
    run.load();
    EXPECT_FALSE(run.phonePanel().loadingTournaments());
    // The back key is the lobby's again.
    run.seconds(1);
    run.back();
    run.seconds(0.6);
    EXPECT_EQ(run.phoneLobby().activePanel(), &run.phoneNode("Main Panel"));
}

TEST(PhoneTournaments, AnExpiredTournamentIsAskedForAgainAtMostEveryFiveSeconds) {
    Phone run;
    run.load(kPast);
    auto asked = [&run] {
        int n = 0;
        for (const Sent& s : run.sent("getTournament"))
            n += s.param("tournamentId") == kChipsShortId;
        return n;
    };
    // Asked at once after the load; the server keeps answering with a past end.
    run.settle();
    EXPECT_EQ(asked(), 2);
    run.answer("getTournament", tournamentAnswer(kChipsShortId, kPast), kChipsShortId);
    run.wait(2);
    EXPECT_EQ(asked(), 2);
    run.wait(3);
    EXPECT_EQ(asked(), 3);
    // Once the server has a new period, no more.
    run.answer("getTournament", tournamentAnswer(kChipsShortId, kNoon), kChipsShortId);
    run.wait(12);
    EXPECT_EQ(asked(), 3);
    EXPECT_EQ(run.timer("Short Chips Tournament").rfind(core::Loc::str("tournament_timeLeft"), 0),
              0u);
    // The others never expired.
    int shortAsks = 0;
    for (const Sent& s : run.sent("getTournament"))
        shortAsks += s.param("tournamentId") == kShortId;
    EXPECT_EQ(shortAsks, 1);
}

TEST(PhoneTournaments, AFreeTryJoinsAndHandsTheGameToTheLobby) {
    Phone run;
    run.load();
    run.tapNode(run.item("Daily Tournament"));
    run.seconds(0.6);
    run.play(1);
    ASSERT_EQ(run.held("joinTournament").size(), 1u);
    EXPECT_EQ(run.held("joinTournament")[0].param("tournamentId"), kDailyId);
    EXPECT_EQ(run.bonusRolls(), 12);
    run.answer("joinTournament", R"({"ok":true,"gameId":55})");
    ASSERT_EQ(run.sent("trackEvent").size(), 1u);
    const Sent event = run.sent("trackEvent")[0];
    EXPECT_EQ(event.param("eventName"), "tournamentEnter");
    EXPECT_EQ(event.param("p1"), kDailyId);
    EXPECT_EQ(event.param("p2"), "0");
    EXPECT_EQ(event.param("p3"), kTomorrow);
    EXPECT_EQ(run.handOffs, (std::vector<std::string>{"load 55"}));
}

TEST(PhoneTournaments, APaidTryIsChargedAndARefusalGivesItBack) {
    Phone run;
    run.load(kNoon, /*shortAttempts=*/1);
    run.tapNode(run.item("Short Tournament"));
    run.seconds(0.6);
    run.play(0);
    EXPECT_EQ(run.bonusRolls(), 10);
    ASSERT_EQ(run.held("joinTournament").size(), 1u);
    run.answer("joinTournament", R"({"ok":false,"error":"no_attempts"})");
    EXPECT_EQ(run.bonusRolls(), 12);
    EXPECT_TRUE(run.sent("trackEvent").empty());
    EXPECT_TRUE(run.handOffs.empty());
    EXPECT_TRUE(run.tournament(0).enterEnabled());
}

TEST(PhoneTournaments, TooFewBonusRollsAskForTheShopAndSendNothing) {
    Phone run({.bonusRolls = 1});
    run.load(kNoon, 1);
    run.tapNode(run.item("Short Tournament"));
    run.seconds(0.6);
    run.play(0);
    EXPECT_TRUE(run.sent("joinTournament").empty());
    EXPECT_EQ(run.bonusRolls(), 1);
    EXPECT_EQ(run.handOffs, (std::vector<std::string>{"shop bonus_roll"}));
    EXPECT_TRUE(run.tournament(0).enterEnabled());
}

TEST(PhoneTournaments, ARunningGameOfTheTournamentIsResumedWithoutACharge) {
    Phone run;
    auto running = game(31, core::GameData::STATE_RUNNING, core::GameData::GAME_TYPE_TORUNAMENT);
    running->subType = kShortId;
    run.hub().gameList.push_back(running);
    run.load(kNoon, 1);
    run.tapNode(run.item("Short Tournament"));
    run.seconds(0.6);
    run.play(0);
    EXPECT_EQ(run.bonusRolls(), 12);
    run.answer("joinTournament", R"({"ok":true,"gameId":31})");
    ASSERT_EQ(run.sent("trackEvent").size(), 1u);
    EXPECT_EQ(run.sent("trackEvent")[0].param("p2"), "0");
    EXPECT_EQ(run.handOffs, (std::vector<std::string>{"load 31"}));
}

}  // namespace
}  // namespace tournaments_host_test

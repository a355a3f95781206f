// The tournament hosts in the three editions: every text shown fits its box, on the phone's
// list and on the tablet's chooser and host. With VANTOR_SHOTS set the screens are written out
// to be looked at.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/tournament_types_screen.h"
#include "lobby/tournaments/tournaments_fixture.h"
#include "lobby/tournaments_screen.h"

namespace tournaments_host_test {
namespace {

// Builds a run per edition, steps its screens from state to state by answering the held tournament
// requests, and expects the list of overflowing texts to be empty. The phone test goes from the
// lobby's button through the loading state to the list and one tournament; the tablet test goes
// from the chooser to the classic host. Requests stay held until answered, so a screen can be
// pictured before it moves on.
constexpr const char* kButtons =
    "Main Panel/Main Section/Games List/Scroll Panel/Items/Buttons Group/";

TEST(TournamentsLooks, PhoneListTextsFitInEveryEdition) {
    for (const lobby_test::Edition& e : lobby_test::kEditions) {
        SCOPED_TRACE(e.name);
        HostRun run({.edition = e.edition});
        run.openPhoneLobby();
        run.tapNode(run.phoneNode(std::string(kButtons) + "Tournaments Button"));
        run.seconds(0.6);
        // No request has been answered yet, so this picture catches the loading state.
        run.shotIfAsked(std::string("phone_loading_") + e.name + ".png");
        // The order is the one the panel asks in, as only one request is held at a time. The short
        // chips tournament gets no end time, so its finished text is measured beside the running
        // countdowns.
        run.answerTournaments({{"short", tournamentAnswer("", "")},
                               {kShortId, tournamentAnswer(kShortId, kNoon)},
                               {"daily", tournamentAnswer("", "")},
                               {kDailyId, tournamentAnswer(kDailyId, kTomorrow)},
                               {kChipsShortId, tournamentAnswer(kChipsShortId, "")},
                               {kChipsDailyId, tournamentAnswer(kChipsDailyId, kTomorrow)}});
        engine::Node& panel = run.phoneNode("Tournaments Panel");
        // Comparing with an empty vector makes a failure print the texts that do not fit.
        EXPECT_EQ(lobby_test::unfitTexts(*panel.find("Items")), std::vector<std::string>{});
        EXPECT_EQ(lobby_test::unfitTexts(*panel.find("Menu Section")), std::vector<std::string>{});
        run.shotIfAsked(std::string("phone_list_") + e.name + ".png");
        run.tapNode(*panel.find("Items/Daily Tournament"));
        // Unlike seconds(), wait() also answers the leaderboard requests.
        run.wait(1);
        run.shotIfAsked(std::string("phone_daily_") + e.name + ".png");
    }
}

TEST(TournamentsLooks, TabletChooserAndHostTextsFitInEveryEdition) {
    for (const lobby_test::Edition& e : lobby_test::kEditions) {
        SCOPED_TRACE(e.name);
        HostRun run({.tablet = true, .edition = e.edition});
        engine::Node& covered = run.addLayer("Covered");
        lobby::TournamentTypesScreen::Show(
            run.app().content().templ("templates/lobby/tournament_types_screen.xml"), &covered, {},
            {});
        run.seconds(0.8);
        engine::Node* chooser = run.popupsLayer().childNamed(lobby::TournamentTypesScreen::kName);
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(lobby_test::unfitTexts(*chooser), std::vector<std::string>{});
        run.shotIfAsked(std::string("tablet_chooser_") + e.name + ".png");
        run.tapNode(lobby_test::found(chooser, "Container/Classic Tournaments"));
        run.seconds(0.8);
        // One used try exhausts the short tournament's single free one, so it costs 2, while the
        // daily one still has its 3 free tries.
        run.answerTournaments({{"short", tournamentAnswer("", "")},
                               {kShortId, tournamentAnswer(kShortId, kNoon, 1)},
                               {"daily", tournamentAnswer("", "")},
                               {kDailyId, tournamentAnswer(kDailyId, kTomorrow)}});
        run.wait(1.5);
        engine::Node* host = run.popupsLayer().childNamed(lobby::TournamentsScreen::kName);
        ASSERT_NE(host, nullptr);
        EXPECT_EQ(lobby_test::unfitTexts(*host->find("Menu Section")), std::vector<std::string>{});
        run.shotIfAsked(std::string("tablet_host_") + e.name + ".png");
    }
}

}  // namespace
}  // namespace tournaments_host_test

// The tablet's tournament screens: the lobby's tile (the chooser with chips, the classic host
// without), the chooser's tiles and its back key, the host's load of its two panels one after
// the other, and the entry behind the loading overlay, also when the host has closed meanwhile.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utils_format.h"
#include "lobby/tablet_new_game_screen.h"
#include "lobby/tournament_types_screen.h"
#include "lobby/tournaments/tournaments_fixture.h"
#include "lobby/tournaments_screen.h"
#include "ui/popups.h"

namespace tournaments_host_test {
namespace {

using lobby::TournamentsScreen;
using lobby::TournamentTypesScreen;

constexpr const char* kHostTemplate = "templates/lobby/tournaments_screen.xml";
constexpr const char* kChooserTemplate = "templates/lobby/tournament_types_screen.xml";

// Horizontal offset from the resting place: 0 means the screen is fully in, minus its own width
// means it has been pushed out to the left.
float xOf(const engine::Node& n) {
    return n.rect().anchoredPosition().x;
}

// A tablet run with a spare layer for the screens to cover. Tests open the chooser or a host,
// answer its load, press play and then read what was sent, charged and handed off.
struct Tablet : HostRun {
    // The tablet flag has to be set before the base is built, because HostRun turns the options
    // into its canvas and edition in its own constructor. The layer can only be added afterwards.
    explicit Tablet(HostOptions o = {}) : HostRun(withTablet(o)) { screen_ = &addLayer("Covered"); }
    static HostOptions withTablet(HostOptions o) {
        o.tablet = true;
        return o;
    }
    engine::Node& covered() { return *screen_; }
    // Looked up again on every call, so a null result tells the tests that the screen has closed.
    // The same holds for host().
    engine::Node* chooser() { return popupsLayer().childNamed(TournamentTypesScreen::kName); }
    engine::Node* host() { return popupsLayer().childNamed(TournamentsScreen::kName); }
    // Needs an open host. The expectation only records a missing one and does not stop the call.
    TournamentsScreen& hostScreen() {
        engine::Node* h = host();
        EXPECT_NE(h, nullptr);
        return *h->get<TournamentsScreen>();
    }
    void showChooser() {
        TournamentTypesScreen::Show(
            app().content().templ(kChooserTemplate), screen_,
            [this](int id) { handOffs.push_back("load " + std::to_string(id)); },
            [this](const std::string& c) { handOffs.push_back("shop " + c); });
        // Long enough for the slide to finish, so callers can check the resting position at once.
        seconds(0.8);
    }
    // Lets no time pass, so a test can still see the host in its loading state. The callbacks
    // capture the run and not the host, which lets them record a hand-off after the host has gone.
    void showHost(const std::string& kind) {
        TournamentsScreen::Show(
            app().content().templ(kHostTemplate), screen_, kind,
            [this](int id) { handOffs.push_back("load " + std::to_string(id)); },
            [this](const std::string& c) { handOffs.push_back("shop " + c); });
    }
    // Both panels of the classic host, answered in turn.
    void loadClassic(int shortAttempts = 0) {
        // Classic panels ask twice, first by a legacy id and then by the configured one, hence
        // four answers for two panels.
        answerTournaments({{"short", tournamentAnswer("", "")},
                           {kShortId, tournamentAnswer(kShortId, kNoon, shortAttempts)},
                           {"daily", tournamentAnswer("", "")},
                           {kDailyId, tournamentAnswer(kDailyId, kTomorrow)}});
    }
    void loadChips(int shortAttempts = 0) {
        // Chips panels have no legacy id, so one answer each is enough.
        answerTournaments({{kChipsShortId, tournamentAnswer(kChipsShortId, kNoon, shortAttempts)},
                           {kChipsDailyId, tournamentAnswer(kChipsDailyId, kTomorrow)}});
    }
    void play(TournamentPanelScript& panel) {
        // buttonNamed skips inactive buttons, so this finds the free button while free tries
        // remain and the priced one after that.
        engine::Node* button = buttonNamed(panel.node(), "Play Free Button");
        if (button == nullptr) button = buttonNamed(panel.node(), "Play Price Button");
        ASSERT_NE(button, nullptr);
        tapNode(*button);
        // Gives the request queue time to send, so the join is already held when the caller looks
        // for it.
        settle();
    }

private:
    engine::Node* screen_ = nullptr;
};

TEST(TabletTournaments, TheLobbyTileOpensTheChooserWithChipsAndTheClassicHostWithout) {
    for (bool chips : {true, false}) {
        SCOPED_TRACE(chips ? "chips" : "no chips");
        Tablet run({.chips = chips});
        lobby::TabletNewGameScreen::Show(
            run.app().content().templ("templates/lobby/new_game_screen_tablet.xml"), {}, {}, {}, {},
            {}, {}, {});
        run.seconds(0.6);
        engine::Node* lobbyNode = &lobby::TabletNewGameScreen::current()->node();
        run.tapNode(lobby_test::found(lobbyNode, "Container/Tournaments Game Type"));
        run.seconds(0.8);
        // Exactly one of the two screens may open: with chips the chooser and no host, without
        // chips the reverse.
        EXPECT_EQ(run.chooser() != nullptr, chips);
        EXPECT_EQ(run.host() != nullptr, !chips);
        if (!chips) {
            EXPECT_EQ(run.hostScreen().type(), TournamentsScreen::kClassic);
            EXPECT_FALSE(lobby_test::isShown(run.host()->find("Menu Section/Ch Amount")));
        }
        // The lobby is pushed left by its whole width, so one 1000 wide would rest at -1000.
        EXPECT_FLOAT_EQ(xOf(*lobbyNode), -lobbyNode->rect().size().x);
        // Closing the lobby takes its screens with it.
        lobby::TabletNewGameScreen::Close();
        run.seconds(0.5);
        EXPECT_EQ(run.chooser(), nullptr);
        EXPECT_EQ(run.host(), nullptr);
    }
}

TEST(TabletTournaments, TheChooserTilesOpenTheirKindAndTheBackKeySparesTheChooserUnderAHost) {
    Tablet run;
    run.showChooser();
    ASSERT_NE(run.chooser(), nullptr);
    EXPECT_FLOAT_EQ(xOf(*run.chooser()), 0);
    run.tapNode(lobby_test::found(run.chooser(), "Container/Chips Tournaments"));
    run.seconds(0.8);
    ASSERT_NE(run.host(), nullptr);
    EXPECT_EQ(run.hostScreen().type(), TournamentsScreen::kChips);
    // A chips host asks for the chips tournaments, without a legacy id.
    run.settle();
    // A single held request also shows that the daily panel waits for the short one.
    ASSERT_EQ(run.held("getTournament").size(), 1u);
    EXPECT_EQ(run.held("getTournament")[0].param("tournamentId"), kChipsShortId);

    // The key closes the host; the chooser stays.
    run.back();
    run.seconds(0.8);
    EXPECT_EQ(run.host(), nullptr);
    ASSERT_NE(run.chooser(), nullptr);
    EXPECT_FLOAT_EQ(xOf(*run.chooser()), 0);
    run.back();
    run.seconds(0.8);
    EXPECT_EQ(run.chooser(), nullptr);
    EXPECT_FLOAT_EQ(xOf(run.covered()), 0);
    // Once it has gone the key is nobody's here.
    run.back();
    run.seconds(0.8);
    EXPECT_FLOAT_EQ(xOf(run.covered()), 0);
}

TEST(TabletTournaments, TheHostLoadsShortThenDailyBehindTheSpinner) {
    Tablet run;
    run.showHost("classic anything");  // anything but "chips" is classic
    TournamentsScreen& host = run.hostScreen();
    EXPECT_EQ(host.type(), TournamentsScreen::kClassic);
    EXPECT_TRUE(host.loading());
    // No frame has passed since the host was shown, so the panels must be hidden from the start
    // and not only once the first request goes out.
    EXPECT_FALSE(host.shortPanel()->node().activeSelf());
    EXPECT_TRUE(lobby_test::isShown(run.host()->find("Container/Loading Panel")));
    const std::vector<std::string> order = {"short", kShortId, "daily", kDailyId};
    const std::vector<std::string> bodies = {
        tournamentAnswer("", ""), tournamentAnswer(kShortId, kNoon), tournamentAnswer("", ""),
        tournamentAnswer(kDailyId, kTomorrow)};
    // Each pass expects the next id alone in the queue and the spinner still up; only the fourth
    // answer may end the loading.
    for (std::size_t i = 0; i < order.size(); ++i) {
        run.settle();
        ASSERT_EQ(run.held("getTournament").size(), 1u) << order[i];
        EXPECT_EQ(run.held("getTournament")[0].param("tournamentId"), order[i]);
        EXPECT_TRUE(host.loading());
        run.answer("getTournament", bodies[i], order[i]);
    }
    EXPECT_FALSE(host.loading());
    EXPECT_FALSE(lobby_test::isShown(run.host()->find("Container/Loading Panel")));
    EXPECT_TRUE(host.shortPanel()->node().activeSelf());
    EXPECT_TRUE(host.dailyPanel()->node().activeSelf());
    // The panel ends up with the configured id, not the legacy "short" it asked for first.
    EXPECT_EQ(host.shortPanel()->type(), kShortId);
    EXPECT_EQ(host.dailyPanel()->type(), kDailyId);
}

TEST(TabletTournaments, APaidChipsTryIsChargedBehindTheOverlayAndHandedOn) {
    Tablet run;
    run.showHost(TournamentsScreen::kChips);
    run.loadChips(/*shortAttempts=*/1);
    TournamentsScreen& host = run.hostScreen();
    run.play(*host.shortPanel());
    // The one free try is used, so the first paid price applies: 4500 - 1000 = 3500. The join is
    // still unanswered here, so the charge comes before the server's reply.
    EXPECT_EQ(run.chips(), 3500);
    EXPECT_EQ(lobby_test::textOf(run.host()->find("Menu Section/Ch Amount")),
              "$ " + core::QX::Utils::GetNumberString(3500, true, 99999));
    EXPECT_TRUE(ui::Popups::loadingShown());
    ASSERT_EQ(run.held("joinTournament").size(), 1u);
    EXPECT_EQ(run.held("joinTournament")[0].param("tournamentId"), kChipsShortId);
    run.answer("joinTournament", R"({"ok":true,"gameId":77001})");
    EXPECT_FALSE(ui::Popups::loadingShown());
    ASSERT_EQ(run.sent("trackEvent").size(), 1u);
    // The event carries the price paid, where a free try reports 0.
    EXPECT_EQ(run.sent("trackEvent")[0].param("p2"), "1000");
    EXPECT_EQ(run.sent("trackEvent")[0].param("p3"), kNoon);
    EXPECT_EQ(run.handOffs, (std::vector<std::string>{"load 77001"}));
}

TEST(TabletTournaments, TooFewChipsOpenTheShopOnBonusRolls) {
    // One chip short of the price of 1000, the closest amount that must be refused.
    Tablet run({.chipsAmount = 999});
    run.showHost(TournamentsScreen::kChips);
    run.loadChips(1);
    run.play(*run.hostScreen().shortPanel());
    EXPECT_TRUE(run.sent("joinTournament").empty());
    EXPECT_FALSE(ui::Popups::loadingShown());
    EXPECT_EQ(run.chips(), 999);
    // The category here is "bonus_rolls", while the phone panel's shortage of bonus rolls raises
    // "bonus_roll".
    EXPECT_EQ(run.handOffs, (std::vector<std::string>{"shop bonus_rolls"}));
}

TEST(TabletTournaments, AnAnswerAfterTheHostClosedStillOpensTheGame) {
    Tablet run;
    run.showHost(TournamentsScreen::kClassic);
    run.loadClassic();
    run.play(*run.hostScreen().shortPanel());
    ASSERT_EQ(run.held("joinTournament").size(), 1u);
    // Set while a host is open; asserted because the next line calls it.
    ASSERT_TRUE(TournamentsScreen::OnClose);
    TournamentsScreen::OnClose();
    // The host must be gone before the answer is given, otherwise the late case would not be
    // tested.
    run.seconds(0.8);
    EXPECT_EQ(run.host(), nullptr);
    EXPECT_FALSE(TournamentsScreen::OnClose);
    TournamentsScreen::OnClose();  // nothing left to close
    run.answer("joinTournament", R"({"ok":true,"gameId":12})");
    // The overlay has to be taken down even though the host that raised it no longer exists, and
    // the event and the hand-off must still come exactly once.
    EXPECT_FALSE(ui::Popups::loadingShown());
    EXPECT_EQ(run.sent("trackEvent").size(), 1u);
    EXPECT_EQ(run.handOffs, (std::vector<std::string>{"load 12"}));
}

}  // namespace
}  // namespace tournaments_host_test

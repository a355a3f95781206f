// The tournaments by taps through the real client against the local server, on the phone and on
// the tablet, in the three editions and two languages besides English: from the lobby to the short
// tournament's panel, a free try played to its end with its result popup, a paid try, the
// leaderboard with the player's row, the tournament's end and the claim of its prize. The bonus
// rolls and tokens on the screen are the server's afterwards.

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "app/game.h"
#include "core/game.h"
#include "core/profile.h"
#include "engine/app.h"
#include "engine/node.h"
#include "engine/world.h"
#include "match/game_field.h"
#include "server/local_server.h"
#include "support/client_steps.h"
#include "support/harness.h"
#include "support/lobby_steps.h"
#include "support/test_run.h"
#include "support/tour.h"
#include "support/tutorial_steps.h"
#include "ui/popups.h"

namespace {

using testing_support::field;
using testing_support::Harness;
using testing_support::HarnessOptions;
using testing_support::reachableNamed;
using testing_support::tapReachable;
using testing_support::waitFor;

int bonusRolls() {
    core::Profile* p = core::Profile::Instance();
    return p == nullptr ? -1 : p->CountPowerUp("bonus_roll");
}

bool exists(Harness& h, const char* path) {
    return h.app().world().find(path) != nullptr;
}

// The short classic tournament's panel: already on the screen (the tablet opens the tournaments
// after a tournament game's result), or reached from the lobby, opened for it when needed.
std::string openShortTournament(Harness& h, bool tablet) {
    if (tablet && exists(h, "Canvas/Popups Layer/Tournaments Screen")) return {};
    if (testing_support::openLobby(h) == nullptr)
        if (std::string error = testing_support::openLobbyByTaps(h); !error.empty()) return error;
    const char* steps[] = {tablet ? "Tournaments Game Type" : "Tournaments Button",
                           tablet ? "Classic Tournaments" : "Short Tournament"};
    for (const char* step : steps) {
        if (std::string error = tapReachable(h, step); !error.empty()) return error;
        h.wait(3.0);
    }
    return {};
}

// From the short tournament's panel back out and in again, which asks the server anew.
std::string reopenShortTournament(Harness& h, bool tablet) {
    if (tablet) {
        // The screen slides back to the chooser when there is one, else to the match screen.
        h.back();
        h.wait(1.5);
        if (exists(h, "Canvas/Popups Layer/Tournament Types Screen")) {
            if (std::string error = tapReachable(h, "Classic Tournaments"); !error.empty())
                return error;
            h.wait(3.0);
            return {};
        }
        return openShortTournament(h, tablet);
    }
    // The tournament slides back to the list, the list back to the lobby.
    for (int i = 0; i < 2; ++i) {
        h.back();
        h.wait(1.5);
    }
    return openShortTournament(h, tablet);
}

// A tournament game other than `previous` is on the screen, with the lobby and the tablet's
// tournaments screen gone.
bool tournamentGame(Harness& h, int previous) {
    return field().game && field().game->id != previous &&
           field().game->type == core::Game::GAME_TYPE_TORUNAMENT && testing_support::settled() &&
           testing_support::lobbyClosed(h) && !exists(h, "Canvas/Popups Layer/Tournaments Screen");
}

class TournamentsPlay : public ::testing::TestWithParam<testing_support::DeviceSetup> {};

TEST_P(TournamentsPlay, TriesTheTableTheEndAndThePrizeByTaps) {
    const bool tablet = GetParam().tablet;
    const std::string look = GetParam().name() + "_";
    std::filesystem::path dir = testing_support::makeTempDir("vantor-tournaments");
    server::Options serverOptions = testing_support::localServerOptions(dir, 31);
    // The tournament ends when the test lets the server's time pass.
    server::ManualClock serverClock(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::system_clock::now().time_since_epoch())
                                        .count());
    serverOptions.clock = serverClock.fn();
    server::LocalServer local(serverOptions);
    ASSERT_TRUE(local.start());
    HarnessOptions options;
    GetParam().apply(options);
    options.server = local.baseUrl();
    options.dataDir = dir / "client";
    Harness h(options);
    testing_support::finishTutorial(h);
    if (HasFatalFailure()) return;

    // The free try: a tournament game, played to its end by taps, and its result popup.
    const int before = field().game->id;
    ASSERT_EQ(openShortTournament(h, tablet), "");
    testing_support::shotIfAsked(h, look + "panel.png");
    ASSERT_EQ(tapReachable(h, "Play Free Button"), "");
    ASSERT_TRUE(waitFor(h, 15, [&] { return tournamentGame(h, before); }));
    EXPECT_EQ(field().game->subType, *core::Game::ShortBrType());
    const int freeTry = field().game->id;
    for (int turn = 0; turn < 13 && !field().game->isOver(); ++turn) {
        testing_support::rollAndWriteFirstFree(h);
        if (HasFatalFailure()) return;
    }
    ASSERT_TRUE(waitFor(h, 20, [&] {
        engine::Node* top = ui::Popups::top();
        return top != nullptr && top->name().rfind("Tournament Result Popup", 0) == 0;
    }));
    h.wait(1.0);
    testing_support::shotIfAsked(h, look + "result.png");
    testing_support::closePopups(h);
    if (HasFatalFailure()) return;

    // The paid try costs the configured bonus rolls, on the screen as on the server.
    const int rolls = bonusRolls();
    ASSERT_EQ(openShortTournament(h, tablet), "");
    ASSERT_EQ(tapReachable(h, "Play Price Button"), "");
    ASSERT_TRUE(waitFor(h, 15, [&] { return tournamentGame(h, freeTry); }));
    EXPECT_EQ(bonusRolls(), rolls - 2);
    engine::Json profile = testing_support::serverProfile(local.baseUrl());
    EXPECT_EQ(profile.get("powerups").get("bonus_roll").getInt("count"), bonusRolls());

    // The leaderboard holds the player's row.
    ASSERT_EQ(openShortTournament(h, tablet), "");
    ASSERT_EQ(tapReachable(h, "Places Button"), "");
    h.wait(3.0);
    testing_support::shotIfAsked(h, look + "leaderboard.png");
    std::string name = core::Profile::Instance()->firstName;
    std::string upper = name;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string shown = h.texts().dump();
    EXPECT_TRUE(shown.find(name) != std::string::npos || shown.find(upper) != std::string::npos)
        << name;

    // The end: the prize waits on the panel, and Get pays it.
    serverClock.advance(5LL * 3600 * 1000);
    const int beforePrize = bonusRolls();
    ASSERT_EQ(reopenShortTournament(h, tablet), "");
    testing_support::shotIfAsked(h, look + "prize.png");
    engine::Node* prize = nullptr;
    engine::Node* get = nullptr;
    // The claim: the Get button of the prize screen that shows (a section has no picture of its
    // own to aim at).
    std::function<engine::Node*(engine::Node*)> claimButton = [&](engine::Node* n) {
        if (n->name() == "Prize Section" && n->activeInHierarchy())
            if (engine::Node* button = n->find("Get Button"); button && h.reachable(*button))
                return button;
        for (std::size_t i = 0; i < n->childCount(); ++i)
            if (engine::Node* found = claimButton(n->child(i))) return found;
        return static_cast<engine::Node*>(nullptr);
    };
    ASSERT_TRUE(waitFor(h, 10, [&] {
        get = claimButton(h.app().world().find("Canvas"));
        prize = get == nullptr ? nullptr : get->parent();
        return get != nullptr;
    }));
    // The prize screen stands up to the tour's look, as every other screen.
    testing_support::Tour tour(h);
    tour.look("prize", prize);
    std::string problems;
    for (const std::string& p : tour.problems()) problems += "\n  " + p;
    EXPECT_TRUE(tour.problems().empty()) << problems;
    ASSERT_EQ(h.tap(get->path()), "");
    ASSERT_TRUE(waitFor(h, 10, [&] { return bonusRolls() > beforePrize; }));
    h.wait(2.0);
    profile = testing_support::serverProfile(local.baseUrl());
    EXPECT_EQ(profile.get("powerups").get("bonus_roll").getInt("count"), bonusRolls());
    EXPECT_EQ(profile.get("tournaments").get(*core::Game::ShortBrType()).getInt("tokens"),
              core::Profile::Instance()->GetTournamentTokens(*core::Game::ShortBrType()));
}

INSTANTIATE_TEST_SUITE_P(
    DevicesEditionsAndLanguages, TournamentsPlay,
    ::testing::Values(testing_support::DeviceSetup{false, app::EditionId::Blue, "en_US"},
                      testing_support::DeviceSetup{true, app::EditionId::Blue, "en_US"},
                      testing_support::DeviceSetup{false, app::EditionId::Green, "de_DE"},
                      testing_support::DeviceSetup{true, app::EditionId::Quillmoor, "ru_RU"},
                      testing_support::DeviceSetup{false, app::EditionId::Quillmoor, "zh_CN"},
                      testing_support::DeviceSetup{true, app::EditionId::Green, "fr_FR"}),
    [](const ::testing::TestParamInfo<testing_support::DeviceSetup>& p) { return p.param.name(); });

}  // namespace

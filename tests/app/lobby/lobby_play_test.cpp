// The lobbies played by taps through the real client against the local server, on the phone and
// on the tablet, in the three editions and two languages besides English: a random game from the
// classic setup (the tutorial's last tip leads there), a chips game cancelled while it waits and
// one found, a single game started and then resumed, and on the phone the training roller.
// Afterwards the chips on the screen are the server's.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/game.h"
#include "core/game.h"
#include "core/localization.h"
#include "core/profile.h"
#include "engine/app.h"
#include "engine/node.h"
#include "engine/preferences.h"
#include "engine/text.h"
#include "engine/world.h"
#include "match/game_field.h"
#include "server/local_server.h"
#include "support/client_steps.h"
#include "support/harness.h"
#include "support/lobby_steps.h"
#include "support/test_run.h"
#include "support/tutorial_steps.h"
#include "ui/popups.h"

namespace {

using testing_support::field;
using testing_support::Harness;
using testing_support::HarnessOptions;
using testing_support::LobbyMode;
using testing_support::waitFor;

std::int64_t chips() {
    core::Profile* p = core::Profile::Instance();
    return p == nullptr ? -1 : p->chips;
}

bool waitingShown(Harness& h) {
    engine::Node* popup = h.app().world().find("Waiting Popup");
    return popup != nullptr && popup->activeInHierarchy();
}

std::string setupPath(Harness& h, LobbyMode mode, const std::string& rest) {
    engine::Node* setup = testing_support::openSetup(h, mode);
    return setup == nullptr ? "no setup" : setup->path() + "/" + rest;
}

std::string playButton(Harness& h, LobbyMode mode, bool tablet) {
    return setupPath(h, mode, tablet ? "Container/Play Button" : "Play Button");
}

// A game of `type` other than `previous` is on the screen and settled, and the lobby has gone.
bool gameOfType(Harness& h, int type, int previous) {
    match::GameField* f = match::GameField::getInstance();
    return f != nullptr && f->game != nullptr && f->game->type == type && f->game->id != previous &&
           testing_support::settled() && testing_support::lobbyClosed(h);
}

class LobbyPlay : public ::testing::TestWithParam<testing_support::DeviceSetup> {};

TEST_P(LobbyPlay, EveryModeByTaps) {
    const bool tablet = GetParam().tablet;
    const std::string look = GetParam().name() + "_";
    std::filesystem::path dir = testing_support::makeTempDir("vantor-lobby-play");
    server::Options serverOptions = testing_support::localServerOptions(dir, 21);
    // The server's time moves only when the test says: a chips match waits for another player
    // until the test lets the time pass, however slowly the machine runs.
    server::ManualClock serverClock(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::system_clock::now().time_since_epoch())
                                        .count());
    serverOptions.clock = serverClock.fn();
    serverOptions.chipsMatchWaitSeconds = 4;
    server::LocalServer local(serverOptions);
    ASSERT_TRUE(local.start());

    HarnessOptions options;
    GetParam().apply(options);
    options.server = local.baseUrl();
    options.dataDir = dir / "client";
    Harness h(options);
    // The tutorial's last tip opens the lobby, and its classic setup finds a random opponent.
    testing_support::finishTutorial(h);
    if (HasFatalFailure()) return;
    const std::int64_t start = chips();
    ASSERT_GE(start, 100);

    // A chips game cancelled while it waits: the stake stays with the player, and on the phone
    // the lobby stays under the waiting popup.
    ASSERT_EQ(testing_support::openLobbyByTaps(h), "");
    testing_support::shotIfAsked(h, look + "lobby.png");
    ASSERT_EQ(testing_support::openModeByTaps(h, LobbyMode::Chips), "");
    testing_support::shotIfAsked(h, look + "chips.png");
    ASSERT_EQ(h.tap(playButton(h, LobbyMode::Chips, tablet)), "");
    ASSERT_TRUE(waitFor(h, 3, [&] { return waitingShown(h); }));
    h.wait(1.0);
    testing_support::shotIfAsked(h, look + "chips_waiting.png");
    ASSERT_EQ(h.tap("Waiting Popup/Close Button"), "");
    ASSERT_TRUE(waitFor(h, 3, [&] { return !waitingShown(h); }));
    EXPECT_EQ(chips(), start);
    // The tablet's lobby closes before it hands a game on; the phone's stays.
    if (!tablet) {
        EXPECT_NE(testing_support::openLobby(h), nullptr);
    }
    // The server seats its own rival after a while; a cancelled wait gets none.
    serverClock.advance(10'000);
    h.wait(3.0);
    EXPECT_FALSE(waitingShown(h));

    // A chips game found: the stake goes, the lobby goes, the game opens.
    const int before = field().game->id;
    if (tablet) {
        ASSERT_EQ(testing_support::openLobbyByTaps(h), "");
        ASSERT_EQ(testing_support::openModeByTaps(h, LobbyMode::Chips), "");
    }
    ASSERT_EQ(h.tap(playButton(h, LobbyMode::Chips, tablet)), "");
    ASSERT_TRUE(waitFor(h, 3, [&] { return waitingShown(h); }));
    h.wait(2.0);
    EXPECT_TRUE(waitingShown(h)) << "no other player yet";
    serverClock.advance(10'000);
    ASSERT_TRUE(waitFor(h, 20, [&] { return gameOfType(h, core::Game::GAME_TYPE_CHIPS, before); }));
    EXPECT_FALSE(waitingShown(h));
    EXPECT_EQ(chips(), start - 100);
    const int chipsGame = field().game->id;

    // A single game against the first goal: the stake goes and the game opens.
    ASSERT_EQ(testing_support::openLobbyByTaps(h), "");
    ASSERT_EQ(testing_support::openModeByTaps(h, LobbyMode::Single), "");
    testing_support::shotIfAsked(h, look + "single.png");
    ASSERT_EQ(h.tap(playButton(h, LobbyMode::Single, tablet)), "");
    ASSERT_TRUE(
        waitFor(h, 10, [&] { return gameOfType(h, core::Game::GAME_TYPE_SINGLE, chipsGame); }));
    EXPECT_EQ(chips(), start - 200);
    const int single = field().game->id;

    // While it runs the setup offers to resume it, and Play opens it again for nothing.
    ASSERT_EQ(testing_support::openLobbyByTaps(h), "");
    ASSERT_EQ(testing_support::openModeByTaps(h, LobbyMode::Single), "");
    testing_support::shotIfAsked(h, look + "single_running.png");
    nlohmann::json label = h.get(playButton(h, LobbyMode::Single, tablet) + "/Text");
    EXPECT_EQ(label.value("text", std::string()), core::Loc::str("tournament_active", true));
    ASSERT_EQ(h.tap(playButton(h, LobbyMode::Single, tablet)), "");
    ASSERT_TRUE(waitFor(h, 10, [&] {
        return field().game && field().game->id == single && testing_support::settled() &&
               testing_support::lobbyClosed(h);
    }));
    EXPECT_EQ(chips(), start - 200);

    // The training roller throws the dice on the device and remembers them.
    if (!tablet) {
        ASSERT_EQ(testing_support::openLobbyByTaps(h), "");
        ASSERT_EQ(testing_support::openModeByTaps(h, LobbyMode::Training), "");
        engine::Preferences& prefs = h.app().preferences();
        const std::string stored = prefs.getString("lastTrainingRoll");
        ASSERT_EQ(h.tap(setupPath(h, LobbyMode::Training, "Roll Button")), "");
        h.wait(2.0);
        testing_support::shotIfAsked(h, look + "training.png");
        EXPECT_NE(prefs.getString("lastTrainingRoll"), stored);
        EXPECT_EQ(field().game->id, single) << "training touches no game";

        // On the phone the settings are reached from the lobby's header.
        ASSERT_EQ(h.tap(setupPath(h, LobbyMode::Training, "Menu Section/Back Button")), "");
        h.wait(1.0);
        ASSERT_EQ(h.tap("New Game Popup Mobile/Main Panel/Menu Section/Settings Button"), "");
        ASSERT_TRUE(waitFor(h, 3, [] {
            engine::Node* top = ui::Popups::top();
            return top != nullptr && top->name().rfind("Settings Popup", 0) == 0;
        }));
        h.wait(0.6);
        testing_support::shotIfAsked(h, look + "settings.png");
        testing_support::closePopups(h);
        EXPECT_EQ(ui::Popups::top(), nullptr);
    }

    EXPECT_EQ(testing_support::serverProfile(local.baseUrl()).getInt("chips"), chips());
}

INSTANTIATE_TEST_SUITE_P(
    DevicesEditionsAndLanguages, LobbyPlay,
    ::testing::Values(testing_support::DeviceSetup{false, app::EditionId::Blue, "en_US"},
                      testing_support::DeviceSetup{true, app::EditionId::Blue, "en_US"},
                      testing_support::DeviceSetup{false, app::EditionId::Quillmoor, "ru_RU"},
                      testing_support::DeviceSetup{true, app::EditionId::Green, "de_DE"}),
    [](const ::testing::TestParamInfo<testing_support::DeviceSetup>& p) { return p.param.name(); });

}  // namespace

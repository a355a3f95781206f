// Two clients of one server, in one process: a phone and a tablet, each a new player. They meet
// in a random match, play the game through to its end by taps, and the tablet's player asks for
// a rematch, which reaches the phone as an invitation that its player accepts; both then play on
// in the new game. Every score on either screen is the server's.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/game.h"
#include "engine/app.h"
#include "engine/node.h"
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

using match::GameField;
using testing_support::closePopups;
using testing_support::field;
using testing_support::Harness;
using testing_support::HarnessOptions;
using testing_support::waitFor;

// The client's screen is not busy; its run becomes the current one first.
bool settled(Harness& h) {
    h.frames(1);
    return testing_support::settled();
}

// Opens a game of the strip; the phone's strip comes up by its tab first.
void openFromStrip(Harness& h, int id) {
    const std::string item = "Game Item " + std::to_string(id);
    ASSERT_TRUE(waitFor(h, 20, [&] { return h.app().world().find(item) != nullptr; })) << item;
    engine::Node* row = h.app().world().find(item);
    const bool raised = !h.reachable(*row);
    if (raised) {
        ASSERT_EQ(h.tap("Games List/Tab"), "");
        h.wait(1.0);
    }
    ASSERT_EQ(h.tap(item), "");
    ASSERT_TRUE(waitFor(h, 20, [&] { return settled(h) && field().game->id == id; }));
    // The phone's strip goes down again by its tab, off the info strip's buttons.
    if (raised) {
        ASSERT_EQ(h.tap("Games List/Tab"), "");
        h.wait(1.0);
    }
}

// One turn by taps: roll, choose the first free category, write it.
void playTurn(Harness& h) {
    testing_support::rollAndWriteFirstFree(h);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(testing_support::followNewGameTip(h), "");
}

// Plays the shared game to its end, each client taking its turns as they come.
void playThrough(Harness& phone, Harness& tablet, int id) {
    for (int turn = 0; turn < 300; ++turn) {
        bool over = false;
        for (Harness* h : {&phone, &tablet}) {
            if (!settled(*h)) continue;
            // The tip to start another game may have opened a second game against each other:
            // the player goes back to this one by the strip.
            if (field().game->id != id) {
                closePopups(*h);
                openFromStrip(*h, id);
                if (::testing::Test::HasFatalFailure()) return;
            }
            if (field().game->isOver()) over = true;
            if (!over && field().game->isOurMove()) {
                playTurn(*h);
                if (::testing::Test::HasFatalFailure()) return;
            }
        }
        if (over) return;
        // The other side notices the move with its poll of the game on the screen, every 15 s.
        phone.wait(2.0);
        tablet.wait(2.0);
    }
    FAIL() << "the game did not end";
}

TEST(TwoPlayers, MeetPlayToTheEndAndPlayAgainAfterARematch) {
    const std::filesystem::path dir = testing_support::makeTempDir("vantor-two-players");
    server::Options serverOptions = testing_support::localServerOptions(dir, 11);
    serverOptions.matchWaitSeconds = 3600;  // a random match waits for a real player
    server::LocalServer local(serverOptions);
    ASSERT_TRUE(local.start());

    HarnessOptions tabletOptions;
    tabletOptions.tablet = true;
    tabletOptions.server = local.baseUrl();
    tabletOptions.dataDir = dir / "tablet";
    tabletOptions.seed = 3;
    Harness tablet(tabletOptions);
    HarnessOptions phoneOptions;
    phoneOptions.server = local.baseUrl();
    phoneOptions.dataDir = dir / "phone";
    phoneOptions.seed = 4;
    Harness phone(phoneOptions);

    // The tablet's player ends the tutorial first: the random match waits for an opponent.
    ASSERT_EQ(testing_support::playTutorialTo(tablet, 12), "");
    ASSERT_EQ(tablet.tap("New Game Button"), "");
    tablet.wait(3.0);
    if (testing_support::declineSignInOffer(tablet)) tablet.wait(3.0);
    closePopups(tablet);
    if (HasFatalFailure()) return;
    // The phone's player is that opponent: the game opens on the phone at once.
    ASSERT_EQ(testing_support::playTutorialTo(phone, 12), "");
    const int tutorialGame = field().game->id;
    ASSERT_EQ(phone.tap("New Game Button"), "");
    ASSERT_TRUE(
        waitFor(phone, 20, [&] { return settled(phone) && field().game->id != tutorialGame; }));
    const int shared = field().game->id;
    // The tablet learns of it when its list is refreshed, on coming back to the foreground.
    tablet.pause();
    tablet.resume();
    openFromStrip(tablet, shared);
    if (HasFatalFailure()) return;
    EXPECT_FALSE(field().game->isTutorial);

    playThrough(phone, tablet, shared);
    if (HasFatalFailure()) return;
    int sums[2][2] = {};
    for (Harness* h : {&phone, &tablet}) {
        ASSERT_TRUE(waitFor(*h, 30, [&] { return settled(*h) && field().game->isOver(); }));
        h->wait(3.0);
        closePopups(*h);
        if (HasFatalFailure()) return;
        h->frames(1);
        int* s = sums[h == &tablet ? 1 : 0];
        s[0] = field().game->userSum;
        s[1] = field().game->rivalSum;
        EXPECT_EQ(h->get("Players Section/Player Score").value("text", ""), std::to_string(s[0]));
    }
    // Each screen's own total is the other's rival total.
    EXPECT_EQ(sums[0][0], sums[1][1]);
    EXPECT_EQ(sums[0][1], sums[1][0]);

    // The rematch: an invitation to the same rival, in a new game.
    tablet.frames(1);
    ASSERT_TRUE(field().game->rematchAvailable);
    ASSERT_EQ(tablet.tap("Info Section/Rematch Button"), "");
    ASSERT_TRUE(waitFor(tablet, 20, [&] { return settled(tablet) && field().game->id != shared; }));
    const int rematch = field().game->id;
    EXPECT_TRUE(field().game->isOurInvitation);

    phone.pause();
    phone.resume();
    openFromStrip(phone, rematch);
    if (HasFatalFailure()) return;
    EXPECT_FALSE(field().game->isOurInvitation);
    ASSERT_EQ(phone.tap("Info Section/Accept"), "");
    ASSERT_TRUE(waitFor(phone, 20, [&] {
        return settled(phone) && field().game->id == rematch &&
               field().game->state == core::Game::STATE_RUNNING;
    }));
    // Both play their first turns of the new game.
    for (int turn = 0; turn < 2; ++turn) {
        for (Harness* h : {&tablet, &phone}) {
            if (!waitFor(*h, 30, [&] { return settled(*h) && field().game->isOurMove(); }))
                continue;
            playTurn(*h);
            if (HasFatalFailure()) return;
            (h == &tablet ? phone : tablet).wait(3.0);
        }
    }
    tablet.frames(1);
    EXPECT_GE(field().game->moves(), 2);
}

}  // namespace

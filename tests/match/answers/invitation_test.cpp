// Answering an invitation and asking for a rematch from the info strip.

#include <gtest/gtest.h>

#include <string>

#include "../games/field_fixture.h"
#include "core/game.h"
#include "match/game_field.h"

namespace {

using field_test::FieldRun;

// Each answer gets a field of its own, so its requests are counted from zero. A reject is handled
// like an accept: both go out under the same command, and both reload the game once the server
// replies without an error.
TEST(Invitation, AnAnswerIsSentAndTheGameReloadedOnlyWhenTheServerTakesIt) {
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accept" : "reject");
        FieldRun f;
        auto g = f.open(12, core::Game::STATE_INVITATION, 0, true);
        g->isOurInvitation = false;
        f.field().ProcessInvitation(accept);
        f.settle();
        auto sent = f.server().of("processGameInvitation");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].param("gameId"), "12");
        EXPECT_EQ(sent[0].param("action"), accept ? "accept" : "reject");
        f.answer("processGameInvitation", "{}");
        auto loads = f.server().of("loadGame");
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_EQ(loads[0].param("gameId"), "12");
    }

    // A reply that carries an error leads to no reload; the refusal is noted in the log.
    FieldRun f;
    f.open(12, core::Game::STATE_INVITATION);
    f.field().ProcessInvitation(true);
    f.answer("processGameInvitation", R"({"error":"not_invited"})");
    EXPECT_TRUE(f.server().of("loadGame").empty());
    EXPECT_TRUE(f.log().contains("Unable to process game invitation."));
}

// The offer goes with a success as well as with a refusal, and the game loaded is the one named in
// the reply, 31, not the finished 20.
TEST(Rematch, TheNewGameIsLoadedAndTheOldOneOffersNoMore) {
    FieldRun f;
    auto g = f.open(20, core::Game::STATE_OVER);
    g->rematchAvailable = true;
    f.field().OnRematch();
    f.answer("rematchGame", R"({"gameId":31})");
    EXPECT_FALSE(g->rematchAvailable);
    auto loads = f.server().of("loadGame");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].param("gameId"), "31");

    // Refused: nothing to load, and the offer is gone.
    FieldRun refused;
    auto h = refused.open(21, core::Game::STATE_OVER);
    h->rematchAvailable = true;
    refused.field().OnRematch();
    refused.answer("rematchGame", R"({"error":"rematch_unavailable"})");
    EXPECT_FALSE(h->rematchAvailable);
    EXPECT_TRUE(refused.server().of("loadGame").empty());

    // Answered once another game is on the screen: that game stays.
    FieldRun moved;
    auto first = moved.open(22, core::Game::STATE_OVER);
    first->rematchAvailable = true;
    moved.field().OnRematch();
    // Opened between the request and its answer, so the new id 32 arrives for a game that has left
    // the screen and must not pull the player away.
    auto other = moved.open(23);
    moved.answer("rematchGame", R"({"gameId":32})");
    EXPECT_TRUE(moved.server().of("loadGame").empty());
    EXPECT_EQ(moved.field().game, other);
}

}  // namespace

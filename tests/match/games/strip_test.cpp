// The games strip as the match screen drives it: redrawn from the games list with the open game
// highlighted, slid away when a game opens, and a tap on one of its items.

#include "field_fixture.h"

namespace field_test {
namespace {

using core::GameData;

// A row counts as drawn only after UpdateGamesList has run and two frames have passed, and
// selectedGameId must follow the opened game rather than the first row.
TEST(GamesStrip, RedrawsFromTheListWhileTheMatchScreenShows) {
    FieldRun f({.strip = true});
    f.field().gamesList = {row(1, GameData::STATE_RUNNING, 0, true),
                           row(2, GameData::STATE_RUNNING, 0, false)};
    f.open(2);
    f.field().UpdateGamesList();
    f.frames(2);
    EXPECT_EQ(f.strip().items().size(), 2u);
    EXPECT_EQ(f.strip().selectedGameId, 2);

    // Hidden under the lobby: the strip keeps what it has.
    f.root().setActive(false);
    // The third row goes into the list the strip draws from, so a count still at 2 shows that the
    // strip was left alone while the root was inactive.
    f.field().gamesList.push_back(row(3, GameData::STATE_RUNNING, 0, true));
    f.field().UpdateGamesList();
    f.frames(2);
    EXPECT_EQ(f.strip().items().size(), 2u);
}

TEST(GamesStrip, SlidesAwayWhenAGameOpensDeeperForAnInvitationFromTheRival) {
    struct Case {
        int state;
        int type;
        bool ourInvitation;
        bool deeper;
    };
    // An invitation that is not ours and a finished tournament game are expected to go deeper; a
    // running game and our own invitation are not. The strip must be hidden in all four cases.
    for (const Case& c : {Case{GameData::STATE_RUNNING, 0, true, false},
                          Case{GameData::STATE_INVITATION, 0, false, true},
                          Case{GameData::STATE_INVITATION, 0, true, false},
                          Case{GameData::STATE_OVER, GameData::GAME_TYPE_TORUNAMENT, true, true}}) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " type " << c.type);
        FieldRun f({.strip = true});
        // The flag is set before UpdateGameListVisible runs, because it is the only difference
        // between the two invitation cases.
        f.open(4, c.state, c.type)->isOurInvitation = c.ourInvitation;
        f.field().UpdateGameListVisible();
        f.seconds(2);
        EXPECT_FALSE(f.strip().isShown);
        EXPECT_EQ(f.strip().isDeeper, c.deeper);
    }
    FieldRun fixedStrip({.strip = true});
    // A fixed strip goes through the same calls and the same two seconds, yet has to stay shown.
    fixedStrip.strip().isFixed = true;
    fixedStrip.open(4);
    fixedStrip.field().UpdateGameListVisible();
    fixedStrip.seconds(2);
    EXPECT_TRUE(fixedStrip.strip().isShown);
}

TEST(GamesStrip, TappingAnItemOpensItsGame) {
    FieldRun f({.strip = true});
    f.field().gamesList = {row(1, GameData::STATE_RUNNING, 0, true),
                           row(2, GameData::STATE_RUNNING, 0, false)};
    f.open(1);
    f.field().UpdateGamesList();
    f.frames(2);
    lobby::GameItemScript* other = nullptr;
    // The item is looked up by the id of its game, so the order of the strip does not matter;
    // empty items and items with no data are skipped.
    for (const auto& item : f.strip().items())
        if (item && item->data && item->data->id == 2) other = item.get();
    ASSERT_NE(other, nullptr);
    f.tap(other->node());
    f.settle();
    auto loads = f.server().of("loadGame");
    // Exactly one load is allowed, so opening game 1 must not have sent a loadGame of its own.
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].param("gameId"), "2");
}

TEST(GamesStrip, TheHighlightGoesBackToTheOpenGameAfterASuggestionTap) {
    FieldRun f({.strip = true});
    f.field().gamesList = {row(1, GameData::STATE_RUNNING, 0, true),
                           std::make_shared<GameData>(GameData::CreateStartNewGame(-1, 0))};
    f.open(1);
    f.field().UpdateGamesList();
    f.frames(2);
    lobby::GameItemScript *startNew = nullptr, *open = nullptr;
    for (const auto& item : f.strip().items()) {
        // The suggestion was created with -1 as its id, which tells it apart from the open game's
        // item.
        if (item && item->data && item->data->id == -1) startNew = item.get();
        if (item && item->data && item->data->id == 1) open = item.get();
    }
    ASSERT_TRUE(startNew && open);
    engine::Node* highlight =
        f.strip().node().find("Scroll panel/Children panel/Current game selection");
    ASSERT_NE(highlight, nullptr);
    f.tap(startNew->node());
    f.settle();
    EXPECT_TRUE(f.log().contains("New Game Click: False"));
    // The tap opened no other game, so the highlight must end at the x of game 1's item and not
    // stay on the tapped one.
    EXPECT_FLOAT_EQ(highlight->rect().anchoredPosition().x,
                    open->node().rect().anchoredPosition().x);
}

}  // namespace
}  // namespace field_test

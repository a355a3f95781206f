// The phone lobby's games list: the first page a second after the first opening, paging by
// pulling past the end, a long list made row by row with far rows deactivated, the merge with a
// changing games list, and what a tap on a row hands off.

#include "phone_lobby_fixture.h"

namespace phone_lobby_test {
namespace {

TEST(PhoneLobbyList, FirstOpeningShowsNoRowForASecondThenEightInLobbyOrder) {
    LobbyRun run;
    // Ids 1 ... 20; the lobby order puts finished games after running ones.
    run.games() = manyGames(20);
    run.games()[0]->state = GameData::STATE_OVER;
    run.open();
    run.seconds(0.9);
    EXPECT_EQ(run.rowObjects(), 0);
    EXPECT_TRUE(run.lobby().isLoadingMoreGames());

    run.seconds(0.2);
    EXPECT_FALSE(run.lobby().isLoadingMoreGames());
    ASSERT_EQ(run.rowObjects(), 8);
    const std::vector<int> ids = run.rowIds();
    ASSERT_EQ(ids.size(), 8u);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 1), 0) << "the finished game sorts last";
    for (std::size_t i = 0; i < ids.size(); ++i) {
        engine::Node* row = run.row(ids[i]);
        ASSERT_NE(row, nullptr);
        EXPECT_FLOAT_EQ(row->rect().anchoredPosition().y, -(880.0f + 160.0f * i)) << i;
        EXPECT_FLOAT_EQ(row->rect().size().y, 160);
    }
    EXPECT_FLOAT_EQ(run.items().rect().size().y, 880 + 8 * 160 + 20);
}

TEST(PhoneLobbyList, PullingPastTheEndShowsTheSpinnerAndPagesInEightMore) {
    LobbyRun run;
    run.games() = manyGames(30);
    run.open();
    run.seconds(1.1);
    ASSERT_EQ(run.rowObjects(), 8);

    run.scrollToEnd();
    // A short pull shows the spinner growing, and loads nothing.
    run.drag(150, 20, true);
    EXPECT_LT(run.toEnd(), 0);
    EXPECT_GT(run.toEnd(), -100);
    EXPECT_TRUE(run.spinner().activeSelf());
    EXPECT_NEAR(run.spinner().rect().scale().x, 2 * run.toEnd() / -100, 0.01);
    EXPECT_FALSE(run.lobby().isLoadingMoreGames());
    // Further: the load starts while the finger still holds the list.
    run.drag(400, 20, true);
    EXPECT_TRUE(run.lobby().isLoadingMoreGames());
    EXPECT_FLOAT_EQ(run.spinner().rect().scale().x, 2);
    run.release();
    run.seconds(0.5);
    EXPECT_EQ(run.rowObjects(), 8) << "the page comes a second after the pull";
    run.seconds(0.6);
    EXPECT_EQ(run.rowObjects(), 16);
    EXPECT_FALSE(run.spinner().activeSelf());
    EXPECT_EQ(run.lobby().maxGamesToShow(), 16);

    // The last page takes what is left.
    run.pullPage();
    run.pullPage();
    EXPECT_EQ(run.rowObjects(), 30);
    EXPECT_EQ(run.lobby().maxGamesToShow(), 32);
}

TEST(PhoneLobbyList, AShortListCanStillBePulled) {
    // Without chips games the rows start higher, so two leave the list short.
    LobbyRun run({.chipsGames = false});
    run.games() = manyGames(2);
    run.open();
    run.seconds(1.1);
    EXPECT_EQ(run.rowObjects(), 2);
    // Shorter than its window, the list is one unit taller than it.
    EXPECT_FLOAT_EQ(run.lobby().listHeight(), run.window().rect().size().y + 1);
    run.drag(400);
    EXPECT_TRUE(run.lobby().isLoadingMoreGames());
    run.seconds(1.5);
    EXPECT_EQ(run.lobby().maxGamesToShow(), 16);
}

TEST(PhoneLobbyList, AThousandGamesAreMadeOnlyAsTheyArePagedAndFarRowsSleep) {
    LobbyRun run;
    run.games() = manyGames(1000);
    run.open();
    run.seconds(1.1);
    for (int page = 0; page < 4; ++page) run.pullPage();
    EXPECT_EQ(run.rowObjects(), 40);
    EXPECT_EQ(run.lobby().rows().size(), 40u);

    // At the end of 40 rows the first ones lie far above the window.
    run.scrollToEnd();
    run.seconds(0.5);
    const std::vector<int> ids = run.rowIds();
    ASSERT_EQ(ids.size(), 40u);
    const float top = run.listY();
    int asleep = 0;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const float at = top - (880.0f + 160.0f * i);
        engine::Node* row = run.row(ids[i]);
        ASSERT_NE(row, nullptr);
        // Rows are looked at again each time the list moved 700 units.
        if (at > 1200 + 700) {
            EXPECT_FALSE(row->activeSelf()) << "row " << i << " at " << at;
            ++asleep;
        } else if (at > -1100 && at <= 1200) {
            EXPECT_TRUE(row->activeSelf()) << "row " << i << " at " << at;
        }
    }
    EXPECT_GT(asleep, 20);

    // Back at the top, the first rows wake again.
    for (int i = 0; i < 40 && run.listY() > 1; ++i) {
        run.drag(-1000);
        run.seconds(0.5);
    }
    EXPECT_TRUE(run.row(ids[0])->activeSelf());
    EXPECT_TRUE(run.row(ids[1])->activeSelf());
}

TEST(PhoneLobbyList, TheMergeFollowsTheGamesList) {
    LobbyRun run;
    run.games() = {game(1), game(2), game(3)};
    run.open();
    run.seconds(1.1);
    ASSERT_EQ(run.rowObjects(), 3);
    engine::Node* kept = run.row(2);

    // Game 2 goes back to matching (its row stays and is redrawn), game 3 is gone, a matching
    // game 4 gets no row, a tutorial game never shows, game 5 is new.
    run.games()[1]->state = GameData::STATE_MATCHING;
    run.games().erase(run.games().begin() + 2);
    run.games().push_back(game(4, GameData::STATE_MATCHING));
    auto tutorial = game(6);
    tutorial->isTutorial = true;
    run.games().push_back(tutorial);
    run.games().push_back(game(5));
    run.lobby().UpdateUIElements();
    run.frames(1);

    std::vector<int> ids = run.rowIds();
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(run.rowObjects(), 3);
    EXPECT_EQ(run.row(2), kept);
    EXPECT_EQ(run.row(2)->get<lobby::GameItemScript>()->data->state, GameData::STATE_MATCHING);
    EXPECT_TRUE(run.log().contains("destroyGameItem id = 3"));
}

TEST(PhoneLobbyList, ATapOnARowHandsItsGameOff) {
    struct Case {
        const char* what;
        std::shared_ptr<GameData> row;
        std::string inviteAnswer;
        std::vector<std::string> handOffs;
        std::vector<std::string> asked;
        std::string popup;  // the title of the popup it shows, "" for none
    };
    auto startNew = [](int type) {
        auto g = game(-1, GameData::STATE_START_NEW_SUGGESTION, type);
        g->playerId = -1;
        return g;
    };
    auto invite = [](int playerId) {
        auto g = game(-2, GameData::STATE_INVITE_SUGGESTION);
        g->playerId = playerId;
        g->playerSocialId = "s-9";
        g->playerToken = "t-9";
        return g;
    };
    auto inviteOfType = [&](int type) {
        auto g = invite(77);
        g->type = type;
        return g;
    };
    const Case cases[] = {
        {"a game", game(5), "", {"load 5"}, {}, ""},
        {"start-new classic", startNew(GameData::GAME_TYPE_STANDARD), "", {"match 0"}, {}, ""},
        {"start-new chips", startNew(GameData::GAME_TYPE_CHIPS), "", {"match 0"}, {}, ""},
        {"start-new single", startNew(GameData::GAME_TYPE_SINGLE), "", {"match 0"}, {}, ""},
        {"start-new tournament", startNew(GameData::GAME_TYPE_TORUNAMENT), "", {"match 0"}, {}, ""},
        {"invite a player", invite(77), "", {"match 77"}, {"invited 77  "}, ""},
        {"invite by network, ok", invite(0), "ok", {}, {"invited 0 s-9 t-9"}, "INVITATION SENT"},
        {"invite by network, error", invite(0), "error", {}, {}, "INVITATION FAILED"},
        {"invite by network, cancelled", invite(0), "cancelled", {}, {}, ""},
        {"invite of a chips row", inviteOfType(GameData::GAME_TYPE_CHIPS), "", {}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LobbyRun run;
        run.games() = {c.row};
        run.open();
        run.seconds(1.1);
        run.social().inviteAnswer = c.inviteAnswer;
        run.tapRow(c.row->id);
        run.seconds(0.5);
        EXPECT_EQ(run.handOffs(), c.handOffs);
        EXPECT_EQ(run.asked(), c.asked);
        const bool viaNetwork = !c.inviteAnswer.empty();
        EXPECT_EQ(run.social().invited.size(), viaNetwork ? 1u : 0u);
        engine::Node* top = ui::Popups::top();
        if (c.popup.empty()) {
            EXPECT_EQ(top, nullptr);
        } else {
            ASSERT_NE(top, nullptr);
            engine::Node* title = top->find("Ribbon/Text");
            ASSERT_NE(title, nullptr);
            EXPECT_NE(title->get<engine::Text>()->text().find(c.popup), std::string::npos)
                << title->get<engine::Text>()->text();
        }
    }
}

}  // namespace
}  // namespace phone_lobby_test

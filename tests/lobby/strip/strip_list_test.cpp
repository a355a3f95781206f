// The games strip's items: which rows get one, how redraws keep them by row id, their order and
// places, the selection and its highlight, paging after a drag past the end, and the countdowns.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>

#include "core/localization.h"
#include "core/utils_clock.h"
#include "engine/image.h"
#include "lobby/game_item_look.h"
#include "strip_fixture.h"

namespace {

using core::GameData;
using strip_test::row;
using strip_test::StripOptions;
using strip_test::StripRun;

constexpr int RUNNING = GameData::STATE_RUNNING;
constexpr int OVER = GameData::STATE_OVER;

std::set<int> idSet(const std::vector<int>& ids) {
    return {ids.begin(), ids.end()};
}

TEST(GameListScript, RowsWithoutAnItemAreFilteredByDevice) {
    struct Case {
        bool tablet;
        std::set<int> shown;
    };
    for (const Case& c :
         {Case{false, {1, 4, 8, 10, 11, -1, -2}}, Case{true, {1, 4, 8, 9, 10, 11, -1, -2}}}) {
        StripRun run(StripOptions{c.tablet});
        run.layOut(20);
        run.rows() = {row(1, RUNNING),
                      row(2, RUNNING),
                      row(3, GameData::STATE_INVITATION_EXPIRED),
                      row(4, GameData::STATE_INVITATION_REJECTED),
                      row(5, GameData::STATE_INVITATION_REJECTED),
                      row(6, GameData::STATE_INVITATION_REJECTED),
                      row(7, GameData::STATE_MATCHING),
                      row(8, OVER),
                      row(9, OVER),
                      row(10, GameData::STATE_INVITATION),
                      row(11, OVER),
                      row(-1, GameData::STATE_START_NEW_SUGGESTION),
                      row(-2, GameData::STATE_INVITE_SUGGESTION)};
        run.rows()[1]->isTutorial = true;
        run.rows()[3]->lastMoveTime = strip_test::daysAgo(1);
        run.rows()[4]->lastMoveTime = strip_test::daysAgo(3);
        run.rows()[7]->needShowGameResult = true;
        run.strip().selectedGameId = 11;  // the open game shows even when read
        run.redraw();
        EXPECT_EQ(idSet(run.itemIds()), c.shown) << (c.tablet ? "tablet" : "phone");
    }
}

TEST(GameListScript, RedrawsKeepItemsByRowIdAndSortTheCallersList) {
    StripRun run;
    run.layOut(20);
    run.rows() = {row(1, RUNNING), row(2, RUNNING), row(12, OVER),
                  row(-1, GameData::STATE_START_NEW_SUGGESTION),
                  row(-2, GameData::STATE_INVITE_SUGGESTION)};
    run.rows()[2]->needShowGameResult = true;
    run.redraw();
    ASSERT_EQ(idSet(run.itemIds()), (std::set<int>{1, 2, 12, -1, -2}));
    engine::Handle<lobby::GameItemScript> first(run.item(1)), second(run.item(2)),
        finished(run.item(12)), suggestion(run.item(-1));
    EXPECT_EQ(first->node().name(), "Game Item 1");
    EXPECT_EQ(suggestion->node().name(), "Game Item -1");

    // Game 1 ended (its row would get no new item on a phone), the suggestion was drawn again
    // for chips games, game 12's result was seen, game 2 and the invite left, game 3 came.
    auto ended = row(1, OVER);
    ended->result = GameData::RESULT_LOSE;
    auto finishedRead = row(12, OVER);
    run.rows() = {row(3, RUNNING), ended, finishedRead,
                  row(-1, GameData::STATE_START_NEW_SUGGESTION, GameData::GAME_TYPE_CHIPS)};
    run.redraw();
    EXPECT_EQ(idSet(run.itemIds()), (std::set<int>{1, 3, 12, -1}));
    EXPECT_EQ(run.item(1), first.get());
    EXPECT_EQ(run.item(12), finished.get());
    EXPECT_EQ(run.item(-1), suggestion.get());
    EXPECT_FALSE(second);
    EXPECT_EQ(run.node("Scroll panel/Children panel").find("Game Item 2"), nullptr);
    EXPECT_EQ(first->node().find("Game status")->get<engine::Text>()->text(),
              core::Loc::str("gameList_lost"));
    EXPECT_EQ(suggestion->node().find("Start new game")->get<engine::Text>()->text(),
              core::Loc::str("gameList_startChips"));

    // The caller's rows are in the lobby order now, and so are the items.
    EXPECT_TRUE(std::is_sorted(run.rows().begin(), run.rows().end(),
                               [](auto& a, auto& b) { return GameData::Compare(*a, *b) < 0; }));
    std::vector<int> rowOrder;
    for (auto& r : run.rows()) rowOrder.push_back(r->id);
    EXPECT_EQ(run.itemIds(), rowOrder);

    // A finished game first seen after its result was read gets no item on a phone.
    run.rows().push_back(row(13, OVER));
    run.redraw();
    EXPECT_EQ(run.item(13), nullptr);
}

TEST(GameListScript, ItemsSitSideBySideAndTheContentIsAtLeastTheViewWide) {
    struct Case {
        bool tablet;
        int rows;
        float firstX, pitch, y;
        float width;  // 0: the view's width + 1
    };
    // Phone: 200 wide items 10 apart with a margin of 25 on each side, at 95 + 70.
    // Tablet: 115 wide items 12 apart, no margin, at -4 + 70; six make one page.
    for (const Case& c : {Case{false, 3, 125, 210, 165, 0}, Case{false, 4, 125, 210, 165, 880},
                          Case{true, 9, 57.5f, 127, 66, 750}}) {
        StripRun run(StripOptions{c.tablet});
        run.layOut(6);
        for (int id = 1; id <= c.rows; ++id) run.rows().push_back(row(id, RUNNING));
        run.redraw();
        const auto& items = run.strip().items();
        ASSERT_EQ(items.size(), static_cast<std::size_t>(std::min(c.rows, 6)));
        for (std::size_t i = 0; i < items.size(); ++i) {
            engine::Vec2 p = items[i]->node().rect().anchoredPosition();
            EXPECT_FLOAT_EQ(p.x, c.firstX + c.pitch * static_cast<float>(i));
            EXPECT_FLOAT_EQ(p.y, c.y);
        }
        const float viewWidth = run.node("Scroll panel").rect().size().x;
        const float width = c.width == 0 ? viewWidth + 1 : c.width;
        EXPECT_FLOAT_EQ(run.strip().gameListSize, width);
        EXPECT_FLOAT_EQ(run.node("Scroll panel/Children panel").rect().size().x, width);
    }

    // The item's texts move up: name and call to action by yShift2, the status by yShift3 more.
    StripRun run;
    run.layOut();
    run.rows() = {row(1, RUNNING)};
    run.redraw();
    auto original = run.app().content().instantiate("templates/lobby/game_item.xml");
    engine::Node& made = run.item(1)->node();
    for (auto [name, dy] : {std::pair{"Player name", 10.f}, std::pair{"Start new game", 10.f},
                            std::pair{"Game status", 15.f}})
        EXPECT_FLOAT_EQ(made.find(name)->rect().anchoredPosition().y,
                        original->find(name)->rect().anchoredPosition().y + dy)
            << name;

    // No page size, no item.
    run.strip().maxGamesToShow = 0;
    run.redraw();
    EXPECT_TRUE(run.strip().items().empty());
}

TEST(GameListScript, ATapSelectsTheItemAndTheOpenGameKeepsTheHighlight) {
    StripRun run;
    run.layOut();
    std::vector<int> selected;
    run.strip().onSelectGame = [&](const GameData& game) { selected.push_back(game.id); };
    run.rows() = {row(1, RUNNING), row(2, OVER), row(3, GameData::STATE_INVITATION)};
    run.rows()[1]->needShowGameResult = true;
    run.strip().selectedGameId = 1;
    run.redraw();
    engine::Node& highlight = run.node("Scroll panel/Children panel/Current game selection");
    ASSERT_TRUE(highlight.activeSelf());
    EXPECT_FLOAT_EQ(highlight.rect().anchoredPosition().x,
                    run.item(1)->node().rect().anchoredPosition().x);
    EXPECT_FLOAT_EQ(highlight.rect().anchoredPosition().y, 95 - 56);
    EXPECT_TRUE(selected.empty());

    lobby::GameItemScript* finished = run.item(2);
    ASSERT_TRUE(finished->wobbling());
    run.tap(finished->node());
    EXPECT_EQ(selected, std::vector<int>{2});
    EXPECT_FLOAT_EQ(highlight.rect().anchoredPosition().x,
                    finished->node().rect().anchoredPosition().x);
    EXPECT_FALSE(finished->wobbling());
    EXPECT_FALSE(finished->data->needShowGameResult);

    // The owner moves the highlight back to the open game; no event then.
    run.strip().selectGameById(1, false);
    EXPECT_FLOAT_EQ(highlight.rect().anchoredPosition().x,
                    run.item(1)->node().rect().anchoredPosition().x);
    EXPECT_EQ(run.strip().selectedGameId, 1);
    EXPECT_EQ(selected.size(), 1u);

    // An id without an item clears the selection.
    run.strip().selectGameById(99, false);
    EXPECT_EQ(run.strip().selectedGameId, -1);
    EXPECT_FALSE(highlight.activeSelf());
    run.redraw();
    EXPECT_FALSE(highlight.activeSelf());
}

TEST(GameListScript, TheLobbyListShowsNoHighlightNorItsOwnBackground) {
    StripRun run;
    run.strip().Init(true);
    run.strip().maxGamesToShow = 6;
    run.rows() = {row(1, RUNNING), row(2, RUNNING)};
    run.strip().selectedGameId = 2;
    run.redraw();
    EXPECT_EQ(run.itemIds().size(), 2u);
    EXPECT_EQ(run.strip().selectedGameId, 2);
    EXPECT_FALSE(run.node("Scroll panel/Children panel/Current game selection").activeSelf());
    EXPECT_FALSE(run.strip().node().get<engine::Image>()->enabled());
    EXPECT_FALSE(run.node("Left Arrow Button").activeSelf());
    EXPECT_FALSE(run.node("Right Arrow Button").activeSelf());
}

TEST(GameListScript, DraggingPastTheEndLoadsOneMorePage) {
    StripRun run;
    run.layOut(2);
    for (int id = 1; id <= 5; ++id) run.rows().push_back(row(id, RUNNING));
    run.redraw();
    ASSERT_EQ(run.itemIds().size(), 2u);
    engine::Node& content = run.node("Scroll panel/Children panel");
    engine::Node& spinner = run.node("Scroll panel/Children panel/Loading indicator");
    const float viewWidth = run.node("Scroll panel").rect().size().x;
    EXPECT_FLOAT_EQ(run.strip().gameListSize, viewWidth + 1);  // a short list
    EXPECT_FALSE(spinner.activeSelf());

    // A short pull shows the spinner beyond the end without loading.
    run.drag({600, 150}, {-60, 0}, 6, true);
    EXPECT_TRUE(spinner.activeSelf());
    EXPECT_FLOAT_EQ(spinner.rect().anchoredPosition().x, 80.f / 3);
    EXPECT_FALSE(run.strip().isLoadingMoreGames());
    run.release({540, 150});
    run.seconds(1);  // the content springs back
    EXPECT_FALSE(spinner.activeSelf());

    // A long one loads a page: the content makes room for the spinner for 2 s.
    run.drag({600, 150}, {-500, 0}, 20, true);
    ASSERT_TRUE(run.strip().isLoadingMoreGames());
    EXPECT_FLOAT_EQ(content.rect().size().x, run.strip().gameListSize + 80);
    EXPECT_FLOAT_EQ(spinner.rect().anchoredPosition().x, -80.f / 3);
    run.release({100, 150});
    run.seconds(1.5);
    EXPECT_EQ(run.itemIds().size(), 2u);
    run.seconds(0.6);
    EXPECT_FALSE(run.strip().isLoadingMoreGames());
    EXPECT_EQ(run.strip().maxGamesToShow, 4);
    EXPECT_EQ(run.itemIds().size(), 4u);
    EXPECT_FALSE(spinner.activeSelf());
    EXPECT_FLOAT_EQ(content.rect().size().x, run.strip().gameListSize);
}

TEST(GameListScript, TournamentCountdownsTickTwiceASecondWhileShown) {
    StripRun run;
    run.layOut();
    auto tournament = row(1, RUNNING, GameData::GAME_TYPE_TORUNAMENT);
    tournament->endTime = core::QX::Utils::LocalNow() + std::chrono::seconds(90);
    run.rows() = {tournament};
    run.redraw();
    engine::Text& status = *run.item(1)->node().find("Game status")->get<engine::Text>();
    const std::string first = status.text();
    run.seconds(1);
    EXPECT_NE(status.text(), first);
    // As of the last tick, at most half a second ago.
    const std::string now = lobby::tournamentTimeText(tournament->endTime);
    const std::string halfAgo =
        lobby::tournamentTimeText(*tournament->endTime + std::chrono::milliseconds(500));
    EXPECT_TRUE(status.text() == now || status.text() == halfAgo) << status.text();

    run.item(1)->setVisible(false, nullptr, false);
    const std::string hidden = status.text();
    run.seconds(2);
    EXPECT_EQ(status.text(), hidden);
}

}  // namespace

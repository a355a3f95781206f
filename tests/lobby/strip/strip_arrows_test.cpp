// The strip's scrolling by item, which the hidden arrow buttons would drive: steps to the next
// item on either side with the scroll view off during the move, the nudge past the right end that
// pulls a page, scrolling to a game's item, the left arrow's state; and clearing the list, the
// lobby flag's effect on the tab, and the shown and hidden heights.

#include <gtest/gtest.h>

#include <string>

#include "engine/scroll_view.h"
#include "strip_fixture.h"

namespace {

using core::GameData;
using strip_test::row;
using strip_test::StripOptions;
using strip_test::StripRun;

constexpr int RUNNING = GameData::STATE_RUNNING;

// A phone strip with `count` running games, six to a page.
struct ScrollRun {
    explicit ScrollRun(int count = 6) {
        run.layOut(6);
        for (int id = 1; id <= count; ++id) run.rows().push_back(row(id, RUNNING));
        run.redraw();
    }
    engine::Node& content() { return run.node("Scroll panel/Children panel"); }
    engine::ScrollView& view() { return *run.node("Scroll panel").get<engine::ScrollView>(); }
    float x() { return content().rect().anchoredPosition().x; }
    // The scroll of the right end.
    float end() { return run.node("Scroll panel").rect().size().x - content().rect().size().x; }
    // The scroll that puts the display's `index`th item where the first one rests.
    float stopOf(std::size_t index) {
        const auto& items = run.strip().items();
        return items[0]->node().rect().anchoredPosition().x -
               items[index]->node().rect().anchoredPosition().x;
    }

    StripRun run;
};

TEST(GameListScript, ArrowsStepToTheNextItemWithTheScrollViewOff) {
    ScrollRun s;
    lobby::GameListScript& strip = s.run.strip();
    ASSERT_EQ(strip.items().size(), 6u);
    ASSERT_FLOAT_EQ(s.stopOf(1), -210);
    ASSERT_LT(s.end(), s.stopOf(2));
    ASSERT_GT(s.end(), s.stopOf(3));

    // 210 units at 1500 a second: not there after 0.1 s, there after 0.25 s.
    strip.scrollRight();
    s.run.seconds(0.1);
    EXPECT_FALSE(s.view().enabled());
    EXPECT_LT(s.x(), 0);
    EXPECT_GT(s.x(), -210);
    s.run.seconds(0.15);
    EXPECT_FLOAT_EQ(s.x(), -210);
    EXPECT_TRUE(s.view().enabled());

    struct Case {
        const char* what;
        float from;
        bool right;
        float to;  // 1: the right end
    };
    for (const Case& c :
         {Case{"left from the second item", -210, false, 0},
          Case{"left from between items", -100, false, 0},
          Case{"right from between items", -100, true, -210},
          Case{"left from just past an item", -215, false, -210},
          Case{"right when the next item cannot reach the start", -420, true, 1},
          Case{"left from the end", 1, false, -420}, Case{"left at the start", 0, false, 0}}) {
        const float from = c.from == 1 ? s.end() : c.from;
        s.content().rect().setX(from);
        c.right ? strip.scrollRight() : strip.scrollLeft();
        s.run.seconds(0.5);
        EXPECT_FLOAT_EQ(s.x(), c.to == 1 ? s.end() : c.to) << c.what;
        EXPECT_TRUE(s.view().enabled()) << c.what;
    }

    // The left arrow is enabled once the content is scrolled more than 30.
    for (auto [x, enabled] : {std::pair{0.f, false}, std::pair{-30.f, false},
                              std::pair{-31.f, true}, std::pair{-420.f, true}}) {
        s.content().rect().setX(x);
        EXPECT_EQ(strip.isLeftArrowEnabled(), enabled) << x;
    }
}

TEST(GameListScript, TheRightArrowAtTheEndPullsTheNextPage) {
    ScrollRun s(12);
    lobby::GameListScript& strip = s.run.strip();
    for (int step = 0; step < 3; ++step) {
        strip.scrollRight();
        s.run.seconds(0.3);
    }
    ASSERT_FLOAT_EQ(s.x(), s.end());
    ASSERT_EQ(strip.items().size(), 6u);

    // The nudge goes 100 past the end, which is past the paging's 80.
    strip.scrollRight();
    s.run.frames(2);
    EXPECT_FALSE(s.view().enabled());
    EXPECT_LT(s.x(), s.end());
    s.run.seconds(0.1);
    EXPECT_TRUE(strip.isLoadingMoreGames());
    EXPECT_TRUE(s.view().enabled());

    // The scroll view springs the content back to the (widened) end, then the page comes.
    s.run.seconds(0.5);
    EXPECT_NEAR(s.x(), s.end(), 0.01);
    const float atEnd = s.x();
    s.run.seconds(2);
    EXPECT_FALSE(strip.isLoadingMoreGames());
    EXPECT_EQ(strip.items().size(), 12u);
    EXPECT_FLOAT_EQ(s.x(), atEnd);
}

TEST(GameListScript, ScrollingToAGameStaysWithinTheEndsAndEndsAnArrowMove) {
    ScrollRun s;
    lobby::GameListScript& strip = s.run.strip();
    const auto& items = strip.items();

    EXPECT_TRUE(strip.scrollToGame(items[2]->data->id));
    EXPECT_FLOAT_EQ(s.x(), s.stopOf(2));
    EXPECT_TRUE(strip.scrollToGame(items[5]->data->id));
    EXPECT_FLOAT_EQ(s.x(), s.end());
    EXPECT_FALSE(strip.scrollToGame(99));
    EXPECT_FLOAT_EQ(s.x(), s.end());

    // Asked during an arrow move, it ends the move and gives the scroll view back.
    strip.scrollLeft();
    s.run.frames(3);
    ASSERT_FALSE(s.view().enabled());
    EXPECT_TRUE(strip.scrollToGame(items[0]->data->id));
    EXPECT_TRUE(s.view().enabled());
    s.run.seconds(0.5);
    EXPECT_FLOAT_EQ(s.x(), 0);
}

TEST(GameListScript, ClearingDestroysEveryItemAndResetsTheContent) {
    ScrollRun s;
    lobby::GameListScript& strip = s.run.strip();
    engine::Node& highlight = *s.content().find("Current game selection");
    std::vector<engine::Handle<lobby::GameItemScript>> before(strip.items().begin(),
                                                              strip.items().end());
    strip.selectGameById(before[3]->data->id, false);
    ASSERT_TRUE(highlight.activeSelf());
    strip.scrollRight();
    s.run.frames(3);

    strip.clearGameList();
    EXPECT_TRUE(strip.items().empty());
    for (auto& item : before) EXPECT_FALSE(item);
    EXPECT_FALSE(highlight.activeSelf());
    EXPECT_FLOAT_EQ(s.x(), 0);
    const float emptyWidth = s.run.node("Scroll panel").rect().size().x + 1;
    EXPECT_FLOAT_EQ(s.content().rect().size().x, emptyWidth);
    EXPECT_FLOAT_EQ(strip.gameListSize, emptyWidth);
    EXPECT_TRUE(s.view().enabled());
    s.run.seconds(0.5);
    EXPECT_FLOAT_EQ(s.x(), 0);
    EXPECT_EQ(s.content().find("Game Item 1"), nullptr);

    // The next redraw makes the items anew.
    s.run.redraw();
    ASSERT_EQ(strip.items().size(), 6u);
    EXPECT_NE(s.run.item(1), nullptr);
    EXPECT_FLOAT_EQ(strip.gameListSize, 6 * 210 + 40);
}

TEST(GameListScript, TheLobbyFlagHidesTheTabAndTheStripShowsItUnlessFixed) {
    ScrollRun s;
    lobby::GameListScript& strip = s.run.strip();
    engine::Node& tab = s.run.node("Tab");
    ASSERT_TRUE(tab.activeSelf());

    struct Case {
        bool fixed, lobby, tabShown;
    };
    for (const Case& c : {Case{false, true, false}, Case{true, false, false},
                          Case{false, false, true}, Case{true, true, false}}) {
        strip.isFixed = c.fixed;
        strip.IsNewGameScreen(c.lobby);
        EXPECT_EQ(strip.IsNewGameScreen(), c.lobby);
        EXPECT_EQ(tab.activeSelf(), c.tabShown) << c.fixed << c.lobby;
    }

    // In the lobby the selection draws no highlight.
    strip.selectGameById(strip.items()[1]->data->id, false);
    EXPECT_FALSE(s.content().find("Current game selection")->activeSelf());
}

TEST(GameListScript, TheHiddenHeightIsDeeperOnlyOnAPhoneAskedForIt) {
    for (bool tablet : {false, true}) {
        StripRun run(StripOptions{tablet});
        run.layOut();
        lobby::GameListScript& strip = run.strip();
        strip.isFixed = false;
        EXPECT_FLOAT_EQ(strip.shownY(), strip.topY);
        EXPECT_FLOAT_EQ(strip.hiddenY(), strip.bottomY);
        strip.showHideAnimated(false, true);
        const float hidden = strip.bottomY + (tablet ? 0 : strip.deeperHideDY);
        EXPECT_FLOAT_EQ(strip.hiddenY(), hidden) << tablet;
        run.seconds(1);
        EXPECT_FLOAT_EQ(run.strip().node().rect().anchoredPosition().y, hidden) << tablet;
    }
}

}  // namespace

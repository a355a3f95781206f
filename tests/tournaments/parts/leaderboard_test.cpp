// The leaderboard on its own: drawing the top and the rows around the player, the names, the
// player's highlight, and the cache with its stamp shared by every leaderboard.

#include <vector>

#include "core/config_palette.h"
#include "tournaments/parts/parts_fixture.h"

namespace parts_test {
namespace {

using tournaments::TournamentTopScript;

// Gives a TournamentTopScript scripted getTournamentTable answers and reads back which line nodes
// are shown and what they say. rows() and table() build the JSON, and Board::show() takes an
// answer through the whole path, from clearing the cache to drawing. The drawing tests go through
// show(), while the cache tests call UpdateRanks and move the clock themselves. The rows are
// cached per board but the time stamp is static, so one board's request affects when another asks
// again.
constexpr engine::Color kHighlight = core::rgba(60, 209, 255, 255);

// Rows ranked from `first`, named "Player <rank>"; the player's own at `own` (0: none).
std::string rows(int first, int count, int own = 0) {
    std::string out = "[";
    for (int i = 0; i < count; ++i) {
        // Scores fall as ranks rise. The row at `own` gets kPlayerId and the others 1000 + rank; 0
        // marks no row because ranks start at 1 or higher.
        const int rank = first + i;
        if (i > 0) out += ",";
        out += R"({"rank":)" + std::to_string(rank) + R"(,"name":"Player )" + std::to_string(rank) +
               R"(","score":)" + std::to_string(1000 - rank) + R"(,"user_id":)" +
               std::to_string(rank == own ? kPlayerId : 1000 + rank) + "}";
    }
    return out + "]";
}

// Both parts are pasted in as raw JSON, so a caller can pass an array, null or a quoted "null".
// The rank 42 in userInfo is what the cache tests look for.
std::string table(const std::string& top, const std::string& lower) {
    return R"({"ok":true,"configId":"cfg_sum","tableTop":)" + top + R"(,"tableLower":)" + lower +
           R"(,"userInfo":{"rank":42,"score":77}})";
}

// `run` must stay declared before `top`: members are initialised in that order, and `top` refers
// to a component inside the run's tree.
struct Board {
    PartsRun run;
    TournamentTopScript& top;
    Board() : top(run.add<TournamentTopScript>("top_table.xml")) { top.type = kShortBr; }

    void show(const std::string& answer) {
        top.ClearCache();
        // An empty cache and a stamp older than 30 s each make UpdateRanks ask the server, so the
        // answer below has a request to go to.
        run.seconds(31);  // past the shared stamp
        top.UpdateRanks(true);
        run.answer("getTournamentTable", answer);
    }
    // The numbers of the lines shown, and whether the separator is.
    std::vector<int> lines() {
        std::vector<int> out;
        for (int i = 1; i <= TournamentTopScript::kLines; ++i)
            if (shown(top, "Table/Line " + std::to_string(i))) out.push_back(i);
        return out;
    }
    std::string line(int i, const char* part) {
        return text(top, "Table/Line " + std::to_string(i) + "/" + part);
    }
    float y(const std::string& path) { return top.node().find(path)->rect().anchoredPosition().y; }
    bool dotsInSlot(int slot) {
        const float y1 = y("Table/Line 1");
        const float step = y("Table/Line 2") - y1;
        return shown(top, "Table/Dots") &&
               std::abs(y("Table/Dots") - (y1 + step * (slot - 1))) < 0.01f;
    }
};

// Both ends are included.
std::vector<int> range(int from, int to) {
    std::vector<int> out;
    for (int i = from; i <= to; ++i) out.push_back(i);
    return out;
}

TEST(Leaderboard, TopRowsOnly) {
    Board b;
    b.show(table(rows(1, 12), "null"));
    // Twelve rows are given but the top stops at ten, and a null lower part draws no separator.
    EXPECT_EQ(b.lines(), range(1, 10));
    EXPECT_EQ(b.line(10, "Place"), "10");
    EXPECT_EQ(b.line(10, "Full Name"), "Player 10");
    EXPECT_FALSE(shown(b.top, "Table/Dots"));
    EXPECT_FALSE(shown(b.top, "Table/No Results"));
    EXPECT_EQ(b.top.userInfo().getInt("rank"), 42);
}

TEST(Leaderboard, RowsAroundThePlayerFollowTheSeparator) {
    Board b;
    b.show(table(rows(1, 10), rows(41, 3, 42)));
    std::vector<int> expected = range(1, 7);
    for (int i : {9, 10, 11}) expected.push_back(i);
    EXPECT_EQ(b.lines(), expected);
    EXPECT_TRUE(b.dotsInSlot(8));
    EXPECT_EQ(b.line(7, "Place"), "7");
    EXPECT_EQ(b.line(9, "Place"), "41");
    EXPECT_EQ(b.line(11, "Full Name"), "Player 43");
    // The player's own row is highlighted, the others not.
    auto colour = [&b](int i) {
        return b.top.node()
            .find("Table/Line " + std::to_string(i) + "/Full Name")
            ->get<engine::Text>()
            ->color();
    };
    EXPECT_EQ(colour(10), kHighlight);
    EXPECT_NE(colour(9), kHighlight);

    b.show(table(rows(1, 10, 3), "[]"));  // an empty lower part still gets its separator
    // An empty array, unlike null, counts as a lower part: 11 - 0 - 1 leaves ten top rows and puts
    // the separator last.
    EXPECT_EQ(b.lines(), range(1, 10));
    EXPECT_TRUE(b.dotsInSlot(11));
    EXPECT_EQ(colour(3), kHighlight);
}

TEST(Leaderboard, OnlyRowsThatExistAreDrawn) {
    Board b;
    b.show(table(rows(1, 4), rows(20, 2)));
    EXPECT_EQ(b.lines(), (std::vector<int>{1, 2, 3, 4, 6, 7}));
    EXPECT_TRUE(b.dotsInSlot(5));
    // Goes over the hidden lines too, since line() reads a text whether or not it is shown.
    for (int i = 1; i <= TournamentTopScript::kLines; ++i)
        EXPECT_NE(b.line(i, "Full Name"), "?????") << i;
    // Nor more than eleven lines.
    b.show(table(rows(1, 10), rows(30, 12)));
    // Twelve lower rows leave no room for the top: the separator moves to slot 1 and ten lines
    // remain for the lower part.
    EXPECT_EQ(b.lines(), range(2, 11));
    EXPECT_TRUE(b.dotsInSlot(1));
}

TEST(Leaderboard, NamesAreCutOnlyInTheTop) {
    Board b;
    const std::string nineteen = "Abcdefghijklmnopqrs";
    const std::string twenty = nineteen + "t";
    b.show(table(R"([{"rank":1,"name":")" + nineteen + R"(","score":5,"user_id":1},)" +
                     R"({"rank":2,"name":")" + twenty + R"(","score":4,"user_id":2},)" +
                     R"({"rank":3,"score":3,"user_id":3}])",
                 R"([{"rank":40,"name":")" + twenty + R"(","score":1,"user_id":4}])"));
    // Nineteen characters pass whole and the twentieth is dropped without an ellipsis, so both
    // names read the same.
    EXPECT_EQ(b.line(1, "Full Name"), nineteen);
    EXPECT_EQ(b.line(2, "Full Name"), nineteen);
    EXPECT_EQ(b.line(3, "Full Name"), "?????");  // a row without a name
    EXPECT_EQ(b.line(5, "Full Name"), twenty);
}

TEST(Leaderboard, EmptyTableSaysSo) {
    Board b;
    // The string "null" and an empty array both mean no rows. The board is reused, so the second
    // pass also starts from a table already drawn empty.
    for (const std::string& top : {std::string(R"("null")"), std::string("[]")}) {
        b.show(table(top, "null"));
        EXPECT_TRUE(shown(b.top, "Table/No Results")) << top;
        EXPECT_TRUE(b.lines().empty()) << top;
        EXPECT_EQ(text(b.top, "Table/No Results"), "NO RESULTS YET");
    }
}

TEST(Leaderboard, CacheAnswersForThirtySecondsAndErrorsKeepIt) {
    Board b;
    b.show(table(rows(1, 3), "null"));
    const std::size_t sent = b.run.server().of("getTournamentTable").size();
    int calls = 0;
    engine::Json got;
    auto callback = [&](const engine::Json& top, const engine::Json&, const engine::Json& info) {
        ++calls;
        got = top;
        // Runs for the error answer too, so the cached userInfo has to be passed along with the
        // cached rows.
        EXPECT_EQ(info.getInt("rank"), 42);
    };

    b.run.seconds(20);
    b.top.UpdateRanks(false, callback);
    EXPECT_EQ(calls, 1);  // at once, from the cache
    EXPECT_EQ(got.size(), 3u);
    // Gives a request time to go out, so that the unchanged count below means something.
    b.run.settle();
    EXPECT_EQ(b.run.server().of("getTournamentTable").size(), sent);

    // Past 30 s: asked again. An error answer leaves the cache, and the loading panel goes.
    b.run.seconds(12);
    // 20 + 12 = 32 s have passed since the request. Had the cached answer renewed the stamp, only
    // 12 s would count and nothing would be sent.
    b.top.UpdateRanks(true, callback);
    EXPECT_TRUE(shown(b.top, "Loading Panel"));
    EXPECT_FALSE(shown(b.top, "Table"));
    b.run.answer("getTournamentTable", R"({"ok":false,"error":"busy"})");
    EXPECT_EQ(b.run.server().of("getTournamentTable").size(), sent + 1);
    // The callback runs for an error as well and gets the three cached rows.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(got.size(), 3u);
    EXPECT_FALSE(shown(b.top, "Loading Panel"));
    EXPECT_EQ(b.lines(), range(1, 3));
    EXPECT_EQ(b.top.serverTop().size(), 3u);

    // Clearing the cache keeps "userInfo".
    b.top.ClearCache();
    EXPECT_TRUE(b.top.serverTop().absent());
    EXPECT_EQ(b.top.userInfo().getInt("rank"), 42);
}

TEST(Leaderboard, StampIsSharedButAnEmptyCacheAsksAnyway) {
    Board b;
    auto& other = b.run.add<TournamentTopScript>("top_table.xml");
    other.type = kDailyBr;
    b.show(table(rows(1, 2), "null"));
    const auto stamped = TournamentTopScript::lastUpdate();

    // Five seconds is well within the stamp's 30, so only the second board's own empty cache can
    // make it ask.
    b.run.seconds(5);
    other.UpdateRanks(false);
    b.run.settle();
    auto sent = b.run.server().of("getTournamentTable");
    // Fatal on a mismatch because the last request is read next.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent.back().param("tournamentId"), kDailyBr);
    EXPECT_GT(TournamentTopScript::lastUpdate(), stamped);
    b.run.answer("getTournamentTable", table(rows(1, 1), "null"));

    // The other request restamped: within 30 s of it the first board answers from its cache.
    b.run.seconds(27);
    // The first board's own request is now 5 + 27 = 32 s old, but the shared stamp is only 27 s
    // old, so it does not ask.
    b.top.UpdateRanks(false);
    b.run.settle();
    EXPECT_EQ(b.run.server().of("getTournamentTable").size(), 2u);
}

TEST(Leaderboard, AnswerAfterTheBoardIsGoneIsDropped) {
    PartsRun run;
    auto& top = run.add<TournamentTopScript>("top_table.xml");
    top.type = kShortBr;
    bool called = false;
    top.UpdateRanks(true, [&](const engine::Json&, const engine::Json&, const engine::Json&) {
        called = true;
    });
    // The request has to be out before the node is destroyed; only then does the answer find its
    // board gone.
    run.settle();
    top.node().destroy();
    run.answer("getTournamentTable", table(rows(1, 2), "null"));
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace parts_test

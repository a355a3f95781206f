// The lobby order of the games list.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/utils_clock.h"
#include "match_fixture.h"

namespace {

using core::GameData;
using namespace std::chrono_literals;

// Checks the order in which GameData::Sort puts the rows of the lobby, both by example and by
// rule. One test writes the wanted order out by hand, shuffles it and sorts it back. Another draws
// thousands of random rows and checks that Compare is a consistent ordering, which the standard
// sorting algorithms demand of a comparison. The make helper builds the rows, leaving dates unset
// unless a test adds them.
class LobbyOrder : public match_test::MatchTest {
protected:
    static GameData make(std::string name, int state, int type = GameData::GAME_TYPE_STANDARD,
                         bool yourMove = false, bool ours = false) {
        GameData r;
        r.playerName = std::move(name);
        r.state = state;
        r.type = type;
        r.isYourMove = yourMove;
        r.isOurInvitation = ours;
        return r;
    }
    // Compare promises a sign and not a size, so results are reduced to -1, 0 or 1 before they are
    // compared with each other.
    static int sign(int v) { return (v > 0) - (v < 0); }
};

TEST_F(LobbyOrder, RowsComeInTheLobbysOrder) {
    const core::DateTime now = core::QX::Utils::LocalNow();
    // The rows are added in the wanted order, so this list is both the input and the expected
    // answer. A new kind of row belongs at its place in the lobby, with a name of its own.
    std::vector<GameData> expected;
    // A finished game normally sinks to the end, but an unseen result lifts it above everything
    // else here.
    GameData seen = make("result", GameData::STATE_OVER);
    seen.needShowGameResult = true;
    expected.push_back(seen);
    expected.push_back(make("tournament", 1, GameData::GAME_TYPE_TORUNAMENT));
    expected.push_back(make("chips", 1, GameData::GAME_TYPE_CHIPS));
    // The last argument tells received from sent: a received invitation ranks near the top, a sent
    // one below the games waiting for the rival.
    expected.push_back(make("received", GameData::STATE_INVITATION, 0, false, false));
    expected.push_back(make("single", 1, GameData::GAME_TYPE_SINGLE));
    expected.push_back(make("yourMove", 1, 0, true));
    expected.push_back(make("invite", GameData::STATE_INVITE_SUGGESTION));
    expected.push_back(make("startNew", GameData::STATE_START_NEW_SUGGESTION));
    expected.push_back(make("theirMove", 1, 0, false));
    expected.push_back(make("sent", GameData::STATE_INVITATION, 0, false, true));
    expected.push_back(make("rejected", GameData::STATE_INVITATION_REJECTED));
    // Type 7 is unknown to the order. Such rows still sort, after the known running games, with
    // the player's move first.
    expected.push_back(make("unknownRunningYours", 1, 7, true));
    expected.push_back(make("unknownRunning", 1, 7, false));
    expected.push_back(make("matching", GameData::STATE_MATCHING));
    GameData newer = make("overNewer", GameData::STATE_OVER);
    newer.created = now - 48h;
    newer.lastMoveTime = now - 1h;  // the last move counts before the creation
    GameData older = make("overOlder", GameData::STATE_OVER);
    older.created = now - 2h;
    expected.push_back(newer);
    expected.push_back(older);
    // alex comes before Bob although a capital B has the smaller character code, so letter case
    // does not decide.
    expected.push_back(make("alex", GameData::STATE_OVER));  // no dates: after the dated ones
    expected.push_back(make("Bob", GameData::STATE_OVER));
    expected.push_back(make("bob", GameData::STATE_INVITATION_EXPIRED));

    std::vector<std::shared_ptr<GameData>> rows;
    for (const GameData& r : expected) rows.push_back(std::make_shared<GameData>(r));
    // The fixed seed repeats the same shuffle on each run with the same library, so a failure can
    // be reproduced.
    std::mt19937 random(7);
    std::shuffle(rows.begin(), rows.end(), random);
    GameData::Sort(rows);
    std::vector<std::string> names;
    for (const auto& r : rows) names.push_back(r->playerName);
    std::vector<std::string> want;
    for (const auto& r : expected) want.push_back(r.playerName);
    EXPECT_EQ(names, want);
}

TEST_F(LobbyOrder, StateRanks) {
    // Pairs of state and rank; a lower rank comes first. States 5, 105, 106 and -1 share the last
    // rank, 5.
    const std::pair<int, int> ranks[] = {{1, 0}, {0, 1},   {3, 2},   {4, 3}, {2, 4},
                                         {5, 5}, {105, 5}, {106, 5}, {-1, 5}};
    for (auto [state, rank] : ranks) EXPECT_EQ(make("", state).stateSortValue(), rank) << state;
}

TEST_F(LobbyOrder, IsAStrictWeakOrderOnRandomRows) {
    std::mt19937 random(20240501);
    const core::DateTime base = core::QX::Utils::LocalNow();
    // State 1 is listed three times to be drawn in 3 of 11 cases, which exercises the rules for
    // running games more often.
    const int states[] = {0, 1, 1, 1, 2, 3, 4, 5, 105, 106, -1};
    const char* names[] = {"", "anna", "Anna", "Bob", "bob", "émile", "Emile", "Zoë"};
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // One date in four is unset and the others take one of three values, so that equal and missing
    // dates meet often.
    auto date = [&]() -> core::DateTimeNullable {
        int d = pick(4);
        return d == 0 ? core::DateTimeNullable() : core::DateTimeNullable(base - d * 1h);
    };
    std::vector<GameData> rows;
    for (int i = 0; i < 3000; ++i) {
        GameData r = make(names[pick(8)], states[pick(11)], pick(5), pick(2) == 0, pick(2) == 0);
        r.needShowGameResult = pick(6) == 0;
        r.created = date();
        r.lastMoveTime = date();
        rows.push_back(r);
    }
    auto cmp = [](const GameData& a, const GameData& b) { return GameData::Compare(a, b); };
    // A row compared with itself must tie.
    for (const GameData& r : rows) ASSERT_EQ(cmp(r, r), 0) << "irreflexive";
    int equivalent = 0;
    for (int n = 0; n < 200000; ++n) {
        const GameData& a = rows[pick(3000)];
        const GameData& b = rows[pick(3000)];
        const GameData& c = rows[pick(3000)];
        int ab = sign(cmp(a, b)), bc = sign(cmp(b, c)), ac = sign(cmp(a, c));
        // Swapping the two rows must flip the sign, and a tie must stay a tie.
        ASSERT_EQ(ab, -sign(cmp(b, a))) << "asymmetric";
        if (ab < 0 && bc < 0) {
            ASSERT_LT(ac, 0) << "transitive";
        }
        if (ab == 0 && bc == 0) {
            ASSERT_EQ(ac, 0) << "incomparability is transitive";
        }
        // Ties with one row carry over: a ~ b and b < c give a < c.
        if (ab == 0 && bc < 0) {
            ASSERT_LT(ac, 0);
        }
        equivalent += ab == 0;
    }
    // Without enough ties the two checks that start from ab == 0 would pass without having tested
    // anything.
    EXPECT_GT(equivalent, 100) << "the rows must tie often enough to test the ties";

    // A sorted list is in order for every pair, not only its neighbours.
    std::vector<std::shared_ptr<GameData>> sorted;
    for (const GameData& r : rows) sorted.push_back(std::make_shared<GameData>(r));
    GameData::Sort(sorted);
    for (int n = 0; n < 100000; ++n) {
        int i = pick(3000), j = pick(3000);
        if (i > j) std::swap(i, j);
        // Equal is allowed, since tied rows may stand in either order and i may equal j.
        ASSERT_LE(cmp(*sorted[i], *sorted[j]), 0) << i << " before " << j;
    }
}

}  // namespace

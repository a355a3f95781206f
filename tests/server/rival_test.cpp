/*
 * Tests the rival's strategy directly, without a server. One test plays whole games and judges the
 * average total, the other gives fixed throws whose best answer is plain. Dice and planning draw
 * from separate seeded generators, so the number of draws the strategy makes does not shift the
 * dice stream.
 */
#include <gtest/gtest.h>

#include <random>

#include "server/rival_play.h"
#include "support/log_watch.h"

namespace {

using server::Cells;
using server::Dice;

// One whole game of thirteen turns played alone by the rival's strategy; its final total.
int playAlone(std::mt19937_64& dice, std::mt19937_64& planning) {
    std::uniform_int_distribution<int> face(1, 6);
    Cells own;
    for (int turn = 0; turn < 13; ++turn) {
        Dice d;
        for (int& f : d) f = face(dice);
        // left is the number of rerolls still to come, 2 and then 1, so a turn has at most three
        // throws. Holding all five dice leaves the throw as it is.
        for (int left = 2; left >= 1; --left) {
            auto holds = server::chooseHolds(d, own, left, planning);
            for (std::size_t i = 0; i < 5; ++i)
                if (!holds[i]) d[i] = face(dice);
        }
        std::string cell = server::chooseCategory(d, own);
        EXPECT_TRUE(server::isCategory(cell) && !own.contains(cell)) << cell;
        // The bonus is judged against the cells filled so far, so a five of a kind scored in an
        // earlier turn counts.
        own[cell] = {server::categoryScore(cell, d), server::repeatFiveBonus(cell, d, own)};
    }
    EXPECT_EQ(own.size(), 13u);
    return server::total(own);
}

TEST(ServerRival, PlaysADecentGame) {
    testing_support::LogWatch watch;
    std::mt19937_64 dice(11), planning(12);
    int sum = 0;
    constexpr int kGames = 30;
    // The average is an integer division: to exceed 170 the thirty games must sum to at least
    // 5130.
    for (int g = 0; g < kGames; ++g) sum += playAlone(dice, planning);
    // Random picks average well under 100; a sound greedy player makes about 200.
    EXPECT_GT(sum / kGames, 170);
}

TEST(ServerRival, KeepsWhatAThrowPromisesAndTakesWhatItGives) {
    testing_support::LogWatch watch;
    std::mt19937_64 planning(5);
    Cells empty;
    auto holds = server::chooseHolds({6, 6, 1, 6, 6}, empty, 1, planning);
    EXPECT_TRUE(holds[0] && holds[1] && holds[3] && holds[4]);
    EXPECT_FALSE(holds[2]);

    auto all = server::chooseHolds({2, 3, 4, 5, 6}, empty, 2, planning);
    EXPECT_TRUE(all[0] && all[1] && all[2] && all[3] && all[4]) << "a large straight is kept whole";
    EXPECT_EQ(server::chooseCategory({2, 3, 4, 5, 6}, empty), "large_straight");
    EXPECT_EQ(server::chooseCategory({4, 4, 4, 4, 4}, empty), "5_of_kind");

    Cells full;
    for (auto c : server::kCategories) full[std::string(c)] = {1, 0};
    // A category counts as taken because its key is present, so erasing the key is what frees it.
    full.erase("chance");
    EXPECT_EQ(server::chooseCategory({1, 1, 2, 3, 5}, full), "chance") << "the last free category";
}

}  // namespace

/*
 * Checks the scoring functions on fixed dice and cells, with no server and no randomness. It goes
 * from the score of a single throw, through the bonus for a repeated five of a kind, to the total
 * of a whole card. A cell holds two numbers, the score and then that bonus, and the total adds
 * both.
 */
#include "server/scoring.h"

#include <gtest/gtest.h>

#include "support/log_watch.h"

namespace {

using server::Cells;
using server::Dice;

struct Case {
    Dice dice;
    const char* category;
    int score;
};

TEST(ServerScoring, ThrowsScoreByTheTable) {
    testing_support::LogWatch watch;
    // The of-a-kind rows add all five dice, so 3, 3, 3, 5, 5 gives 19, while an upper cell adds
    // only its own face, 9 for the threes. Straights ignore the order of the dice and a pair
    // inside the run; 1, 2, 3, 5, 6 has no run of four and gives 0. An unknown category also
    // scores 0.
    const Case cases[] = {
        {{3, 3, 3, 5, 5}, "full_house", 25},     {{3, 3, 3, 5, 5}, "3_of_kind", 19},
        {{3, 3, 3, 5, 5}, "4_of_kind", 0},       {{3, 3, 3, 5, 5}, "upper_3s", 9},
        {{3, 3, 3, 5, 5}, "upper_5s", 10},       {{3, 3, 3, 5, 5}, "chance", 19},
        {{6, 6, 6, 6, 6}, "5_of_kind", 50},      {{6, 6, 6, 6, 6}, "full_house", 0},
        {{6, 6, 6, 6, 6}, "4_of_kind", 30},      {{6, 6, 6, 6, 6}, "large_straight", 0},
        {{1, 2, 3, 4, 6}, "small_straight", 30}, {{1, 2, 3, 4, 6}, "large_straight", 0},
        {{2, 3, 4, 4, 5}, "small_straight", 30}, {{1, 2, 3, 5, 6}, "small_straight", 0},
        {{6, 2, 5, 3, 4}, "large_straight", 40}, {{6, 2, 5, 3, 4}, "small_straight", 30},
        {{4, 4, 4, 4, 2}, "full_house", 0},      {{4, 4, 4, 4, 2}, "4_of_kind", 18},
        {{1, 1, 2, 2, 3}, "upper_2s", 4},        {{1, 1, 2, 2, 3}, "no_such_cell", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(server::categoryScore(c.category, c.dice), c.score)
            << c.category << " with " << c.dice[0] << c.dice[1] << c.dice[2] << c.dice[3]
            << c.dice[4];
}

TEST(ServerScoring, RepeatedFiveOfAKindEarnsTheBonusElsewhereOnly) {
    testing_support::LogWatch watch;
    Dice five{2, 2, 2, 2, 2};
    Cells none;
    Cells scored{{"5_of_kind", {50, 0}}};
    // The cell is filled but with a score of 0, which must not open the way to the bonus.
    Cells crossed{{"5_of_kind", {0, 0}}};
    EXPECT_EQ(server::repeatFiveBonus("upper_2s", five, none), 0);
    EXPECT_EQ(server::repeatFiveBonus("upper_2s", five, scored), 50);
    // The bonus does not depend on the cell's own score: a five of a kind is worth 0 as a full
    // house, yet the 50 is due.
    EXPECT_EQ(server::repeatFiveBonus("full_house", five, scored), 50);
    EXPECT_EQ(server::repeatFiveBonus("5_of_kind", five, scored), 0);
    EXPECT_EQ(server::repeatFiveBonus("upper_2s", five, crossed), 0);
    EXPECT_EQ(server::repeatFiveBonus("upper_2s", Dice{2, 2, 2, 2, 3}, scored), 0);
}

TEST(ServerScoring, TotalsCountBonusesAndTheUpperBonusFrom63) {
    testing_support::LogWatch watch;
    // Three of each face make 3 + 6 + 9 + 12 + 15 + 18 = 63. The 17 for the sixes puts the sum one
    // point short, to test the edge.
    Cells upper{{"upper_1s", {3, 0}},  {"upper_2s", {6, 0}},  {"upper_3s", {9, 0}},
                {"upper_4s", {12, 0}}, {"upper_5s", {15, 0}}, {"upper_6s", {17, 0}}};
    EXPECT_EQ(server::upperSum(upper), 62);
    EXPECT_EQ(server::total(upper), 62);
    upper["upper_6s"] = {18, 0};
    EXPECT_EQ(server::total(upper), 63 + 35);
    // The chance cell brings 20 + 50 = 70 to the total but lies outside the upper section, so the
    // 35 is still added once.
    upper["chance"] = {20, 50};
    EXPECT_EQ(server::total(upper), 63 + 35 + 70);
}

}  // namespace

// The scoring rule that previews each free category for the dice on the table.

#include "core/scoring.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/game_ids.h"
#include "support/log_watch.h"

namespace {

using core::GameName;
using core::QX::Utils::CalcScoreForCell;

// The fields start at -1, a value that no expectation below uses, so a result the call never
// writes shows up as a mismatch.
struct Preview {
    int score = -1;
    int bonus = -1;
};

// The check inside is non-fatal: if the scoring call refuses the dice, the test is marked failed
// but the caller still gets a Preview to compare.
Preview preview(std::string_view cell, std::vector<int> dice, bool had5OfKind = false) {
    Preview p;
    EXPECT_TRUE(CalcScoreForCell(cell, dice, had5OfKind, p.score, p.bonus));
    return p;
}

TEST(Scoring, OverAllThrowsEachCombinationPaysAsOftenAsTheDiceAllow) {
    testing_support::LogWatch log;
    const std::array<std::string_view, 6> combos = {
        GameName::THREE_OF_KIND,  GameName::FOUR_OF_KIND,   GameName::FULL_HOUSE,
        GameName::SMALL_STRAIGHT, GameName::LARGE_STRAIGHT, GameName::FIVE_OF_KIND};
    std::map<std::string_view, int> paid;
    int throws = 0;
    // Each code is read as five base-6 digits, lowest first, so 0 to 7775 covers the 6^5 ordered
    // throws once each. Code 8, for example, has the digits 2, 1, 0, 0, 0 and gives the dice 3, 2,
    // 1, 1, 1.
    for (int code = 0; code < 7776; ++code) {
        std::vector<int> dice;
        for (int d = 0, rest = code; d < 5; ++d, rest /= 6) dice.push_back(rest % 6 + 1);
        ++throws;
        for (std::string_view cell : combos) {
            int score = 0, bonus = 0;
            ASSERT_TRUE(CalcScoreForCell(cell, dice, false, score, bonus));
            // Throws that pay are counted, not points, so the totals below can be checked by
            // combinatorics without knowing what a category is worth.
            if (score > 0) ++paid[cell];
            EXPECT_EQ(bonus, 0);
        }
    }
    EXPECT_EQ(throws, 7776);
    // At least three alike: 1500 throws with exactly three (full houses included), 150 with
    // exactly four and 6 with five.
    EXPECT_EQ(paid[GameName::THREE_OF_KIND], 1656);
    EXPECT_EQ(paid[GameName::FOUR_OF_KIND], 156);
    // 6 faces for the triple, 5 for the pair and 10 ways to place them; five equal dice do not
    // count.
    EXPECT_EQ(paid[GameName::FULL_HOUSE], 300);
    // This includes the 240 large straights, since five in a row also contain four in a row.
    EXPECT_EQ(paid[GameName::SMALL_STRAIGHT], 1200);
    EXPECT_EQ(paid[GameName::LARGE_STRAIGHT], 240);
    EXPECT_EQ(paid[GameName::FIVE_OF_KIND], 6);
}

TEST(Scoring, ScoresByCategory) {
    testing_support::LogWatch log;
    struct Case {
        std::vector<int> dice;
        std::string_view cell;
        int score;
    };
    // The upper categories add up the matching dice only (3, 3, 3 gives 9 in THREES), while the
    // of-a-kind categories and CHANCE add up all five (3+3+3+5+5 = 19). The last row shows that a
    // cell name without a matching face still succeeds, with a score of 0.
    const Case cases[] = {
        {{3, 3, 3, 5, 5}, GameName::FULL_HOUSE, 25},
        {{3, 3, 3, 5, 5}, GameName::THREE_OF_KIND, 19},
        {{3, 3, 3, 5, 5}, GameName::FOUR_OF_KIND, 0},
        {{3, 3, 3, 5, 5}, GameName::THREES, 9},
        {{3, 3, 3, 5, 5}, GameName::FIVES, 10},
        {{3, 3, 3, 5, 5}, GameName::ONES, 0},
        {{3, 3, 3, 5, 5}, GameName::CHANCE, 19},
        {{4, 4, 4, 4, 2}, GameName::FULL_HOUSE, 0},
        {{4, 4, 4, 4, 2}, GameName::FOUR_OF_KIND, 18},
        {{4, 4, 4, 4, 2}, GameName::THREE_OF_KIND, 18},
        {{1, 2, 3, 4, 6}, GameName::SMALL_STRAIGHT, 30},
        {{1, 2, 3, 4, 6}, GameName::LARGE_STRAIGHT, 0},
        {{2, 3, 4, 4, 5}, GameName::SMALL_STRAIGHT, 30},  // a repeat inside the run
        {{1, 2, 3, 5, 6}, GameName::SMALL_STRAIGHT, 0},   // runs of 3 and 2
        {{6, 2, 5, 3, 4}, GameName::LARGE_STRAIGHT, 40},
        {{6, 2, 5, 3, 4}, GameName::SMALL_STRAIGHT, 30},
        {{6, 6, 6, 6, 6}, GameName::FIVE_OF_KIND, 50},
        {{6, 6, 6, 6, 6}, GameName::FULL_HOUSE, 0},  // no joker rule
        {{6, 6, 6, 6, 6}, GameName::SMALL_STRAIGHT, 0},
        {{6, 6, 6, 6, 6}, GameName::FOUR_OF_KIND, 30},
        {{6, 6, 6, 6, 6}, GameName::SIXES, 30},
        {{6, 6, 6, 6, 6}, "upper_7s", 0},
    };
    for (const Case& c : cases) {
        Preview p = preview(c.cell, c.dice);
        EXPECT_EQ(p.score, c.score) << c.cell << " of " << ::testing::PrintToString(c.dice);
        EXPECT_EQ(p.bonus, 0) << c.cell;
    }
}

// The bonus needs three things at once: an earlier five of a kind (the `true` argument), five
// equal dice now, and a cell other than FIVE_OF_KIND. It does not depend on the cell's own score,
// so even an unknown cell name gets it.
TEST(Scoring, AnotherFiveOfAKindEarnsTheBonusOutsideItsOwnCategory) {
    testing_support::LogWatch log;
    const std::vector<int> vantor = {6, 6, 6, 6, 6};
    Preview own = preview(GameName::FIVE_OF_KIND, vantor, true);
    EXPECT_EQ(own.score, 50);
    EXPECT_EQ(own.bonus, 0);
    Preview fullHouse = preview(GameName::FULL_HOUSE, vantor, true);
    EXPECT_EQ(fullHouse.score, 0);
    EXPECT_EQ(fullHouse.bonus, 50);
    Preview twos = preview(GameName::TWOS, vantor, true);
    EXPECT_EQ(twos.score, 0);
    EXPECT_EQ(twos.bonus, 50);
    Preview unknown = preview("no_such_cell", vantor, true);
    EXPECT_EQ(unknown.score, 0);
    EXPECT_EQ(unknown.bonus, 50);
    // The flag alone is not enough: with one die different the bonus stays 0.
    EXPECT_EQ(preview(GameName::CHANCE, {6, 6, 6, 6, 5}, true).bonus, 0) << "not a five of a kind";
}

TEST(Scoring, DiceThatAreNotFiveFacesGiveNoResult) {
    testing_support::LogWatch log;
    // No dice, too few, too many, and a face just below and just above the range 1 to 6.
    const std::vector<int> bad[] = {
        {}, {6, 6, 6, 6}, {1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4}, {1, 2, 3, 4, 7}};
    for (const auto& dice : bad) {
        // Starting at 7 proves that a refused call resets both outputs to 0 and does not merely
        // leave them alone.
        int score = 7, bonus = 7;
        EXPECT_FALSE(CalcScoreForCell(GameName::CHANCE, dice, true, score, bonus))
            << ::testing::PrintToString(dice);
        EXPECT_EQ(score, 0);
        EXPECT_EQ(bonus, 0);
    }
}

}  // namespace

/*
 * Scores five dice for one category from two views of them: how often each face occurs, and the
 * sorted values. The counts decide the upper categories, the kinds and the full house, and the
 * longest run decides the straights. The bonus is worked out last and does not depend on the
 * score.
 */
#include "core/scoring.h"

#include <algorithm>
#include <array>

#include "core/game_ids.h"

namespace core::QX::Utils {

bool CalcScoreForCell(std::string_view cellName, std::span<const int> dice, bool had5OfKind,
                      int& score, int& bonus) {
    score = 0;
    bonus = 0;
    if (dice.size() != 5) return false;
    std::array<int, 5> sorted;
    std::array<int, 6> counts{};
    int sum = 0;
    for (std::size_t i = 0; i < 5; ++i) {
        int face = dice[i];
        // Checked before the face is used as an index into counts.
        if (face < 1 || face > 6) return false;
        sorted[i] = face;
        ++counts[face - 1];
        sum += face;
    }
    std::sort(sorted.begin(), sorted.end());

    auto any = [&](auto test) { return std::any_of(counts.begin(), counts.end(), test); };
    // Exactly two, unlike the tests below, so five equal dice hold a three but no pair and give 0
    // as a full house.
    const bool pair = any([](int c) { return c == 2; });
    const bool three = any([](int c) { return c >= 3; });
    const bool four = any([](int c) { return c >= 4; });
    const bool five = any([](int c) { return c == 5; });

    // The longest run of consecutive values; a repeated value neither extends nor breaks it.
    int run = 1;
    int longest = 1;
    // Sorted 1 2 2 3 4 counts up to 4, a small straight; 1 2 3 5 6 stores 3 at the gap and
    // restarts, so it gives none.
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        if (sorted[i] == sorted[i - 1] + 1) {
            ++run;
        } else if (sorted[i] != sorted[i - 1]) {
            longest = std::max(longest, run);
            run = 1;
        }
    }
    // A run is stored only at a gap, so the one that reaches the last die is added here.
    longest = std::max(longest, run);

    // The first six entries of kCategories stand in face order: three fours give 3 * 4 = 12.
    for (int face = 1; face <= 6; ++face)
        if (cellName == GameName::kCategories[face - 1]) score = counts[face - 1] * face;
    if (cellName == GameName::THREE_OF_KIND) score = three ? sum : 0;
    if (cellName == GameName::FOUR_OF_KIND) score = four ? sum : 0;
    if (cellName == GameName::FULL_HOUSE)
        score = three && pair ? 25 : 0;  // with five dice: exactly 3 and 2
    if (cellName == GameName::SMALL_STRAIGHT) score = longest >= 4 ? 30 : 0;
    if (cellName == GameName::LARGE_STRAIGHT) score = longest == 5 ? 40 : 0;
    if (cellName == GameName::FIVE_OF_KIND) score = five ? 50 : 0;
    if (cellName == GameName::CHANCE) score = sum;

    // Five fours placed in "large_straight" score 0 and still earn the 50.
    if (cellName != GameName::FIVE_OF_KIND && five && had5OfKind) bonus = 50;
    return true;
}

}  // namespace core::QX::Utils

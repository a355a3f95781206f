/*
 * Scores a throw of five dice and adds up a player's board, without keeping any state. allScores
 * works out the whole row from a count of the faces, in the order of kCategories; categoryScore
 * looks up a position and picks from that row. The two orders must therefore change together. The
 * totals build on each other: upperSum decides upperBonus, which total adds to the cells.
 */
#include "server/scoring.h"

#include <algorithm>
#include <numeric>

namespace server {
namespace {

// Indexed by face, so entry 0 stays unused. Values outside 1 to 6 are skipped, which also keeps
// the index within the array.
std::array<int, 7> counts(const Dice& dice) {
    std::array<int, 7> n{};
    for (int d : dice)
        if (d >= 1 && d <= 6) ++n[static_cast<std::size_t>(d)];
    return n;
}

// Whether the faces lo .. lo+len-1 all show.
bool run(const std::array<int, 7>& n, int lo, int len) {
    for (int f = lo; f < lo + len; ++f)
        if (n[static_cast<std::size_t>(f)] == 0) return false;
    return true;
}

}  // namespace

int categoryIndex(std::string_view id) {
    auto it = std::find(kCategories.begin(), kCategories.end(), id);
    return it == kCategories.end() ? -1 : static_cast<int>(it - kCategories.begin());
}

bool isCategory(std::string_view id) {
    return categoryIndex(id) >= 0;
}

bool isFiveOfKind(const Dice& dice) {
    // Five dice at 0 are equal too, so the first one must show a real face.
    return dice[0] >= 1 &&
           std::all_of(dice.begin(), dice.end(), [&](int d) { return d == dice[0]; });
}

std::array<int, 13> allScores(const Dice& dice) {
    auto n = counts(dice);
    int sum = std::accumulate(dice.begin(), dice.end(), 0);
    int most = *std::max_element(n.begin() + 1, n.end());
    // Three and two mean exactly that many, which is why five equal dice make no full house. A
    // throw of 3 3 3 5 5 scores 9 in the threes, 10 in the fives, 19 as 3_of_kind and 25 as
    // full_house.
    bool three = std::count(n.begin() + 1, n.end(), 3) == 1;
    bool two = std::count(n.begin() + 1, n.end(), 2) == 1;
    std::array<int, 13> s{};
    for (int face = 1; face <= 6; ++face)
        s[static_cast<std::size_t>(face - 1)] = face * n[static_cast<std::size_t>(face)];
    s[6] = most >= 3 ? sum : 0;                                    // 3_of_kind
    s[7] = most >= 4 ? sum : 0;                                    // 4_of_kind
    s[8] = three && two ? 25 : 0;                                  // full_house
    s[9] = run(n, 1, 4) || run(n, 2, 4) || run(n, 3, 4) ? 30 : 0;  // small_straight
    s[10] = run(n, 1, 5) || run(n, 2, 5) ? 40 : 0;                 // large_straight
    s[11] = most == 5 ? 50 : 0;                                    // 5_of_kind
    s[12] = sum;                                                   // chance
    return s;
}

int categoryScore(std::string_view category, const Dice& dice) {
    int i = categoryIndex(category);
    return i < 0 ? 0 : allScores(dice)[static_cast<std::size_t>(i)];
}

int repeatFiveBonus(std::string_view category, const Dice& dice, const Cells& before) {
    if (category == "5_of_kind" || !isFiveOfKind(dice)) return 0;
    auto it = before.find("5_of_kind");
    return it != before.end() && it->second.score > 0 ? kRepeatFiveBonus : 0;
}

// Only scores count towards the threshold, not the cells' bonuses. Three dice of each face make 3
// * (1+2+3+4+5+6) = 63, which just reaches it.
int upperSum(const Cells& cells) {
    int sum = 0;
    for (std::size_t i = 0; i < 6; ++i)
        if (auto it = cells.find(kCategories[i]); it != cells.end()) sum += it->second.score;
    return sum;
}

int upperBonus(const Cells& cells) {
    return upperSum(cells) >= kUpperThreshold ? kUpperBonus : 0;
}

int total(const Cells& cells) {
    int sum = upperBonus(cells);
    for (const auto& [id, cell] : cells) sum += cell.score + cell.bonus;
    return sum;
}

}  // namespace server

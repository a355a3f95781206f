#pragma once
// The rules of the score table, as the server applies them: what a throw scores in each of the
// thirteen categories, the extra bonus of a repeated five of a kind, the upper bonus and the
// totals. The client keeps a rule of its own for previews; the two check each other.

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace server {

using Dice = std::array<int, 5>;  // faces 1 to 6, die 1 first

// The category ids in board order: the six upper ones, then the seven lower ones.
inline constexpr std::array<std::string_view, 13> kCategories{
    "upper_1s",       "upper_2s",  "upper_3s",  "upper_4s",   "upper_5s",
    "upper_6s",       "3_of_kind", "4_of_kind", "full_house", "small_straight",
    "large_straight", "5_of_kind", "chance"};

inline constexpr int kUpperThreshold = 63;
inline constexpr int kUpperBonus = 35;
inline constexpr int kRepeatFiveBonus = 50;

struct Cell {
    int score = 0;
    int bonus = 0;
};
// One player's filled categories.
using Cells = std::map<std::string, Cell, std::less<>>;

bool isCategory(std::string_view id);
bool isFiveOfKind(const Dice& dice);
// The score of the throw in the category (0 for an unknown id). Five of a kind is no full house
// and no straight.
int categoryScore(std::string_view category, const Dice& dice);
// The score of the throw in every category, in board order.
std::array<int, 13> allScores(const Dice& dice);
// The board position of a category id, or -1.
int categoryIndex(std::string_view id);
// 50 when the throw is five of a kind, the player's "5_of_kind" already holds a score above 0 and
// the category is another one; else 0.
int repeatFiveBonus(std::string_view category, const Dice& dice, const Cells& before);
int upperSum(const Cells& cells);
// 35 once the upper categories add up to 63 or more.
int upperBonus(const Cells& cells);
// Every score and bonus, with the upper bonus.
int total(const Cells& cells);

}  // namespace server

#pragma once
// How a server-side rival plays a turn: a greedy player that weighs each free category against
// what it usually yields, and before each roll keeps the dice whose sampled outcomes weigh most.

#include <array>
#include <random>
#include <string>

#include "server/scoring.h"

namespace server {

using Holds = std::array<bool, 5>;  // true: the die is kept

// The dice to keep before the next roll, `rollsLeft` (1 or 2) rolls remaining. All kept means
// the rival stops rolling.
Holds chooseHolds(const Dice& dice, const Cells& own, int rollsLeft, std::mt19937_64& planning);
// The free category to write the throw into. `own` must have one free.
std::string chooseCategory(const Dice& dice, const Cells& own);

}  // namespace server

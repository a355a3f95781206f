#pragma once
// Records of the chips and single game modes: a chips bet with the level it needs, and a single
// game's goal score with its chips multiplier. Plain values.

namespace core {

struct BetInfo {
    int bet = 0;
    int level = 0;  // the minimum level for this bet
};

struct GoalInfo {
    int score = 0;      // the goal score
    float prize = 0.f;  // the chips multiplier
};

}  // namespace core

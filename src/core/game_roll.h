#pragma once
// Roll: the current throw of a match, as the server last reported it: the rolls used in the
// turn and the five face values in die order. It belongs to its Game; Reset empties it when the
// turn passes. A failed read leaves the roll as it was.

#include <string>
#include <vector>

#include "engine/json.h"

namespace core {

class Roll {
public:
    // Fills the roll from the game record's "roll" node: "try" (kept at 0 when "null") and
    // "dice", each element read strictly as a decimal integer ("null" or absent: no dice).
    // False, with the reason in *error, when a die is not integer text.
    bool Parse(const engine::Json& node, std::string* error = nullptr);
    // Fills the roll from the top level of the "roll" answer: "tries" and the "dice" array
    // (an element that is not integer text reads as 0). An answer whose "dice" is not an array
    // is logged as an error and returns false.
    bool UpdateFromRoll(const engine::Json& answer);
    // No dice, no tries.
    void Reset();

    // At least five dice, all showing the first one's face.
    bool isVantor() const;
    // At least five dice that, sorted, rise by exactly one each.
    bool isLargeStraight() const;

    int tries = 0;          // rolls used in the current turn
    std::vector<int> dice;  // face values 1 to 6, die 1 first; empty before the first roll
};

}  // namespace core

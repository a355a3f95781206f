/*
 * Reads a throw from two differently shaped server nodes and tests it for two combinations. Parse
 * is strict and takes the count from "try"; UpdateFromRoll is lenient about faces and takes it
 * from "tries". Both check before they write, so a false return leaves the roll unchanged.
 */
#include "core/game_roll.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

#include "engine/log.h"

namespace core {

bool Roll::Parse(const engine::Json& node, std::string* error) {
    int newTries = tries;
    engine::Json tryNode = node["try"];
    if (tryNode.asText() != "null") newTries = tryNode.asInt();

    std::vector<int> newDice;
    engine::Json diceNode = node["dice"];
    if (diceNode.asText() != "null") {
        for (const engine::Json& die : diceNode.items()) {
            std::optional<std::int64_t> face = die.toInt64();
            // The face is read as 64 bits and range-checked, so the cast to int below cannot
            // change its value.
            if (!face || *face < INT_MIN || *face > INT_MAX) {
                if (error != nullptr)
                    *error = fmt::format("a die is not an integer: {}", die.asText());
                return false;
            }
            newDice.push_back(static_cast<int>(*face));
        }
    }
    // Reached only once each die has been read; an early return above must not leave new tries
    // beside old dice.
    tries = newTries;
    dice = std::move(newDice);
    return true;
}

bool Roll::UpdateFromRoll(const engine::Json& answer) {
    engine::Json diceNode = answer["dice"];
    if (!diceNode.isArray()) {
        engine::logError("Roll.UpdateFromRoll: \"dice\" is not an array, dice = {}",
                         diceNode.asText());
        return false;
    }
    tries = answer.getInt("tries");
    dice.clear();
    for (const engine::Json& die : diceNode.items()) dice.push_back(die.asInt());
    return true;
}

void Roll::Reset() {
    dice = {};
    tries = 0;
}

bool Roll::isVantor() const {
    if (dice.size() < 5) return false;
    return std::all_of(dice.begin(), dice.end(), [&](int face) { return face == dice.front(); });
}

bool Roll::isLargeStraight() const {
    if (dice.size() < 5) return false;
    std::vector<int> sorted = dice;
    std::sort(sorted.begin(), sorted.end());
    // Dice 2, 5, 3, 6, 4 sort to 2 to 6 and pass; 1, 2, 3, 4, 6 fails at 6, and a repeated face
    // fails too.
    for (std::size_t i = 1; i < sorted.size(); ++i)
        if (sorted[i] != sorted[i - 1] + 1) return false;
    return true;
}

}  // namespace core

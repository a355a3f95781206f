#pragma once
// Text ids of the match. GameName's first thirteen constants are the category ids: the keys of
// the score maps, the server's cell names, the names of the score table's rows and the stems of
// their localisation keys alike; kCategories lists them in board order (the six upper ones
// first). The rest name the match screen's objects. PowerUp holds the power-up ids, which are
// also the keys of the profile's inventory and of the game record's power-up lists.

#include <array>
#include <string_view>

namespace core {

struct GameName {
    static constexpr const char* ONES = "upper_1s";
    static constexpr const char* TWOS = "upper_2s";
    static constexpr const char* THREES = "upper_3s";
    static constexpr const char* FOURS = "upper_4s";
    static constexpr const char* FIVES = "upper_5s";
    static constexpr const char* SIXES = "upper_6s";
    static constexpr const char* THREE_OF_KIND = "3_of_kind";
    static constexpr const char* FOUR_OF_KIND = "4_of_kind";
    static constexpr const char* FULL_HOUSE = "full_house";
    static constexpr const char* SMALL_STRAIGHT = "small_straight";
    static constexpr const char* LARGE_STRAIGHT = "large_straight";
    static constexpr const char* FIVE_OF_KIND = "5_of_kind";
    static constexpr const char* CHANCE = "chance";

    static constexpr std::array<std::string_view, 13> kCategories = {
        ONES,           TWOS,          THREES,       FOURS,      FIVES,
        SIXES,          THREE_OF_KIND, FOUR_OF_KIND, FULL_HOUSE, SMALL_STRAIGHT,
        LARGE_STRAIGHT, FIVE_OF_KIND,  CHANCE};

    static constexpr const char* UPPER_SUBTOTAL = "upper_subtotal";  // the board prefixes "1_"/"2_"
    static constexpr const char* BONUS = "bonus";                    // the upper bonus
    static constexpr const char* LOWER_TOTAL = "lower_total";

    static constexpr const char* PLAYER_SCORE = "Players Section/Player Score";
    static constexpr const char* RIVAL_SCORE = "Players Section/Rival Score";
    static constexpr const char* POWERUP1 = "Powerup 1";
    static constexpr const char* POWERUP2 = "Powerup 2";
    static constexpr const char* POWERUP3 = "Powerup 3";
    static constexpr const char* DIE1 = "Die 1";
    static constexpr const char* DIE2 = "Die 2";
    static constexpr const char* DIE3 = "Die 3";
    static constexpr const char* DIE4 = "Die 4";
    static constexpr const char* DIE5 = "Die 5";
    static constexpr const char* PLAY_BUTTON = "Play Button";
    static constexpr const char* ROLL_BUTTON = "Roll Button";
    static constexpr const char* MOVES_PROGRESS = "Moves Progress";
    static constexpr const char* PLAYER_NAME = "Player Name";
    static constexpr const char* RIVAL_NAME = "Rival Name";
    static constexpr const char* PLAYER_LVL = "Player Level";
    static constexpr const char* RIVAL_LVL = "Rival Level";
    static constexpr const char* PLAYER_EXP = "Player Exp";
    static constexpr const char* BONUS_ROLL_HIGHLIGHT = "Bonus Highlight";
    static constexpr const char* GAMES_LIST = "Canvas/Games List";
};

struct PowerUp {
    static constexpr const char* BONUS_ROLL = "bonus_roll";  // the player's main power-up currency
    static constexpr const char* CELL_X2 = "cell_x2";
    static constexpr const char* UNDO_POWERUP = "undo_powerup";
    static constexpr const char* RANDOM_3S = "random_3s";
};

}  // namespace core

#pragma once
// Screenshots: canned data for staging the store screenshots. A player with a name, level and
// experience line, three rivals, four friends, one game record and one games list, the records
// in the JSON shapes of the game server's answers ("loadGame"'s "game", "getGameList"'s
// "games"), so that a screenshot build can feed them where the server's answers go. Names are
// Russian when the interface language is "ru" and English otherwise; every picture is one of the
// game server's own avatars under Config's server base address.
//
// Nothing in the client calls it. Every call builds fresh texts and records; it keeps no state.
// Main thread only (it reads the run's Localization, Profile and clock).

#include <string>
#include <vector>

#include "core/game_people.h"

namespace core {

class Screenshots {
public:
    Screenshots() = delete;

    // The player's full name in capitals, and its two parts.
    static std::string getProfileName();
    static std::string getProfileFirstName();
    static std::string getProfileLastName();
    // The first rival's first name in capitals; the second and third rivals' first names.
    static std::string getRivalFirstName();
    static std::string getRivalFirstName_2();
    static std::string getRivalFirstName_3();

    static std::string getProfileAvatarUrl();
    static std::string getRivalAvatarUrl();
    static std::string getRivalAvatarUrl_2();
    static std::string getRivalAvatarUrl_3();

    // "7 LEVEL", "9 LEVEL" and "118540 / 123000 XP", with the localised, upper-cased words.
    static std::string getProfileLevel();
    static std::string getRivalLevel();
    static std::string getProfileExp();

    // Four friends, ids 1 to 4; the last has no chips and no level.
    static std::vector<Friend> getFriends();

    // A running game against the first rival, the player to move.
    static std::string GetGameJsonString();
    // Five games-list entries: three classic games against the three rivals and two running
    // tournament games that end 5 hours and 30 minutes from now.
    static std::string GetGameListJsonString();
};

}  // namespace core

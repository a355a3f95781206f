// The friend list's order and the names of its rows.

#include <gtest/gtest.h>

#include <string>

#include "core/game_people.h"
#include "lobby/new_game_standard_panel.h"

namespace {

using lobby::NewGameStandardPanel;

// Checks two static functions without building a panel: CompareFriends by the sign of its result
// and FriendName by its text. This helper fills the fields that the comparison cases vary; the
// first name defaults to "A", so it stays equal unless a case sets it.
core::Friend make(int id, std::int64_t chips, int level, int order, std::string last,
                  std::string first = "A") {
    core::Friend f;
    f.id = id;
    f.chips = chips;
    f.level = level;
    f.order = order;
    f.lastName = std::move(last);
    f.firstName = std::move(first);
    return f;
}

TEST(FriendsOrder, TheFirstDifferenceDecides) {
    struct Case {
        const char* what;
        core::Friend first;
        core::Friend second;
    };
    // In the first five pairs a later field favours the second friend, so testing the fields in
    // another order fails. For "adams" and "Brown" raw codes would put B (66) before a (97);
    // upper-cased, A (65) comes first.
    const Case cases[] = {
        {"a player before one who does not play, whatever the chips", make(7, 100, 1, 5, "Z"),
         make(0, 9000, 9, 0, "A")},
        {"a negative id does not play", make(3, 0, 1, 0, "Z"), make(-1, 50, 1, 0, "A")},
        {"more chips first", make(1, 500, 1, 9, "Z"), make(2, 400, 9, 0, "A")},
        {"then the higher level", make(1, 500, 6, 9, "Z"), make(2, 500, 5, 0, "A")},
        {"then the lower order", make(1, 500, 6, 2, "Z"), make(2, 500, 6, 3, "A")},
        {"then the last name upper-cased", make(1, 0, 0, 0, "adams"), make(2, 0, 0, 0, "Brown")},
        {"by character code: Z before a", make(1, 0, 0, 0, "Z"), make(2, 0, 0, 0, "\xc3\xa4")},
        {"then the first name", make(1, 0, 0, 0, "Lee", "ann"), make(2, 0, 0, 0, "LEE", "Bob")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_LT(NewGameStandardPanel::CompareFriends(c.first, c.second), 0);
        // Swapping the pair must flip the sign, as a sort needs.
        EXPECT_GT(NewGameStandardPanel::CompareFriends(c.second, c.first), 0);
    }
    // The ids 1 and 2 differ and the result is still 0: among players the id decides nothing.
    EXPECT_EQ(NewGameStandardPanel::CompareFriends(make(1, 0, 0, 0, "lee", "ann"),
                                                   make(2, 0, 0, 0, "LEE", "ANN")),
              0);
}

TEST(FriendsOrder, LongNamesAreCutTo18CharactersAndDots) {
    struct Case {
        const char* first;
        const char* last;
        const char* shown;
    };
    // The space counts too: 9 + 1 + 8 = 18. A name of 19 stays whole, and from 20 on the first 18
    // are kept.
    const Case cases[] = {
        {"Anna", "Lee", "ANNA LEE"},
        {"Alexandra", "Petrovna", "ALEXANDRA PETROVNA"},            // 18
        {"Alexandra", "Petrovnaa", "ALEXANDRA PETROVNAA"},          // 19: whole
        {"Alexandra", "Petrovnaaa", "ALEXANDRA PETROVNA..."},       // 20: cut
        {"Александра", "Константиновна", "АЛЕКСАНДРА КОНСТАН..."},  // counted in letters
    };
    for (const Case& c : cases) {
        core::Friend f;
        f.firstName = c.first;
        f.lastName = c.last;
        EXPECT_EQ(NewGameStandardPanel::FriendName(f), c.shown) << c.first << " " << c.last;
    }
}

}  // namespace

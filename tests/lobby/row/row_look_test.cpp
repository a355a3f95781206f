// What a games-list row says for each kind of row: name, status and its colour, the call to
// action of start-new rows and the picture; and the tournament countdown.

#include <gtest/gtest.h>

#include <chrono>

#include "core/localization.h"
#include "core/utils_clock.h"
#include "core/utils_format.h"
#include "lobby/game_item_look.h"
#include "row_fixture.h"

namespace {

using core::GameData;
using lobby::GameItemColors;
using lobby::ItemPicture;
using Colour = engine::Color GameItemColors::*;

constexpr int STD = GameData::GAME_TYPE_STANDARD;
constexpr int TRN = GameData::GAME_TYPE_TORUNAMENT;
constexpr int CHP = GameData::GAME_TYPE_CHIPS;
constexpr int SGL = GameData::GAME_TYPE_SINGLE;
constexpr int NEW = GameData::STATE_START_NEW_SUGGESTION;

// One row's data and the look expected for it. The colour is a pointer to a member of
// GameItemColors, so the table names which colour is meant and the edition's set supplies its
// value.
struct Case {
    int type;
    int state;
    bool yourMove;
    int result;
    const char* status;  // key of the status text; nullptr: none is shown
    Colour colour;       // nullptr: the colour stays
    ItemPicture picture;
};

TEST(GameItemLook, StatusTextAndColourFollowTypeStateAndResult) {
    // Not used by name, but it must live through the test: it loads the texts that Loc::str reads.
    // The fixture gives the status keys different English words, so a mixed-up key shows.
    row_test::RowRun run;
    const GameItemColors c = GameItemColors::forEdition(core::ReskinVersion::Blue);
    // State 1 is told apart by whose move it is. State 2 is told apart by the result: 1 won, 0
    // lost, 2 draw, and -1, no result, reads as an error. Single games know no draw, so result 2
    // is an error there too, but without a colour of its own. Chips rows ask to keep the picture
    // they have, and single games have their own in each state listed.
    const Case cases[] = {
        {STD, 0, false, -1, "gameList_matching", &GameItemColors::blueColor, ItemPicture::Rival},
        {STD, 1, true, -1, "gameList_yourMove", &GameItemColors::blueColor, ItemPicture::Rival},
        {CHP, 1, false, -1, "gameList_theirMove", &GameItemColors::whiteColor, ItemPicture::Keep},
        {STD, 2, false, 1, "gameList_won", &GameItemColors::greenColor, ItemPicture::Rival},
        {CHP, 2, false, 0, "gameList_lost", &GameItemColors::redColor, ItemPicture::Keep},
        {STD, 2, false, 2, "gameList_draw", &GameItemColors::darkGreenColor, ItemPicture::Rival},
        {STD, 2, false, -1, "gameList_someError", &GameItemColors::redColor, ItemPicture::Rival},
        {STD, 3, false, -1, "gameList_invitation", &GameItemColors::whiteColor, ItemPicture::Rival},
        {STD, 4, false, -1, "gameList_rejected", &GameItemColors::redColor, ItemPicture::Rival},
        {STD, 5, false, -1, "gameList_someError", &GameItemColors::redColor, ItemPicture::Rival},
        {STD, 106, false, -1, "gameList_inviteSuggest", &GameItemColors::yellowColor,
         ItemPicture::Rival},
        {SGL, 1, true, -1, "gameList_yourMove", &GameItemColors::blueColor, ItemPicture::Single},
        {SGL, 2, false, 0, "gameList_lost", &GameItemColors::redColor, ItemPicture::Single},
        {SGL, 2, false, 1, "gameList_won", &GameItemColors::greenColor, ItemPicture::Single},
        {SGL, 2, false, 2, "gameList_someError", nullptr, ItemPicture::Single},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "type " << k.type << " state " << k.state << " result " << k.result);
        GameData r = row_test::row(k.type, k.state);
        r.isYourMove = k.yourMove;
        r.result = k.result;
        // The first flag stands for a row in a lobby and the second for a tablet; this table
        // covers the strip on a phone.
        const auto look = lobby::describeGameItem(r, false, false, c);
        EXPECT_TRUE(look.showName);
        EXPECT_FALSE(look.showStart);
        ASSERT_TRUE(look.status.has_value());
        EXPECT_EQ(*look.status, core::Loc::str(k.status));
        // Checks both ways: a case without a colour must leave the optional empty, so that the
        // row's present colour stays, and not fill it with a default.
        EXPECT_EQ(look.statusColor.has_value(), k.colour != nullptr);
        if (k.colour != nullptr && look.statusColor) {
            EXPECT_EQ(*look.statusColor, c.*k.colour);
        }
        EXPECT_EQ(look.picture, k.picture);
    }
}

TEST(GameItemLook, StartNewRowsCallToActionByModeInTheStripAndRandomOpponentInLobbies) {
    row_test::RowRun run;
    const GameItemColors c = GameItemColors::forEdition(core::ReskinVersion::Blue);
    const struct {
        int type;
        const char* strip;
        ItemPicture picture;
    } cases[] = {{STD, "gameList_startNewGame", ItemPicture::StartStandard},
                 {CHP, "gameList_startChips", ItemPicture::StartChips},
                 {TRN, "gameList_startTournament", ItemPicture::StartTournament},
                 {SGL, "gameList_startSingle", ItemPicture::StartSingle}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.strip);
        const GameData r = GameData::CreateStartNewGame(-1, k.type);
        // In the strip the mode decides both the text and the picture, and the name gives way to
        // the call to action.
        const auto strip = lobby::describeGameItem(r, false, false, c);
        EXPECT_FALSE(strip.showName);
        EXPECT_TRUE(strip.showStart);
        EXPECT_EQ(strip.startText, core::Loc::str(k.strip));
        EXPECT_EQ(strip.picture, k.picture);
        // In a lobby the mode no longer matters: the four types share one text and one picture.
        const auto lobbyLook = lobby::describeGameItem(r, true, true, c);
        EXPECT_EQ(lobbyLook.startText, core::Loc::str("gameList_randomOpponent"));
        EXPECT_EQ(lobbyLook.picture, ItemPicture::RandomOpponent);
    }
}

TEST(GameItemLook, NamesAreUpperCasedTransliteratedAndCutOnTablets) {
    row_test::RowRun run;
    const GameItemColors c = GameItemColors::forEdition(core::ReskinVersion::Blue);
    GameData r = row_test::row(STD, 1);
    r.playerName = "Олег";
    // The Cyrillic name is first put into Latin letters and then into capitals, so the row shows
    // "OLEG".
    EXPECT_EQ(*lobby::describeGameItem(r, false, false, c).name, "OLEG");
    const GameData single = row_test::row(SGL, 1);
    const std::string title = core::Loc::str("newGame_freeGameTitle", true);
    // A single game has no rival to name, so its title stands in for the name "Marta" that the row
    // carries.
    EXPECT_EQ(*lobby::describeGameItem(single, false, false, c).name, title);
    // On a tablet the title is cut at its first space, so "FREE GAME" would become "FREE". For a
    // title of one word find() gives npos and substr() returns it whole, so the check holds for
    // either kind of text.
    EXPECT_EQ(*lobby::describeGameItem(single, false, true, c).name,
              title.substr(0, title.find(' ')));
    const GameData other = row_test::row(7, 1);  // a type this build does not know
    const auto look = lobby::describeGameItem(other, false, false, c);
    // Both stay empty optionals rather than empty strings: the look has no text to offer for such
    // a row, which is not the same as asking for a blank one.
    EXPECT_FALSE(look.name.has_value());
    EXPECT_FALSE(look.status.has_value());
}

TEST(GameItemLook, TournamentCountdownDropsDaysAndEndsAsFinished) {
    row_test::RowRun run;
    using namespace std::chrono;
    const auto now = core::QX::Utils::LocalNow();
    // The expected text is built with the same localized pattern as the real one, so the test
    // checks the hours, minutes and seconds and not how a language writes them.
    const auto hms = [](int h, int m, int s) {
        return core::QX::Utils::FormatPattern(
            core::Loc::str("time_hms"), {std::to_string(h), std::to_string(m), std::to_string(s)});
    };
    // 25 hours are one day and one hour. The day is dropped, not turned into hours, so 1:00:00 is
    // left.
    EXPECT_EQ(lobby::tournamentTimeText(now + hours(25)), hms(1, 0, 0));
    // 61 minutes are 1 hour and 1 minute, and 5900 ms are cut to 5 seconds, not rounded up to 6.
    EXPECT_EQ(lobby::tournamentTimeText(now + minutes(61) + milliseconds(5900)), hms(1, 1, 5));
    // 400 ms are cut to no whole second, and that already reads as finished instead of a row of
    // zeros.
    EXPECT_EQ(lobby::tournamentTimeText(now + milliseconds(400)), core::Loc::str("finished"));
    EXPECT_EQ(lobby::tournamentTimeText(now - seconds(3)), core::Loc::str("finished"));
    // A default time point lies far in the past, so a row whose end time was never set reads as
    // finished too.
    EXPECT_EQ(lobby::tournamentTimeText({}), core::Loc::str("finished"));
}

}  // namespace

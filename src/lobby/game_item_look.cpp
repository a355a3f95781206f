/*
 * Turns a game row into a description of what to show, without touching any node. describeGameItem
 * first sorts out rows of unknown type, then start-new suggestions, then splits by game type, and
 * versus covers the rows played against a rival. Fields of the result that are left unset tell the
 * drawing code to keep what is on screen. The colours come from a GameItemColors set chosen by
 * edition, and the countdown text has its own function so that a timer can refresh it alone.
 */
#include "lobby/game_item_look.h"

#include <chrono>
#include <cstdint>

#include "core/game_data.h"
#include "core/localization.h"
#include "core/platform.h"
#include "core/utils_clock.h"
#include "core/utils_format.h"
#include "core/utils_text.h"

namespace lobby {

namespace {

using core::GameData;

// Scales 0..255 channels to 0..1 with full opacity: 51 becomes 0.2.
engine::Color rgba(int r, int g, int b) {
    return {r / 255.f, g / 255.f, b / 255.f, 1.f};
}

// The text up to the first blank.
std::string firstWord(const std::string& text) {
    // Without a blank, find gives npos and substr returns the whole text. "Free game" gives
    // "Free"; a text that starts with a blank gives an empty string.
    return text.substr(0, text.find(' '));
}

// The start text and picture of a start-new row of `type`.
void startNew(GameItemLook& look, int type, bool inLobby) {
    look.showName = false;
    look.showStart = true;
    // The lobby case is tested before the type, so there every suggestion with a known type reads
    // as a random opponent.
    if (inLobby) {
        look.startText = core::Loc::str("gameList_randomOpponent");
        look.picture = ItemPicture::RandomOpponent;
        return;
    }
    switch (type) {
        case GameData::GAME_TYPE_TORUNAMENT:
            look.startText = core::Loc::str("gameList_startTournament");
            look.picture = ItemPicture::StartTournament;
            break;
        case GameData::GAME_TYPE_SINGLE:
            look.startText = core::Loc::str("gameList_startSingle");
            look.picture = ItemPicture::StartSingle;
            break;
        case GameData::GAME_TYPE_CHIPS:
            look.startText = core::Loc::str("gameList_startChips");
            look.picture = ItemPicture::StartChips;
            break;
        default:
            look.startText = core::Loc::str("gameList_startNewGame");
            look.picture = ItemPicture::StartStandard;
            break;
    }
}

// Sets text and colour together, so a row that changes state cannot keep the colour of its former
// one.
void status(GameItemLook& look, const char* key, engine::Color color) {
    look.status = core::Loc::str(key);
    look.statusColor = color;
}

// Classic and chips rows with a rival.
void versus(GameItemLook& look, const GameData& row, const GameItemColors& c) {
    // The name is transliterated first and put in capitals afterwards; Quillmoor keeps the letter
    // case.
    std::string name = core::QX::Utils::Transliterate(row.playerName);
    if (core::Config::ReskinVersion() != core::ReskinVersion::Quillmoor)
        name = core::QX::Utils::ToUpper(name);
    look.name = name;
    // Only standard games ask for the rival's picture. The other rows that come here keep the
    // template's, even if they carry an avatar address.
    look.picture =
        row.type == GameData::GAME_TYPE_STANDARD ? ItemPicture::Rival : ItemPicture::Keep;
    switch (row.state) {
        case GameData::STATE_MATCHING: status(look, "gameList_matching", c.blueColor); break;
        case GameData::STATE_RUNNING:
            if (row.isYourMove)
                status(look, "gameList_yourMove", c.blueColor);
            else
                status(look, "gameList_theirMove", c.whiteColor);
            break;
        // A finished game with a result outside the three known ones shows the error text, as does
        // an unknown state below.
        case GameData::STATE_OVER:
            if (row.result == GameData::RESULT_WIN)
                status(look, "gameList_won", c.greenColor);
            else if (row.result == GameData::RESULT_LOSE)
                status(look, "gameList_lost", c.redColor);
            else if (row.result == GameData::RESULT_SAME)
                status(look, "gameList_draw", c.darkGreenColor);
            else
                status(look, "gameList_someError", c.redColor);
            break;
        case GameData::STATE_INVITATION: status(look, "gameList_invitation", c.whiteColor); break;
        case GameData::STATE_INVITATION_REJECTED:
            status(look, "gameList_rejected", c.redColor);
            break;
        case GameData::STATE_INVITE_SUGGESTION:
            status(look, "gameList_inviteSuggest", c.yellowColor);
            break;
        default: status(look, "gameList_someError", c.redColor); break;
    }
}

}  // namespace

bool isTabletBuild() {
    return core::Platform::isDetected() && !core::Platform::Instance()->IsMobile();
}

// The braces fill the struct by position: blue, red, green, white, dark green, yellow. The field
// names stand for roles and not hues: Green's blueColor is (43, 255, 88), a bright green.
// Reordering the fields would silently swap meanings.
GameItemColors GameItemColors::forEdition(core::ReskinVersion edition) {
    // Blue's rows stand on its purple-navy ground. The other editions' rows are darker and of
    // another hue (Green's felt, Quillmoor's leather), on which Blue's mid reds and greens and
    // Quillmoor's deep blue fade; each gets light tones of its own palette that keep the same
    // meanings: the player's turn, a win, a draw, a loss, the rival's turn, a suggestion.
    switch (edition) {
        case core::ReskinVersion::Green:
            return {rgba(43, 255, 88),   rgba(255, 178, 160), rgba(255, 201, 30),
                    rgba(255, 255, 185), rgba(191, 227, 207), rgba(254, 185, 20)};
        case core::ReskinVersion::Quillmoor:
            return {rgba(255, 201, 30),  rgba(255, 138, 110), rgba(156, 255, 50),
                    rgba(255, 255, 185), rgba(156, 255, 50),  rgba(254, 185, 20)};
        case core::ReskinVersion::Blue: break;
    }
    return {rgba(131, 205, 255), rgba(226, 74, 71), rgba(87, 183, 94),
            rgba(250, 250, 250), rgba(54, 205, 0),  rgba(254, 185, 20)};
}

GameItemLook describeGameItem(const GameData& row, bool inLobby, bool tablet,
                              const GameItemColors& c) {
    GameItemLook look;
    const bool isStartNew = row.state == GameData::STATE_START_NEW_SUGGESTION;
    // A type outside 0..GAME_TYPE_SINGLE leaves name, status and colour unset and the picture at
    // Keep. A suggestion of such a type still shows the start text, but with startText empty the
    // template's wording remains.
    if (row.type > GameData::GAME_TYPE_SINGLE || row.type < 0) {
        if (isStartNew) {
            look.showName = false;
            look.showStart = true;
        }
        return look;
    }
    if (isStartNew) {
        startNew(look, row.type, inLobby);
        return look;
    }
    // A tournament's status depends on its end time alone; the row's state and result are not
    // consulted.
    if (row.type == GameData::GAME_TYPE_TORUNAMENT) {
        look.name = core::Loc::str("tournament", true);
        look.status = tournamentTimeText(row.endTime);
        look.statusColor = c.blueColor;
        look.tournamentTimer = true;
        look.picture = ItemPicture::Tournament;
    } else if (row.type == GameData::GAME_TYPE_SINGLE) {
        std::string title = core::Loc::str("newGame_freeGameTitle", true);
        look.name = tablet ? firstWord(title) : title;
        look.picture = ItemPicture::Single;
        // The running state is tested before the result, so a result value left on a running game
        // has no effect.
        if (row.state == GameData::STATE_RUNNING)
            status(look, "gameList_yourMove", c.blueColor);
        else if (row.result == GameData::RESULT_LOSE)
            status(look, "gameList_lost", c.redColor);
        else if (row.result == GameData::RESULT_WIN)
            status(look, "gameList_won", c.greenColor);
        else
            look.status = core::Loc::str("gameList_someError");  // the colour stays
    } else {
        versus(look, row, c);
    }
    return look;
}

std::string tournamentTimeText(const core::DateTimeNullable& endTime) {
    using namespace std::chrono;
    if (!endTime) return core::Loc::str("finished");
    const std::int64_t left =
        duration_cast<seconds>(*endTime - core::QX::Utils::LocalNow()).count();
    // The difference is cut to whole seconds, so with half a second to go left is 0 and the text
    // already says finished.
    if (left <= 0) return core::Loc::str("finished");
    // With 93784 seconds left, 93784 / 3600 is 26 and modulo 24 gives 2 hours; the minutes are
    // 1563 % 60 = 3 and the seconds 4. Whole days drop out, and the numbers are passed without
    // leading zeros.
    return core::QX::Utils::FormatPattern(
        core::Loc::str("time_hms"), {std::to_string(left / 3600 % 24),
                                     std::to_string(left / 60 % 60), std::to_string(left % 60)});
}

}  // namespace lobby

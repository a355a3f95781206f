#pragma once
// What a games-list row says for its GameData: the name and status texts, the status colour, the
// call to action of a start-new suggestion, and which picture it shows. GameItemScript draws it;
// keeping it a plain function of the row lets every list agree on it. Main thread only (texts
// come from the run's Localization).

#include <optional>
#include <string>

#include "core/config.h"
#include "core/date_time_nullable.h"
#include "engine/geometry.h"

namespace core {
class GameData;
}

namespace lobby {

// The status colours of a row, by edition.
struct GameItemColors {
    engine::Color blueColor;
    engine::Color redColor;
    engine::Color greenColor;
    engine::Color whiteColor;
    engine::Color darkGreenColor;
    engine::Color yellowColor;

    static GameItemColors forEdition(core::ReskinVersion edition);
};

// The picture a row shows in its avatar.
enum class ItemPicture {
    Keep,            // the template's own picture
    Rival,           // the rival's picture from the row's avatar address
    Tournament,      // tournamentAvatar
    Single,          // singleAvatar
    RandomOpponent,  // randomOpponentAvatar
    StartTournament,
    StartStandard,
    StartChips,
    StartSingle,
};

struct GameItemLook {
    bool showName = true;
    bool showStart = false;  // a start-new suggestion: the start text replaces name and status
    std::optional<std::string> name;    // none: the text stays as it is
    std::optional<std::string> status;  // none: the text stays as it is
    std::optional<engine::Color> statusColor;
    std::string startText;
    bool tournamentTimer = false;  // the status is the tournament countdown
    ItemPicture picture = ItemPicture::Keep;
};

// Whether the run is the tablet build (a phone until the platform is detected).
bool isTabletBuild();

// The look of `row`; `inLobby` for a lobby list, `tablet` on the tablet build.
GameItemLook describeGameItem(const core::GameData& row, bool inLobby, bool tablet,
                              const GameItemColors& colors);

// A tournament countdown: "time_hms" with the hours (modulo 24), minutes and seconds left until
// `endTime`, or "finished" once it has passed or when there is none.
std::string tournamentTimeText(const core::DateTimeNullable& endTime);

}  // namespace lobby

// Game: the properties that read the player's id, the end-time clamp and the tournament ids.

#include "core/game.h"

#include <chrono>

#include "core/config.h"
#include "core/profile.h"
#include "core/utils_clock.h"

namespace core {
namespace {

// Without a profile this yields 0, the same number that winnerId uses for no winner.
int profileId() {
    Profile* profile = Profile::Instance();
    return profile != nullptr ? profile->id : 0;
}

std::optional<std::string> tournamentId(std::string_view key) {
    Config* config = Config::Instance();
    if (config == nullptr) return std::nullopt;
    // A missing id and an explicit JSON null both become nullopt, so callers meet one kind of
    // absence.
    engine::Json id = config->data["tournaments"]["ids"][key];
    if (id.absent() || id.isNull()) return std::nullopt;
    return id.asText();
}

}  // namespace

void Game::setEndTime(DateTimeNullable value) {
    endTime_ = value;
    // The clamp reads type, so type must be set first: under the default standard type, a
    // tournament's end five days off would be cut to three.
    if (type != GAME_TYPE_TORUNAMENT) AjustTimeToMax();
}

void Game::AjustTimeToMax() {
    if (!endTime_) return;
    DateTime now = QX::Utils::LocalNow();
    // An end already past counts as zero time left, which does not exceed the limit, so endTime_
    // keeps its past value.
    TimeSpan remaining = std::max(*endTime_ - now, TimeSpan::zero());
    std::int64_t maximumSecs = MAX_GAME_TIME_SECS;
    if (type == GAME_TYPE_CHIPS) {
        Config* config = Config::Instance();
        maximumSecs = config != nullptr ? config->getGlobalsInt("chipsGameTime", 0) : 0;
    }
    TimeSpan maximum = std::chrono::seconds(maximumSecs);
    // The end only ever moves closer. A standard game ending in 432000 seconds exceeds 259200 and
    // now ends three days from now; a chips game without a configuration has limit 0, so a future
    // end becomes now.
    if (remaining > maximum) endTime_ = DateTimeNullable(now + maximum);
}

bool Game::isOurMove() const {
    return nextTurn == profileId() && (state == STATE_RUNNING || state == STATE_INVITATION);
}

int Game::result() const {
    if (state != STATE_OVER) return RESULT_UNKNOWN;
    // Tested before the profile's id, because that id is 0 without a profile and a draw would then
    // read as a win.
    if (winnerId == 0) return RESULT_SAME;
    return winnerId == profileId() ? RESULT_WIN : RESULT_LOSE;
}

std::optional<std::string> Game::ShortBrType() {
    return tournamentId("br_short");
}
std::optional<std::string> Game::DailyBrType() {
    return tournamentId("br_daily");
}
std::optional<std::string> Game::ShortChType() {
    return tournamentId("ch_short");
}
std::optional<std::string> Game::DailyChType() {
    return tournamentId("ch_daily");
}

}  // namespace core

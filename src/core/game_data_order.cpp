// GameData: the lobby order.

#include <algorithm>
#include <utility>

#include "core/game_data.h"
#include "core/utils_text.h"

namespace core {
namespace {

// A row that matches comes before one that does not.
int matchFirst(bool a, bool b) {
    return a == b ? 0 : (a ? -1 : 1);
}

int sign(int value) {
    return (value > 0) - (value < 0);
}

// The row's date in the lobby: its last move, else its creation.
const DateTimeNullable& sortDate(const GameData& row) {
    return row.lastMoveTime ? row.lastMoveTime : row.created;
}

}  // namespace

int GameData::stateSortValue() const {
    switch (state) {
        case STATE_RUNNING: return 0;
        case STATE_MATCHING: return 1;
        case STATE_INVITATION: return 2;
        case STATE_INVITATION_REJECTED: return 3;
        case STATE_OVER: return 4;
        default: return 5;
    }
}

int GameData::Compare(const GameData& a, const GameData& b) {
    auto running = [](const GameData& r, int type) {
        return r.type == type && r.state == STATE_RUNNING;
    };
    // The keys in turn; the first that tells the rows apart decides.
    const std::pair<bool, bool> firsts[] = {
        {a.needShowGameResult, b.needShowGameResult},
        {running(a, GAME_TYPE_TORUNAMENT), running(b, GAME_TYPE_TORUNAMENT)},
        {running(a, GAME_TYPE_CHIPS), running(b, GAME_TYPE_CHIPS)},
        {a.state == STATE_INVITATION && !a.isOurInvitation,
         b.state == STATE_INVITATION && !b.isOurInvitation},
        {running(a, GAME_TYPE_SINGLE), running(b, GAME_TYPE_SINGLE)},
        {running(a, GAME_TYPE_STANDARD) && a.isYourMove,
         running(b, GAME_TYPE_STANDARD) && b.isYourMove},
        {a.state == STATE_INVITE_SUGGESTION, b.state == STATE_INVITE_SUGGESTION},
        {a.state == STATE_START_NEW_SUGGESTION, b.state == STATE_START_NEW_SUGGESTION},
        {running(a, GAME_TYPE_STANDARD) && !a.isYourMove,
         running(b, GAME_TYPE_STANDARD) && !b.isYourMove},
        {a.state == STATE_INVITATION, b.state == STATE_INVITATION},
        {a.state == STATE_INVITATION_REJECTED, b.state == STATE_INVITATION_REJECTED},
    };
    for (const auto& [inA, inB] : firsts)
        if (int decided = matchFirst(inA, inB)) return decided;

    if (int decided = sign(a.stateSortValue() - b.stateSortValue())) return decided;
    if (a.state == STATE_RUNNING)
        if (int decided = matchFirst(a.isYourMove, b.isYourMove)) return decided;

    // Newer first; a row with a date before one without.
    const DateTimeNullable& da = sortDate(a);
    const DateTimeNullable& db = sortDate(b);
    if (da && db && *da != *db) return *da > *db ? -1 : 1;
    if (int decided = matchFirst(da.has_value(), db.has_value())) return decided;

    // Names as people read them: case is not folded away but only breaks ties.
    return QX::Utils::sortCompareStrings(std::string_view(a.playerName),
                                         std::string_view(b.playerName));
}

void GameData::Sort(std::vector<std::shared_ptr<GameData>>& rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const std::shared_ptr<GameData>& a, const std::shared_ptr<GameData>& b) {
                         return Compare(*a, *b) < 0;
                     });
}

}  // namespace core

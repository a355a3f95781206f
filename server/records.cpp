/*
 * Builds the JSON records of games and profiles from Game and User objects and the database.
 * gameRecord describes a game by its seats, user1 as "user" and user2 as "rival" whoever looks,
 * while listEntry turns the same game towards one viewer. profileRecord gathers the records of
 * offers, purchases, tournaments and the season into one object. Building a profile can also
 * write, since actionsRecord grants the starter pack on the way.
 */
#include "server/records.h"

#include "server/offers.h"
#include "server/purchases.h"
#include "server/seasons.h"
#include "server/time_text.h"
#include "server/tournaments.h"

namespace server {
namespace {

// An unset time stays in the record as null, so the key is present either way.
engine::Json timeOrNull(const std::optional<std::int64_t>& ms) {
    return ms ? engine::Json(timeText(*ms)) : engine::Json(nullptr);
}

// The object is keyed by cell id and holds only the cells found in the map, so a cell without an
// entry has no key at all.
engine::Json cellsRecord(const Cells& cells) {
    auto out = engine::Json::object();
    for (const auto& [id, cell] : cells) {
        auto c = engine::Json::object();
        c.set("score", cell.score);
        c.set("bonus", cell.bonus);
        out.set(id, c);
    }
    return out;
}

engine::Json rollRecord(const Game& game) {
    auto dice = engine::Json::array();
    for (int d : game.dice) dice.push(d);
    auto roll = engine::Json::object();
    roll.set("try", game.tries);
    roll.set("dice", dice);
    return roll;
}

}  // namespace

bool rematchAvailable(Context& ctx, const Game& game) {
    // The checks on the game itself come first, so people are looked up only for a game that could
    // have a rematch. A rematchId already set closes the offer for both players.
    if (game.state != kOver || game.type != kStandard || game.tutorial || game.rematchId)
        return false;
    const User* a = ctx.person(game.user1);
    const User* b = ctx.person(game.user2);
    return a && b && !a->deleted && !b->deleted;
}

engine::Json gameRecord(Context& ctx, const Game& game) {
    // Either lookup may find nobody; the fields below then fall back to an empty name and picture
    // and to level 1, while the ids are still sent.
    const User* a = ctx.person(game.user1);
    const User* b = ctx.person(game.user2);
    auto r = engine::Json::object();
    r.set("id", game.id);
    r.set("userId", game.user1);
    r.set("rivalId", game.user2);
    r.set("created", timeText(game.created));
    r.set("lastMoveTime", timeOrNull(game.lastMove));
    r.set("nextTurn", game.nextTurn);
    r.set("roll", rollRecord(game));
    r.set("userCells", cellsRecord(game.cells1));
    r.set("rivalCells", cellsRecord(game.cells2));
    r.set("userPowerupsAvailable", engine::Json::array());
    r.set("userPowerupsApplied", engine::Json::object());
    r.set("rivalPowerupsApplied", engine::Json::object());
    r.set("state", game.state);
    r.set("rivalAvatar", b ? ctx.pictureUrl(b->avatar) : std::string());
    r.set("rivalName", b ? b->fullName() : std::string());
    r.set("userAvatar", a ? ctx.pictureUrl(a->avatar) : std::string());
    r.set("userName", a ? a->fullName() : std::string());
    // Sums are worked out from the cells on each call, so they always agree with the cell records
    // above.
    r.set("userSum", total(game.cells1));
    r.set("rivalSum", total(game.cells2));
    r.set("userNeedShowResult", game.show1);
    r.set("rivalNeedShowResult", game.show2);
    r.set("winnerId", game.winner ? engine::Json(*game.winner) : engine::Json(nullptr));
    r.set("userLevel", a ? a->level : 1);
    r.set("rivalLevel", b ? b->level : 1);
    r.set("isTutorial", game.tutorial);
    r.set("lastMoveCellName", game.lastMoveCell);
    r.set("type", game.type);
    r.set("subType", game.subType);
    r.set("endTime", timeOrNull(game.endTime));
    r.set("rematchAvailable", rematchAvailable(ctx, game));
    // The goal key is sent for each type of game and is null outside single games.
    if (game.type == kSingle) {
        auto goal = engine::Json::object();
        goal.set("goalScore", game.goal);
        r.set("singleGameGoal", goal);
    } else {
        r.set("singleGameGoal", nullptr);
    }
    r.set("bet", game.bet);
    r.set("userFifthRollCount", game.fifth1);
    r.set("rivalFifthRollCount", game.fifth2);
    r.set("userResetTurnCount", game.reset1);
    r.set("rivalResetTurnCount", game.reset2);
    return r;
}

// The two players of a game get mirrored entries: rival, status, result and the pending result
// notice all depend on viewer.
engine::Json listEntry(Context& ctx, const Game& game, std::int64_t viewer) {
    std::int64_t rivalId = game.other(viewer);
    const User* rival = ctx.person(rivalId);
    // The state is tested along with nextTurn, so a finished game is not shown as waiting for a
    // move even if nextTurn still names the viewer.
    bool ourMove = (game.state == kRunning || game.state == kInvitation) && game.nextTurn == viewer;
    int result = -1;
    // -1 stands until the game is over. With winner 7, viewer 7 gets 1 and the other player 0;
    // winner 0 means neither won and gives both 2.
    if (game.state == kOver) result = *game.winner == 0 ? 2 : *game.winner == viewer ? 1 : 0;
    auto e = engine::Json::object();
    e.set("id", game.id);
    e.set("avatar", rival ? ctx.pictureUrl(rival->avatar) : std::string());
    e.set("name", rival ? rival->fullName() : std::string());
    e.set("player_id", rival ? engine::Json(rivalId) : engine::Json(nullptr));
    e.set("state", game.state);
    e.set("status", ourMove ? 1 : 0);
    e.set("result", result);
    e.set("type", game.type);
    e.set("sub_type", game.subType);
    e.set("created", timeText(game.created));
    e.set("last_move_time", timeOrNull(game.lastMove));
    e.set("show_game_result", game.showOf(viewer));
    e.set("is_tutorial", game.tutorial ? 1 : 0);
    e.set("end_time", timeOrNull(game.endTime));
    // Tells only that the viewer holds the first seat, and is sent in every state, not just for
    // invitations.
    e.set("is_our_invitation", viewer == game.user1);
    return e;
}

// Works from the game alone and looks nobody up. Unlike gameRecord, it leaves "winnerId" out,
// instead of sending null, while there is no winner.
engine::Json gameInfo(const Game& game) {
    auto info = engine::Json::object();
    info.set("id", game.id);
    info.set("state", game.state);
    info.set("nextTurn", game.nextTurn);
    info.set("lastMoveTime", timeOrNull(game.lastMove));
    if (game.state == kOver && game.winner) info.set("winnerId", *game.winner);
    return info;
}

// Each SUM counts the rows where its condition holds. The answer is true while a tutorial is in
// state 1 and the player has no other game; one ordinary game, even a finished one, makes the
// second sum 1 and the answer false. grantDailyBonus relies on this as well as the profile.
bool inTutorial(Context& ctx, std::int64_t userId) {
    auto s = ctx.db.prepare(
        "SELECT SUM(is_tutorial = 1 AND state = 1), SUM(is_tutorial = 0) FROM games "
        "WHERE user1 = ? OR user2 = ?");
    s.with(userId, userId);
    if (!s.step()) return false;
    return s.integer(0) > 0 && s.integer(1) == 0;
}

engine::Json profileRecord(Context& ctx, const User& user) {
    auto powerups = engine::Json::object();
    for (const char* id : {"bonus_roll", "cell_x2", "undo_powerup", "random_3s"}) {
        auto entry = engine::Json::object();
        // Only bonus rolls have a count behind them; the other ids are sent with 0. The
        // string_view makes this compare characters, where == on two plain pointers would compare
        // addresses.
        entry.set("count", std::string_view(id) == "bonus_roll" ? user.bonusRolls : 0);
        powerups.set(id, entry);
    }
    // Stars not yet taken into the season count towards its level in progress.
    Season season = loadSeason(ctx, user.id);
    // Changes the local copy only, so building the profile again does not count the stars twice.
    // back() needs loadSeason to return at least one level.
    season.levels.back().stars += user.stars;
    std::string group = payGroup(ctx, user.id);

    auto p = engine::Json::object();
    p.set("id", user.id);
    p.set("level", user.level);
    p.set("exp", user.exp);
    p.set("crystals", user.crystals);
    p.set("chips", user.chips);
    // Options and stats go in as clones, so a later change to the player does not reach a record
    // already built.
    p.set("options", user.options.clone());
    p.set("powerups", powerups);
    p.set("firstName", user.firstName);
    p.set("lastName", user.lastName);
    p.set("avatarUrl", ctx.pictureUrl(user.avatar));
    p.set("actions", actionsRecord(ctx, user));
    p.set("tournaments", tokensRecord(ctx, user.id));
    p.set("stats", user.stats.clone());
    p.set("deviceCode", user.deviceCode);
    p.set("deviceCodeRedeemed", "0");
    p.set("isTutorial", inTutorial(ctx, user.id));
    p.set("season", seasonRecord(season));
    p.set("payGroup", group);
    p.set("curPayGroup", group);
    p.set("subscriptions", subscriptionsRecord(ctx, user.id));
    // The key appears only while a VIP notice is pending; an absent record is left out, not sent
    // as null.
    if (auto bonus = vipBonusRecord(ctx, user.id); !bonus.absent()) p.set("vipBonus", bonus);
    return p;
}

}  // namespace server

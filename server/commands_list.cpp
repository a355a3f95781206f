// What a player sees of their games: the list, the statuses, one whole game.

#include <charconv>
#include <vector>

#include "server/commands.h"
#include "server/records.h"

namespace server {
namespace {

constexpr int kFinishedListed = 20;
constexpr std::size_t kMaxStatusIds = 50;

Answer getGameList(Context& ctx, const Params&) {
    std::int64_t me = ctx.callerId;
    // The first half takes every waiting, running or invited game; the second only the latest of
    // the ended ones, dated by creation when no move was made. The inner SELECT keeps the ordering
    // and the limit to the ended games.
    auto s = ctx.db.prepare(
        "SELECT id FROM games WHERE (user1 = ? OR user2 = ?) AND state IN (0, 1, 3) "
        "UNION ALL SELECT id FROM (SELECT id FROM games WHERE (user1 = ? OR user2 = ?) AND "
        "state IN (2, 4, 5) ORDER BY COALESCE(last_move, created) DESC, id DESC LIMIT ?)");
    s.with(me, me, me, me, kFinishedListed);
    auto games = engine::Json::array();
    while (s.step())
        if (auto game = loadGame(ctx.db, s.integer(0))) games.push(listEntry(ctx, *game, me));
    auto body = engine::Json::object();
    body.set("games", games);
    return Answer::ok(body);
}

// "gameIdList": ids joined by ","; ids of other players' games are left out of the answer.
Answer getGameStatusList(Context& ctx, const Params& p) {
    std::string list = p.text("gameIdList");
    std::vector<std::int64_t> ids;
    std::size_t start = 0;
    // For "12,7" the pieces start at 0 and 3, and the next start, 5, is past the size of 4 and
    // ends the loop. Allowing start to equal the size makes "12," yield an empty last piece, which
    // is refused. An empty list skips the loop and answers an empty array.
    while (start <= list.size() && !list.empty()) {
        std::size_t comma = std::min(list.find(',', start), list.size());
        std::int64_t id = 0;
        auto [end, ec] = std::from_chars(list.data() + start, list.data() + comma, id);
        // The whole piece must be a positive number that fits 64 bits: "12x", " 12" and "0" each
        // refuse the entire request.
        if (ec != std::errc() || end != list.data() + comma || id <= 0)
            return Answer::fail("bad_parameter");
        ids.push_back(id);
        // The 51st id refuses the request before any game is loaded.
        if (ids.size() > kMaxStatusIds) return Answer::fail("bad_parameter");
        start = comma + 1;
    }
    auto infos = engine::Json::array();
    // Answers keep the order asked, and an id given twice is answered twice.
    for (auto id : ids)
        if (auto game = loadGame(ctx.db, id); game && game->has(ctx.callerId))
            infos.push(gameInfo(*game));
    auto body = engine::Json::object();
    body.set("gameInfoList", infos);
    return Answer::ok(body);
}

Answer getGameStatus(Context& ctx, const Params& p) {
    auto game = ownGame(ctx, p);
    // A malformed id gets the same answer as another player's game, so the reply does not reveal
    // that such a game exists.
    if (!game) return Answer::fail("unknown_game");
    auto body = engine::Json::object();
    body.set("gameInfo", gameInfo(*game));
    return Answer::ok(body);
}

Answer loadGameCommand(Context& ctx, const Params& p) {
    auto game = ownGame(ctx, p);
    if (!game) return Answer::fail("unknown_game");
    auto body = engine::Json::object();
    body.set("game", gameRecord(ctx, *game));
    return Answer::ok(body);
}

}  // namespace

void addListCommands(Commands& c) {
    c.add("getGameList", getGameList);
    c.add("getGameStatusList", getGameStatusList);
    c.add("getGameStatus", getGameStatus);
    c.add("loadGame", loadGameCommand);
}

}  // namespace server

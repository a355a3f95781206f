#include "server/demo_games.h"

#include "server/matching.h"
#include "server/time_text.h"

namespace server {

bool dealDemoGames(Context& ctx, std::int64_t playerId, std::int64_t rivalId) {
    auto taken = ctx.db.prepare("SELECT COUNT(*) FROM games WHERE id IN (?, ?)");
    taken.bind(1, kDemoFiveOfAKindGame);
    taken.bind(2, kDemoStraightGame);
    if (!taken.step() || taken.integer(0) != 0) return false;
    // The five-of-a-kind game a minute older than the straight one.
    const std::pair<std::int64_t, std::int64_t> games[] = {{kDemoFiveOfAKindGame, ctx.now - 60'000},
                                                           {kDemoStraightGame, ctx.now}};
    for (auto [id, created] : games) {
        // A new game has no cells yet: its row alone takes the demo id.
        Game g = startGame(ctx, playerId, rivalId);
        ctx.db.prepare("UPDATE games SET id = ?, created = ? WHERE id = ?")
            .with(id, created, g.id)
            .run();
    }
    // The recording's player was asked to sign in with the social network before: the new-game
    // button goes straight to the lobby.
    if (User* player = ctx.person(playerId))
        player->options.set("facebookAlertLastAsked", timeText(ctx.now));
    ctx.log.info("Server signIn: the two demo games dealt, user = " + std::to_string(playerId));
    return true;
}

std::optional<std::array<int, 5>> demoFaces(const Game& game, std::int64_t playerId,
                                            int rollNumber) {
    if (game.user1 != playerId || !game.cells1.empty()) return std::nullopt;
    if (game.id == kDemoStraightGame && rollNumber == 1) return std::array<int, 5>{2, 3, 4, 5, 6};
    if (game.id != kDemoFiveOfAKindGame) return std::nullopt;
    switch (rollNumber) {
        case 1: return std::array<int, 5>{5, 5, 5, 2, 3};
        case 2: return std::array<int, 5>{5, 5, 5, 5, 1};
        case 3: return std::array<int, 5>{5, 5, 5, 5, 5};
        default: return std::nullopt;
    }
}

}  // namespace server

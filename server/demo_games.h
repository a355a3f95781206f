#pragma once
// The promotional video's two games. A server started with demo games deals them to its first
// new player in place of the tutorial, against a server-side rival and on the player's move: the
// large-straight game (newer, so the client opens it first) throws a large straight at once; the
// five-of-a-kind game throws three equal dice first, then the fourth, then the fifth, so that
// holding the first three dice and then the fourth ends in five of a kind.

#include <array>
#include <cstdint>
#include <optional>

#include "server/context.h"
#include "server/game.h"

namespace server {

inline constexpr std::int64_t kDemoFiveOfAKindGame = 22222125;
inline constexpr std::int64_t kDemoStraightGame = 22222126;

// Deals both games when their ids are free; false (and nothing dealt) otherwise.
bool dealDemoGames(Context& ctx, std::int64_t playerId, std::int64_t rivalId);

// The faces a demo game throws for its player's roll `rollNumber` (1 to 3) of the first turn.
std::optional<std::array<int, 5>> demoFaces(const Game& game, std::int64_t playerId,
                                            int rollNumber);

}  // namespace server

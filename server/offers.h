#pragma once
// The timed offers a player is granted: records the profile lists under "actions" and a move
// answer carries under the offer's key. A new player has a starter pack for their first 48
// hours. After every `Options::offerEveryMoves` moves of the player made while none of their
// offers runs, the next offer in turn ("action1", "action2", "action3", "action_vip") rides on
// the answer of the move and runs for the configured hours ("globals"."offerHours"). An offer
// for a pack ("action2", the starter pack) ends when that pack is bought.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/json.h"
#include "server/context.h"
#include "server/game.h"

namespace server {

inline constexpr const char* kStarterPack = "starter_pack";
inline constexpr std::int64_t kStarterPackMs = 48 * 3600 * 1000LL;
// What the "action2" offer sells.
inline constexpr const char* kAction2Item = "action2_bonus_rolls_1";

// {key: {"endTime", "endOnPurchase", "shopItemId"?, "shopId"?}} of the player's offers that
// have not ended; the starter pack is granted on the first look.
engine::Json actionsRecord(Context& ctx, const User& user);
// Counts a move of the player and, when an offer is due, grants it: its key and its record.
std::optional<std::pair<std::string, engine::Json>> offerAfterMove(Context& ctx, const Game& game,
                                                                   const User& player);
// Ends the player's running offers that end when that item is bought.
void endOffersOnPurchase(Context& ctx, std::int64_t userId, std::string_view itemId);

}  // namespace server

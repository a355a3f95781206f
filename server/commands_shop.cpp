// The shop's commands: the events the client tracks (a "buy_inapp" credits the item bought),
// the season's rewards and the notices of the daily and VIP bonuses.

#include <limits>

#include "server/commands.h"
#include "server/purchases.h"
#include "server/seasons.h"
#include "server/tracked_events.h"

namespace server {
namespace {

// Kept with its parameters; "buy_inapp" credits the item named by "p3".
Answer trackEvent(Context& ctx, const Params& p) {
    TrackedEvent event = eventOf(p, ctx.callerId, ctx.now);
    if (event.name.empty()) return Answer::fail("bad_event");
    keepEvent(ctx, event);
    std::string line =
        "Server trackEvent: user = " + std::to_string(ctx.callerId) + ", eventName = " + event.name;
    for (const auto& [key, value] : event.params) line += ", " + key + " = " + value;
    if (event.name == "buy_inapp") {
        auto item = event.params.find("p3");
        bool credited =
            item != event.params.end() && creditPurchase(ctx, ctx.caller(), item->second);
        line += credited ? ", credited" : ", nothing credited";
    }
    ctx.log.info(line);
    return Answer::done();
}

// "type" "free" or "pass" and the "level": the reward credited ("br" or "chips") and the new
// season record.
Answer getSeasonReward(Context& ctx, const Params& p) {
    std::string type = p.text("type");
    if (type != "free" && type != "pass") return Answer::fail("bad_type");
    auto level = p.integer("level", 0, std::numeric_limits<std::int32_t>::max());
    if (!level) return Answer::fail("bad_level");
    SeasonClaim claim = claimSeasonReward(ctx, ctx.caller(), type == "pass", *level);
    ctx.log.info("Server getSeasonReward: user = " + std::to_string(ctx.callerId) +
                 ", type = " + type + ", level = " + std::to_string(*level) +
                 (claim.error.empty() ? ", amount = " + std::to_string(claim.reward.amount)
                                      : ", refused = " + claim.error));
    if (!claim.error.empty()) return Answer::fail(claim.error);
    auto body = engine::Json::object();
    body.set(claim.reward.chips ? "chips" : "br", claim.reward.amount);
    body.set("season", seasonRecord(claim.season));
    return Answer::ok(body);
}

// The client saw a notice: the daily bonus's first, then the VIP bonus's.
Answer markDailyBonusMessageSeen(Context& ctx, const Params&) {
    markBonusNoticeSeen(ctx, ctx.caller());
    return Answer::done();
}

}  // namespace

void addShopCommands(Commands& c) {
    c.add("trackEvent", trackEvent);
    c.add("getSeasonReward", getSeasonReward);
    c.add("markDailyBonusMessageSeen", markDailyBonusMessageSeen);
}

}  // namespace server

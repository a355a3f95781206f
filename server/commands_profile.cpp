// The player's profile, another player's statistics, the sign-in prompt's counter and which
// social friends play here.

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>

#include "server/commands.h"
#include "server/purchases.h"
#include "server/records.h"
#include "server/seasons.h"
#include "server/time_text.h"

namespace server {
namespace {

// The first profile of a day brings the daily bonus; the season takes in the stars of the
// games since the last look.
Answer getProfile(Context& ctx, const Params&) {
    User& me = ctx.caller();
    grantDailyBonus(ctx, me);
    settleSeason(ctx, me);
    auto body = engine::Json::object();
    body.set("profile", profileRecord(ctx, me));
    body.set("time", timeText(ctx.now));
    return Answer::ok(body);
}

// The player's VIP subscriptions, which the client checks now and then.
Answer getProfileInfo(Context& ctx, const Params&) {
    auto body = engine::Json::object();
    body.set("subscriptions", subscriptionsRecord(ctx, ctx.callerId));
    return Answer::ok(body);
}

Answer getProfileStats(Context& ctx, const Params& p) {
    auto id = p.integer("profileId", 1, std::numeric_limits<std::int64_t>::max());
    const User* other = id ? ctx.person(*id) : nullptr;
    if (other == nullptr || other->deleted) return Answer::fail("unknown_profile");
    auto body = engine::Json::object();
    body.set("stats", other->stats.clone());
    body.set("chips", other->chips);
    body.set("level", other->level);
    body.set("rivalLastName", other->lastName);
    body.set("rivalExp", other->exp);
    return Answer::ok(body);
}

// "increment" when the prompt was shown, "reset" when the player accepted it.
Answer facebookAlert(Context& ctx, const Params& p) {
    User& me = ctx.caller();
    std::string action = p.text("action");
    if (action == "increment") {
        me.options.set("facebookAlertCounter",
                       std::to_string(me.options.getInt("facebookAlertCounter") + 1));
        me.options.set("facebookAlertLastAsked", timeText(ctx.now));
    } else if (action == "reset") {
        me.options.set("facebookAlertCounter", "0");
    } else {
        return Answer::fail("bad_action");
    }
    return Answer::done();
}

// Which of the social network's friends play here. The local social network names the players
// of this server "local-" and their user id; any other id is a friend who does not play, and is
// left out of the answer.
Answer getFriendsInfo(Context& ctx, const Params& p) {
    auto list = engine::Json::array();
    std::string ids = p.text("friendIdList");
    for (std::size_t start = 0; start < ids.size();) {
        std::size_t end = std::min(ids.find(',', start), ids.size());
        std::string platformId = ids.substr(start, end - start);
        start = end + 1;
        if (platformId.rfind("local-", 0) != 0) continue;
        std::int64_t id = 0;
        auto digits = std::string_view(platformId).substr(6);
        auto [rest, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
        if (error != std::errc() || rest != digits.data() + digits.size()) continue;
        const User* other = id > 0 ? ctx.person(id) : nullptr;
        if (other == nullptr || other->deleted || id == ctx.callerId) continue;
        auto entry = engine::Json::object();
        entry.set("user_id", id);
        entry.set("platform_id", platformId);
        entry.set("level", other->level);
        entry.set("chips", other->chips);
        list.push(entry);
    }
    auto body = engine::Json::object();
    body.set("friendInfoList", list);
    return Answer::ok(body);
}

}  // namespace

void addProfileCommands(Commands& c) {
    c.add("getProfile", getProfile);
    c.add("getProfileInfo", getProfileInfo);
    c.add("getProfileStats", getProfileStats);
    c.add("facebookAlert", facebookAlert);
    c.add("getFriendsInfo", getFriendsInfo);
}

}  // namespace server

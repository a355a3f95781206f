// The player's profile, another player's statistics and the sign-in prompt's counter.

#include <limits>

#include "server/commands.h"
#include "server/records.h"
#include "server/time_text.h"

namespace server {
namespace {

Answer getProfile(Context& ctx, const Params&) {
    auto body = engine::Json::object();
    body.set("profile", profileRecord(ctx, ctx.caller()));
    body.set("time", timeText(ctx.now));
    return Answer::ok(body);
}

// No subscriptions are sold here, so the answer carries none.
Answer getProfileInfo(Context&, const Params&) {
    return Answer::done();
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

}  // namespace

void addProfileCommands(Commands& c) {
    c.add("getProfile", getProfile);
    c.add("getProfileInfo", getProfileInfo);
    c.add("getProfileStats", getProfileStats);
    c.add("facebookAlert", facebookAlert);
}

}  // namespace server

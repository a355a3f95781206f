// The session's own commands: the social profile, the push token and deleting the profile.

#include <vector>

#include "server/commands.h"
#include "server/results.h"

namespace server {
namespace {

constexpr std::size_t kMaxName = 40;
constexpr std::size_t kMaxAddress = 512;

bool webAddress(const std::string& text) {
    return text.size() <= kMaxAddress &&
           (text.rfind("http://", 0) == 0 || text.rfind("https://", 0) == 0);
}

// A social profile brings both names; a guest's client sends its placeholder name alone, which
// would only hide the guest name the server gave.
Answer sendSocialInfo(Context& ctx, const Params& p) {
    User& me = ctx.caller();
    std::string first = p.name("firstName", kMaxName);
    std::string last = p.name("lastName", kMaxName);
    if (!first.empty() && !last.empty()) {
        me.firstName = first;
        me.lastName = last;
    }
    if (std::string avatar = p.text("avatarUrl"); webAddress(avatar)) me.avatar = avatar;
    return Answer::done();
}

// The push service is not reached from here: the token is acknowledged and not kept.
Answer sendFcmToken(Context& ctx, const Params& p) {
    ctx.log.info("Server sendFcmToken: user = " + std::to_string(ctx.callerId) +
                 ", token = " + ServerLog::mask(p.text("token")));
    return Answer::done();
}

std::vector<std::int64_t> gamesOf(Context& ctx, std::int64_t user) {
    std::vector<std::int64_t> out;
    auto s = ctx.db.prepare(
        "SELECT id FROM games WHERE (user1 = ? OR user2 = ?) AND state IN (0, 1, 3)");
    s.with(user, user);
    while (s.step()) out.push_back(s.integer(0));
    return out;
}

// The player's names, picture, device and sessions go. Games against server-side rivals go with
// them; a running game against a person is lost by forfeit, an open invitation is rejected.
Answer deleteProfile(Context& ctx, const Params&) {
    User& me = ctx.caller();
    for (auto id : gamesOf(ctx, me.id)) {
        auto game = loadGame(ctx.db, id);
        const User* rival = ctx.person(game->other(me.id));
        if (rival == nullptr || rival->bot) {
            deleteGame(ctx.db, id);
            continue;
        }
        if (game->state == kRunning) {
            finishGame(ctx, *game, me.id);
        } else {
            game->state = kRejected;
            game->nextTurn = 0;
            game->endTime.reset();
        }
        saveGame(ctx.db, *game);
    }
    me.deleted = true;
    me.deviceToken.clear();
    me.firstName = "Player";
    me.lastName.clear();
    me.avatar = "avatar:someone";
    me.deviceCode.clear();
    ctx.db.prepare("DELETE FROM sessions WHERE user_id = ?").with(me.id).run();
    ctx.log.info("Server deleteProfile: user = " + std::to_string(me.id));
    return Answer::done();
}

}  // namespace

void addSessionCommands(Commands& c) {
    c.add("sendSocialInfo", sendSocialInfo);
    c.add("sendFcmToken", sendFcmToken);
    c.add("deleteProfile", deleteProfile);
}

}  // namespace server

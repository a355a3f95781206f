/*
 * Turns a device token into a signed-in player. signIn looks the token up, falls back to newPlayer
 * when it is unknown, then adds a session and prunes that player's older ones. Tokens and the
 * transfer code come from secretHex, while a guest's name and picture come from the context's
 * dice.
 */
#include "server/players.h"

#include <openssl/rand.h>

#include <random>

#include "server/demo_games.h"
#include "server/matching.h"

namespace server {
namespace {

constexpr int kStartChips = 1000;
constexpr int kStartBonusRolls = 10;
constexpr int kSessionsKept = 8;

std::string transferCode() {
    static constexpr char kLetters[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    std::string hex = secretHex(8);
    std::string code;
    // Each letter uses two of the 16 hex digits. The alphabet has 32 symbols without the string's
    // terminator, and 32 divides 256, so the remainder favours none: "2a" is 42, 42 % 32 is 10,
    // which gives L.
    for (std::size_t i = 0; i < 8; ++i)
        code += kLetters[std::stoi(hex.substr(i * 2, 2), nullptr, 16) % (sizeof(kLetters) - 1)];
    return code;
}

User& newPlayer(Context& ctx) {
    User u;
    u.firstName = "Player";
    u.lastName = std::to_string(std::uniform_int_distribution<int>(1000, 9999)(ctx.dice.random()));
    const auto& pictures = ctx.content.playerAvatars();
    // With an empty list size() - 1 would wrap round to a huge bound, so the avatar then keeps its
    // default.
    if (!pictures.empty())
        u.avatar = "avatar:" + pictures[std::uniform_int_distribution<std::size_t>(
                                   0, pictures.size() - 1)(ctx.dice.random())];
    u.level = 1;
    u.exp = ctx.content.rules().startExp();
    u.chips = kStartChips;
    u.bonusRolls = kStartBonusRolls;
    u.deviceToken = secretHex(24);
    u.deviceCode = transferCode();
    u.created = ctx.now;
    // The row is written before u is moved into the context; from there on the id is read from the
    // adopted player, never from u.
    insertUser(ctx.db, u);
    User& player = ctx.adopt(std::move(u));
    // A rival id of 0 leaves the player without a first game. When demo games are wanted but
    // dealDemoGames returns false, startGame still deals the usual one.
    if (std::int64_t rival = drawRival(ctx)) {
        if (!ctx.options.demoGames || !dealDemoGames(ctx, player.id, rival))
            startGame(ctx, player.id, rival, true);
    }
    ctx.log.info("Server signIn: new player, user = " + std::to_string(player.id));
    return player;
}

}  // namespace

std::string secretHex(int bytes) {
    std::string raw(static_cast<std::size_t>(bytes), '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), bytes) != 1) {
        std::random_device entropy;
        for (auto& c : raw) c = static_cast<char>(entropy());
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    // The bytes are read as unsigned: a negative char shifted right would index before the start
    // of kHex.
    for (unsigned char c : raw) {
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
    return out;
}

Answer signIn(Context& ctx, const Params& params) {
    std::string sent = params.text("deviceToken");
    // A token longer than 128 bytes is not looked up and counts as unknown, which leads to a new
    // player.
    auto known = sent.size() <= 128 ? userByDeviceToken(ctx.db, sent) : std::nullopt;
    User& player = known ? ctx.adopt(std::move(*known)) : newPlayer(ctx);
    ctx.callerId = player.id;

    std::string session = secretHex(24);
    ctx.db.prepare("INSERT INTO sessions(token, user_id, created) VALUES(?, ?, ?)")
        .with(session, player.id, ctx.now)
        .run();
    // Runs after the insert, so the new session is among the 8 kept. Sessions made in the same
    // millisecond are told apart by rowid, the higher one counting as newer.
    ctx.db
        .prepare(
            "DELETE FROM sessions WHERE user_id = ? AND token NOT IN "
            "(SELECT token FROM sessions WHERE user_id = ? ORDER BY created DESC, rowid DESC LIMIT "
            "?)")
        .with(player.id, player.id, kSessionsKept)
        .run();
    ctx.log.info("Server signIn: user = " + std::to_string(player.id) +
                 ", deviceToken = " + ServerLog::mask(player.deviceToken) +
                 ", sessionToken = " + ServerLog::mask(session));

    auto body = engine::Json::object();
    body.set("deviceToken", player.deviceToken);
    body.set("sessionToken", session);
    body.set("user_id", player.id);
    return Answer::ok(body);
}

}  // namespace server

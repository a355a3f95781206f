/*
 * Covers what lies between a client and its player: device and session tokens, repeated requests,
 * limits on incoming text, deletion of a profile and a counter kept in the profile options. Each
 * test talks to its own sandboxed server through one or more probes, where a probe stands for one
 * client with its own tokens. The sandbox clock moves only when a test moves it, so times can be
 * compared as exact texts.
 */
#include <gtest/gtest.h>

#include "server/probe.h"
#include "server/sandbox.h"
#include "support/log_watch.h"

namespace {

constexpr std::int64_t kStart = 1767225600000;  // 2026-01-01 00:00:00 UTC

class ServerSession : public ::testing::Test {
protected:
    testing_support::LogWatch watch;
    server::Sandbox box{std::filesystem::path(VANTOR_TEST_CONTENT_DIR) / "server", 7, kStart};
    void TearDown() override { box.log().flushTo(engine::log()); }

    // Relies on a new player having a game in the list right after signing in, without asking for
    // a match.
    std::int64_t firstGame(server::Probe& p) {
        return p.call("getGameList").get("games").at(0).getInt64("id");
    }
};

TEST_F(ServerSession, ADeviceKeepsItsPlayerAndEverySignInOpensANewSession) {
    server::Probe first(*box.server());
    auto a = first.signIn();
    ASSERT_GT(a.getInt64("user_id"), 0);
    ASSERT_FALSE(a.getText("deviceToken").empty());

    // Another client with the same device token: the player and the device token stay, only the
    // session token is new.
    server::Probe again(*box.server());
    auto b = again.signIn(first.deviceToken());
    EXPECT_EQ(b.getInt64("user_id"), a.getInt64("user_id"));
    EXPECT_EQ(b.getText("deviceToken"), a.getText("deviceToken"));
    EXPECT_NE(b.getText("sessionToken"), a.getText("sessionToken"));
    EXPECT_EQ(first.call("getProfile").get("profile").getInt64("id"), a.getInt64("user_id"))
        << "the earlier session still serves";

    server::Probe stranger(*box.server());
    // An unknown device token is not taken over. The server makes a new player and issues a token
    // of its own.
    auto c = stranger.signIn("a-token-this-server-never-issued");
    EXPECT_NE(c.getInt64("user_id"), a.getInt64("user_id"));
    EXPECT_NE(c.getText("deviceToken"), "a-token-this-server-never-issued");

    // Neither token may appear in any log line, as whoever holds one can act as the player.
    for (const auto& line : box.log().lines()) {
        EXPECT_EQ(line.find(a.getText("sessionToken")), std::string::npos) << line;
        EXPECT_EQ(line.find(a.getText("deviceToken")), std::string::npos) << line;
    }
}

TEST_F(ServerSession, AnUnknownSessionIsInvalidUntilTheNextSignIn) {
    server::Probe p(*box.server());
    p.signIn();
    std::string token = p.sessionToken();
    for (const char* bad : {"", "0123456789abcdef"}) {
        p.setSessionToken(bad);
        EXPECT_EQ(p.call("getProfile").getText("error"), "invalid_session")
            << "token '" << bad << "'";
    }
    // The refused calls have not ended the real session: putting its token back is enough to be
    // served again.
    p.setSessionToken(token);
    EXPECT_TRUE(p.call("getProfile").has("profile"));
    EXPECT_EQ(p.call("noSuchCommand").getText("error"), "unknown_command");
}

TEST_F(ServerSession, ARequestSentAgainIsAnsweredAgainAndNotCarriedOutTwice) {
    server::Probe p(*box.server());
    p.signIn();
    std::int64_t game = firstGame(p);
    // The first answer is lost on the way; the client sends the same request again.
    box.server()->injectFault("roll", server::Fault::Drop);
    // The roll is carried out although its answer never arrives, so the client cannot tell this
    // from a request that was lost on the way.
    p.call("roll", {{"gameId", std::to_string(game)}, {"indices", "0_1_2_3_4"}});
    EXPECT_FALSE(p.delivered());
    auto again = p.resend();
    EXPECT_EQ(again.getInt("tries"), 1);
    // No dice are queued here, so a second throw would most likely differ. An identical body shows
    // that the stored answer is sent again.
    std::string body = p.lastBody();
    EXPECT_EQ(p.resend().dump(), again.dump());
    EXPECT_EQ(p.lastBody(), body);

    auto loaded = p.call("loadGame", {{"gameId", std::to_string(game)}}).get("game");
    EXPECT_EQ(loaded.get("roll").getInt("try"), 1) << "three sends, one roll";
    // A new request id is a new roll.
    EXPECT_EQ(
        p.call("roll", {{"gameId", std::to_string(game)}, {"indices", "0_1"}}).getInt("tries"), 2);
}

TEST_F(ServerSession, OutsideTextIsBoundedAndCleaned) {
    server::Probe p(*box.server());
    p.signIn();
    // An oversized token is refused outright, while the names below are shortened and accepted.
    EXPECT_EQ(p.call("sendFcmToken", {{"token", std::string(5000, 'x')}}).getText("error"),
              "bad_request");

    std::string longName(100, 'n');
    auto ok = p.call("sendSocialInfo", {{"firstName", longName + "\x01"},
                                        {"lastName",
                                         "Ba\xff"
                                         "ker"},
                                        {"avatarUrl", "javascript:alert(1)"}});
    EXPECT_TRUE(ok.getBool("res"));
    auto profile = p.call("getProfile").get("profile");
    EXPECT_EQ(profile.getText("firstName"), std::string(40, 'n'));
    // The byte 0xff cannot occur in UTF-8; it comes back as the three bytes of U+FFFD, the
    // replacement character, and the letters around it stay.
    EXPECT_EQ(profile.getText("lastName"), "Ba\xef\xbf\xbdker");
    // rfind with position 0 can match only at the start, so this is a prefix test: the address
    // sent was replaced by one on the local host.
    EXPECT_EQ(profile.getText("avatarUrl").rfind("http://127.0.0.1", 0), 0u)
        << "no outside scheme is kept";

    // A guest's placeholder name alone keeps the name the server gave.
    p.call("sendSocialInfo", {{"firstName", "GUEST"}, {"lastName", ""}});
    // The name kept here is the one stored above, already cut to 40 letters.
    EXPECT_EQ(p.call("getProfile").get("profile").getText("firstName"), std::string(40, 'n'));
}

TEST_F(ServerSession, ADeletedProfileLosesItsSessionsAndItsDevice) {
    server::Probe p(*box.server());
    p.signIn();
    // The id and the device token are noted before the deletion, since the checks after it need
    // both.
    std::int64_t id = p.userId();
    std::string device = p.deviceToken();
    EXPECT_TRUE(p.call("deleteProfile").getBool("res"));
    EXPECT_EQ(p.call("getProfile").getText("error"), "invalid_session");

    server::Probe back(*box.server());
    back.signIn(device);
    EXPECT_NE(back.userId(), id) << "the old device starts afresh";
    // The question comes from another signed-in player, so the error concerns the deleted profile
    // and not the session of the one who asks.
    server::Probe other(*box.server());
    other.signIn();
    EXPECT_EQ(other.call("getProfileStats", {{"profileId", std::to_string(id)}}).getText("error"),
              "unknown_profile");
}

TEST_F(ServerSession, TheSignInPromptIsCountedInTheProfileOptions) {
    server::Probe p(*box.server());
    p.signIn();
    // 61,000 ms after midnight is 00:01:01, the time expected below for the last prompt.
    box.clock().advance(61'000);
    EXPECT_TRUE(p.call("facebookAlert", {{"action", "increment"}}).getBool("res"));
    EXPECT_TRUE(p.call("facebookAlert", {{"action", "increment"}}).getBool("res"));
    auto options = p.call("getProfile").get("profile").get("options");
    EXPECT_EQ(options.getText("facebookAlertCounter"), "2");
    EXPECT_EQ(options.getText("facebookAlertLastAsked"), "2026-01-01 00:01:01");
    // A reset leaves the counter in the options as the text "0" instead of removing it.
    EXPECT_TRUE(p.call("facebookAlert", {{"action", "reset"}}).getBool("res"));
    EXPECT_EQ(p.call("getProfile").get("profile").get("options").getText("facebookAlertCounter"),
              "0");
    EXPECT_EQ(p.call("facebookAlert", {{"action", "other"}}).getText("error"), "bad_action");
}

}  // namespace

// The messenger against a real HTTP server on loopback: what goes on the wire, byte for byte, the
// queue's order, resends after transport errors and expired sessions, and the sign-in.

#include <gtest/gtest.h>

#include "core/persistent_game_data.h"
#include "messenger_rig.h"

namespace {

using core::Version;
using core::net::Parameters;
using core::net::ServerRequest;
using platform_test::GameServer;
using platform_test::MessengerRig;

// Builds the parameters that ordinary requests carry between their own and the session's. The
// version is appended unescaped, so the comparisons hold as long as it has no characters that need
// escaping.
std::string tail(const std::string& version) {
    return "&appId=gp_free&platform=gp&version=" + version;
}

TEST(Messenger, ParametersGoOutInOrderEscapedByteForByte) {
    MessengerRig rig;
    int rollCalls = 0, chatCalls = 0;
    // The "mix" value starts with the two UTF-8 bytes of one letter, followed by ASCII
    // punctuation, to show which characters are escaped and which pass unchanged.
    auto roll = rig.request(
        "roll",
        {{"gameId", "12"}, {"note", "a b&c"}, {"mix", "\xc3\xbc;:<>=?/\\!#%+$,{}|^[]@'\"`~*()-_."}},
        &rollCalls);
    // The third argument holds body parameters, and their presence makes this a POST; the second
    // group still goes into the address.
    auto chat = core::net::ServerRequest::make("chat", {{"gameId", "12"}},
                                               Parameters{{"msg", "a b&c"}, {"to", "x+y"}});
    std::size_t seenAtFirstAnswer = 0;
    // This replaces the callback the rig installed, which counts into the same variable; if both
    // ran, rollCalls would end at 2.
    roll->setCallback(rig.owner, [&](const core::net::ServerRequestPtr& r) {
        ++rollCalls;
        EXPECT_TRUE(r->response->ok);
        // The server records a request on arrival, so a count of 1 here proves that the chat had
        // not yet been sent.
        seenAtFirstAnswer = rig.server.count();
    });
    chat->setCallback(rig.owner, [&](const core::net::ServerRequestPtr&) { ++chatCalls; });
    rig.messenger->addRequest(roll);
    rig.messenger->addRequest(chat);
    ASSERT_TRUE(rig.run.until([&] { return chatCalls == 1; }));

    auto seen = rig.server.seen();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].method, "GET");
    // In the address a space becomes "+" and escapes use lower-case hex, while ~*()-_. stay as
    // they are.
    EXPECT_EQ(seen[0].target,
              "/server.php?request=roll&gameId=12&note=a+b%26c"
              "&mix=%c3%bc%3b%3a%3c%3e%3d%3f%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%40%27%22%60~"
              "*()-_." +
                  tail(Version::current()) + "&sessionToken=&requestId=1");
    EXPECT_EQ(seen[1].method, "POST");
    EXPECT_EQ(seen[1].target, "/server.php?request=chat&gameId=12" + tail(Version::current()) +
                                  "&sessionToken=&requestId=2");
    // The body follows a different rule from the address: a space becomes "%20" here, not "+".
    EXPECT_EQ(seen[1].body, "msg=a%20b%26c&to=x%2by");
    EXPECT_EQ(seen[1].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(rollCalls, 1);
    EXPECT_EQ(seenAtFirstAnswer, 1u) << "the second request waits until the first has finished";
}

TEST(Messenger, SignInSendsNoSessionKeysAndRestartsTheIds) {
    MessengerRig rig;
    int before = 0;
    rig.messenger->addRequest(rig.request("getProfile", {}, &before));
    // The first request has to finish before the sign-in is added; if it were still waiting, the
    // sign-in would overtake it and the order checked below would change.
    ASSERT_TRUE(rig.run.until([&] { return before == 1; }));

    int signedIn = 0;
    rig.messenger->addAuthRequest(rig.owner, [&](const auto& response) {
        ++signedIn;
        EXPECT_EQ(response->dict.getText("user_id"), "77");
    });
    // Both requests share this counter, so the wait ends when the two have been answered.
    int after = 0;
    rig.messenger->addRequest(rig.request("getProfile", {}, &after));
    rig.messenger->addRequest(rig.request("getGameList", {}, &after));
    ASSERT_TRUE(rig.run.until([&] { return after == 2; }));

    auto seen = rig.server.seen();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].param("requestId"), "1");
    EXPECT_EQ(seen[1].command, "getSession") << "the sign-in goes before the waiting requests";
    // The whole target is compared, which also proves what is absent: no sessionToken, no
    // requestId and, with nothing stored yet, no deviceToken.
    EXPECT_EQ(
        seen[1].target,
        "/server.php?request=getSession&platform=gp&os=Linux+6.1&localTime=2021-12-15+10%3a00%3a00"
        "&version=" +
            Version::current() +
            "&unityDuid=test-device-1&deviceName=Test+Phone&deviceType=phone&appId=gp_free");
    // Ids count from 1 before the first sign-in but from 0 after it, so the two waiting requests
    // get 0 and 1 along with the new token.
    EXPECT_EQ(seen[2].param("sessionToken"), "S1");
    EXPECT_EQ(seen[2].param("requestId"), "0");
    EXPECT_EQ(seen[3].param("requestId"), "1");
    EXPECT_EQ(signedIn, 1);
    EXPECT_EQ(core::PersistentGameData::inst().deviceToken, "D1");
}

TEST(Messenger, TheStoredDeviceTokenIsSentAndKeptWhenAnAnswerHasNone) {
    MessengerRig rig;
    rig.messenger->addAuthRequest();
    ASSERT_TRUE(rig.run.until([&] { return rig.messenger->sessionToken() == "S1"; }));
    // Scripted after the first sign-in has finished, because the next getSession to arrive takes
    // the answer. It deliberately lacks a deviceToken.
    rig.server.script("getSession", {200, R"({"res": true, "sessionToken": "S9", "user_id": 5})"});
    rig.messenger->addAuthRequest();
    ASSERT_TRUE(rig.run.until([&] { return rig.messenger->sessionToken() == "S9"; }));

    auto sessions = rig.server.seen("getSession");
    ASSERT_EQ(sessions.size(), 2u);
    // Counting the key tells a missing parameter from an empty one; param() returns an empty
    // string for both.
    EXPECT_EQ(sessions[0].params.count("deviceToken"), 0u) << "a first run has no token to send";
    EXPECT_EQ(sessions[1].param("deviceToken"), "D1");
    EXPECT_EQ(core::PersistentGameData::inst().deviceToken, "D1")
        << "an answer without one keeps it";
    // Looks in the file on disk, since the token in memory would not prove that it was saved.
    EXPECT_NE(rig.run.readFile("preferences.json").find("D1"), std::string::npos);
}

// Both kinds of transport failure: an error status, and a transfer past its time limit.
TEST(Messenger, ATransportFailureIsSentAgainAfterThreeSecondsWithTheSameId) {
    for (bool timeOut : {false, true}) {
        SCOPED_TRACE(timeOut ? "time-out" : "error status");
        platform_test::RunOptions options;
        // This limit runs in real time and is well below the 2000 ms for which a frame may be
        // held, so the time-out arrives while a frame waits and the simulated clock hardly moves.
        options.transferLimit = std::chrono::milliseconds(300);
        MessengerRig rig(options);
        // One answer is scripted, so the resend finds the script empty and gets the default
        // {"res": true}. The stalled one is held until the server is destroyed.
        if (timeOut)
            rig.server.script("roll", {200, "{}", true});
        else
            rig.server.script("roll", {500, "broken"});
        int calls = 0;
        auto roll = rig.request("roll", {{"gameId", "3"}}, &calls);
        rig.messenger->addRequest(roll);
        // The state is watched because the callback cannot signal the failure: it stays silent
        // until an answer gets through.
        ASSERT_TRUE(rig.run.until([&] { return roll->state == ServerRequest::STATE_NEEDS_RETRY; }));
        double failedAt = rig.run.now();
        EXPECT_EQ(calls, 0) << "the caller hears nothing of a transport failure";
        ASSERT_TRUE(rig.run.until([&] { return rig.server.seen("roll").size() == 2; }));
        double resentAt = rig.run.now();
        ASSERT_TRUE(rig.run.until([&] { return calls == 1; }));

        auto rolls = rig.server.seen("roll");
        EXPECT_EQ(rolls[0].param("requestId"), "1");
        EXPECT_EQ(rolls[1].target, rolls[0].target) << "the same id and parameters";
        // Engine time is measured, in frames of 1/60 s, so the window leaves some room around the
        // three seconds.
        EXPECT_GE(resentAt - failedAt, 2.9);
        EXPECT_LT(resentAt - failedAt, 3.4);
        EXPECT_TRUE(rig.log.contains(timeOut ? "request ERROR = time-out"
                                             : "request ERROR = HTTP status 500"));
        // Four seconds is longer than the retry delay, so a needless further resend would have
        // time to be answered and raise the count.
        rig.run.seconds(4);
        EXPECT_EQ(calls, 1);
    }
}

TEST(Messenger, AnExpiredSessionSignsInAgainAndResendsTheRequest) {
    MessengerRig rig;
    int signedIn = 0;
    rig.messenger->addAuthRequest(rig.owner, [&](const auto&) { ++signedIn; });
    ASSERT_TRUE(rig.run.until([&] { return signedIn == 1; }));

    // The status is 200 and the error is in the body, so this is not a transport failure: the
    // messenger has to sign in before it resends.
    rig.server.script("roll", {200, R"({"error": "invalid_session"})"});
    int rollCalls = 0, loadCalls = 0;
    auto roll = rig.request("roll", {{"gameId", "8"}}, &rollCalls);
    rig.messenger->addRequest(roll);
    rig.messenger->addRequest(rig.request("loadGame", {{"gameId", "8"}}, &loadCalls));
    // The server numbers the sessions it opens, so "S2" means that the messenger's own sign-in has
    // been answered.
    ASSERT_TRUE(rig.run.until([&] { return rig.messenger->sessionToken() == "S2"; }));
    double signedInAt = rig.run.now();
    EXPECT_EQ(rollCalls, 0);
    ASSERT_TRUE(rig.run.until([&] { return rollCalls == 1; }));
    double resentAt = rig.run.now();
    ASSERT_TRUE(rig.run.until([&] { return loadCalls == 1; }));

    auto seen = rig.server.seen();
    std::vector<std::string> order;
    for (const auto& s : seen) order.push_back(s.command);
    // The resent roll still goes before loadGame, which was queued behind it: an expired session
    // does not change the order.
    EXPECT_EQ(order,
              (std::vector<std::string>{"getSession", "roll", "getSession", "roll", "loadGame"}));
    EXPECT_EQ(seen[1].param("sessionToken"), "S1");
    EXPECT_EQ(seen[3].param("sessionToken"), "S2");
    // The roll was the first request after the first sign-in, so its id is 0, and the resend keeps
    // it without using up a number. That is why loadGame also goes out with 0, as the first new id
    // of the second session.
    EXPECT_EQ(seen[3].param("requestId"), seen[1].param("requestId"));
    EXPECT_EQ(seen[4].param("requestId"), "0") << "ids restart with the new session";
    // The new session does not cut the wait short: the resend still comes about three seconds
    // later.
    EXPECT_GE(resentAt - signedInAt, 2.9);
    EXPECT_EQ(signedIn, 1) << "the messenger's own sign-in has no callback";
    EXPECT_TRUE(roll->response->ok);
}

// Sign-ins and ordinary requests travel in separate lanes. The roll is stalled on the server to
// keep the ordinary lane occupied while the sign-in completes.
TEST(Messenger, ASignInPassesARequestInFlightButTheNextWaitsForBoth) {
    MessengerRig rig;
    // A stalled transfer keeps every frame waiting for the full hold. At 50 ms the six frames
    // below cost about 0.3 s of real time; at the default 2000 ms they would take 12 s.
    rig.run.hold = std::chrono::milliseconds(50);  // the held answer should not hold the clock
    rig.server.script("roll", {200, R"({"res": true})", true});
    int rollCalls = 0, loadCalls = 0;
    auto roll = rig.request("roll", {}, &rollCalls);
    rig.messenger->addRequest(roll);
    // The roll must have reached the server before the sign-in is added; otherwise the sign-in
    // would go ahead of it and nothing would be in flight to pass.
    ASSERT_TRUE(rig.run.until([&] { return rig.server.count() == 1; }));
    rig.messenger->addAuthRequest();
    rig.messenger->addRequest(rig.request("loadGame", {}, &loadCalls));
    // The token is an optional without a value until a sign-in has succeeded.
    ASSERT_TRUE(rig.run.until([&] { return rig.messenger->sessionToken().has_value(); }));
    EXPECT_EQ(roll->state, ServerRequest::STATE_IN_PPOGRESS) << "two lanes, one request in each";
    rig.run.frames(6);
    EXPECT_TRUE(rig.server.seen("loadGame").empty()) << "the normal lane is still taken";

    // Releasing is permanent: later stalled answers would no longer be held either.
    rig.server.release();
    ASSERT_TRUE(rig.run.until([&] { return loadCalls == 1; }));
    EXPECT_EQ(rollCalls, 1);
    auto seen = rig.server.seen();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1].command, "getSession");
    // loadGame was queued before the token was known, yet carries it, so the session is filled in
    // when a request is sent and not when it is added.
    EXPECT_EQ(seen[2].param("sessionToken"), "S1");
}

TEST(Messenger, AFailedSignInPausesTheQueueUntilTheRetry) {
    MessengerRig rig;
    std::function<void()> retry;
    // The alert is replaced by one that just keeps the retry function, so the test decides when
    // the player would press the button.
    core::net::ServerMessenger::SetNetworkAlert(
        [&](std::function<void()> r) { retry = std::move(r); });
    rig.server.script("getSession", {200, R"({"error": "maintenance"})"});
    int signedIn = 0, profile = 0;
    rig.messenger->addAuthRequest(rig.owner, [&](const auto&) { ++signedIn; });
    rig.messenger->addRequest(rig.request("getProfile", {}, &profile));
    ASSERT_TRUE(rig.run.until([&] { return static_cast<bool>(retry); }));
    EXPECT_TRUE(rig.messenger->isPaused);
    // Ten seconds is well past the three-second resend delay, so an automatic retry would show up
    // as a second request. It also moves the clock that localTime is checked against.
    rig.run.seconds(10);
    EXPECT_EQ(rig.server.count(), 1u) << "nothing is sent while paused";
    EXPECT_EQ(profile, 0);

    retry();
    ASSERT_TRUE(rig.run.until([&] { return profile == 1; }));
    auto sessions = rig.server.seen("getSession");
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_EQ(sessions[0].param("localTime"), "2021-12-15 10:00:00");
    // A resend of the stored request would repeat 10:00:00; the later time shows that the
    // parameters were collected again.
    EXPECT_EQ(sessions[1].param("localTime"), "2021-12-15 10:00:10") << "the retry is built afresh";
    // The callback given to the first sign-in carries over to the rebuilt one and runs once over
    // both attempts.
    EXPECT_EQ(signedIn, 1);
    EXPECT_TRUE(rig.log.contains("error message callback"));
}

TEST(Messenger, SilentCommandsLogOnlyTheirTransportErrors) {
    MessengerRig rig;
    rig.server.script("getUserChatInfo", {503, "busy"});
    int calls = 0;
    rig.messenger->addRequest(rig.request("getUserChatInfo", {{"gameId", "4"}}, &calls));
    // An answer reaches the caller only after the resend, so by now both the failed and the
    // successful transfer have had their chance to log.
    ASSERT_TRUE(rig.run.until([&] { return calls == 1; }));
    EXPECT_TRUE(rig.log.contains("request ERROR = HTTP status 503"));
    // Neither the command's name nor the success line may appear, although the transport error
    // above is still logged.
    EXPECT_FALSE(rig.log.contains("getUserChatInfo"));
    EXPECT_FALSE(rig.log.contains("request OK response"));
}

}  // namespace

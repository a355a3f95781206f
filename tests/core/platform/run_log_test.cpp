// The run log "/log.txt": opened once a run, two lines a message, and never a token or an e-mail
// address in it (nor in the log itself).

#include <gtest/gtest.h>

#include <fstream>

#include "core/main.h"
#include "core/platform_gp.h"
#include "messenger_rig.h"

namespace {

using platform_test::MessengerRig;

// Resumes one character after each hit, so overlapping matches count as well: "aa" in "aaa" gives
// 2. The run log test needs a count rather than a plain find, because a message written twice
// would still be found.
std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(RunLog, NoTokenOrEmailAddressReachesTheLogOrTheFile) {
    MessengerRig rig;
    // Logging to the file has to be on before the first request goes out, or the lines that could
    // carry a secret would not be in the file that is searched at the end.
    core::Main::EnableLoggingToFile();
    const std::vector<std::string> secrets{"sess-7f3a9c", "dev-42b8e1",
                                           "push-9d8c7b", "ann.player@example.com",
                                           "sess-leak-5", "dev-leak-6"};
    rig.server.script("getSession", {200, R"({"res": true, "sessionToken": "sess-7f3a9c",
                                              "deviceToken": "dev-42b8e1", "user_id": 77})"});
    // The second sign-in answer is a refusal, because it has an "error" key, yet it still carries
    // both tokens. Masking must therefore not depend on the answer being a success.
    rig.server.script("getSession", {200, R"({"error": "busy", "sessionToken": "sess-leak-5",
                                              "deviceToken": "dev-leak-6"})"});
    rig.server.script(
        "getProfile",
        {200, R"({"res": true, "profile": {"name": "Ann", "email": "ann.player@example.com"}})"});
    // The alert hands over a callback that would try again. It is only stored here, and its being
    // set is the sign that the second sign-in has failed.
    std::function<void()> retry;
    core::net::ServerMessenger::SetNetworkAlert(
        [&](std::function<void()> r) { retry = std::move(r); });

    rig.messenger->addAuthRequest();
    int calls = 0;
    rig.messenger->addRequest(rig.request(
        "sendSocialInfo", {{"firstName", "Ann"}, {"email", "ann.player@example.com"}}, &calls));
    rig.messenger->addRequest(rig.request("sendFcmToken", {{"token", "push-9d8c7b"}}, &calls));
    rig.messenger->addRequest(rig.request("getProfile", {}, &calls));
    // All three callbacks must have run before the next sign-in is queued, so that getProfile
    // travels with the session token of the first answer.
    ASSERT_TRUE(rig.run.until([&] { return calls == 3; }));
    rig.messenger->addAuthRequest();
    ASSERT_TRUE(rig.run.until([&] { return static_cast<bool>(retry); }));

    // The server got every value in the clear.
    EXPECT_EQ(rig.server.seen("sendSocialInfo").at(0).param("email"), "ann.player@example.com");
    EXPECT_EQ(rig.server.seen("sendFcmToken").at(0).param("token"), "push-9d8c7b");
    // Index 1 is the second sign-in. It sends back the device token that the first answer
    // delivered, which shows that the real value was kept and only the log was masked.
    EXPECT_EQ(rig.server.seen("getSession").at(1).param("deviceToken"), "dev-42b8e1");
    EXPECT_EQ(rig.server.seen("getProfile").at(0).param("sessionToken"), "sess-7f3a9c");

    std::string file = rig.run.readFile("log.txt");
    // These four checks prove that the requests and answers were logged at all. Without them an
    // empty file would pass the search for secrets below.
    EXPECT_NE(file.find("doRequest: fullurl = "), std::string::npos);
    EXPECT_NE(file.find("request=sendSocialInfo&firstName=Ann&email=***"), std::string::npos);
    EXPECT_NE(file.find("sessionToken = ***"), std::string::npos);
    EXPECT_NE(file.find("response err = "), std::string::npos);
    for (const auto& secret : secrets) {
        EXPECT_EQ(file.find(secret), std::string::npos) << secret << " in log.txt";
        EXPECT_FALSE(rig.log.contains(secret)) << secret << " in the log";
    }
}

TEST(RunLog, IsOpenedOnceARunAndWritesEachMessageOnce) {
    platform_test::PlatformRun run;
    testing_support::LogWatch log(run.app().log());
    {
        // The inner scope closes the stream, so the old line is on disk before Main opens the
        // file. Its absence later shows that the file is emptied, not appended to.
        std::ofstream stale(run.dataDir() / "log.txt");
        stale << "line of the last run\n";
    }
    std::vector<std::string> calls;
    // The hooks are set before the component is added, because adding it already runs the first
    // init and with it these calls.
    core::Main::hooks().markOldUserFromPreferences = [&] { calls.push_back("old user"); };
    core::Main::hooks().attributionInit = [&] { calls.push_back("attribution"); };
    core::Main::hooks().loadScene = [&](const std::string& scene) { calls.push_back(scene); };
    run.app().world().addRoot("Main")->add<core::Main>();
    engine::logInfo("first marker");
    // A second init in the same run. It logs wasInited = True, and the list of calls below still
    // has three entries, so it repeats none of the start-up steps.
    core::Main::init();
    engine::logWarning("second marker");

    std::string file = run.readFile("log.txt");
    EXPECT_EQ(file.find("line of the last run"), std::string::npos);
    // The text searched for ends in two line breaks, so the count covers the message together with
    // the empty line that follows it.
    EXPECT_EQ(occurrences(file, "Main.init wasInited = False\n\n"), 1u);
    EXPECT_EQ(occurrences(file, "Main.init wasInited = True\n\n"), 1u);
    EXPECT_EQ(occurrences(file, "first marker\n\n"), 1u);
    EXPECT_EQ(occurrences(file, "second marker\n\n"), 1u);
    EXPECT_NE(file.find("Detected Standalone platform"), std::string::npos);
    EXPECT_EQ(calls, (std::vector<std::string>{"old user", "attribution", "TabletScene"}));
    EXPECT_TRUE(core::Main::wasInited());
}

}  // namespace

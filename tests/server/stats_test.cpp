// The statistics endpoint over HTTP: signed form POSTs, checked against the system's md5sum;
// a bad signature is refused and keeps nothing.

#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdio>
#include <fstream>

#include "engine/json.h"
#include "server/sandbox.h"
#include "server/stats_endpoint.h"
#include "support/log_watch.h"
#include "support/test_run.h"

namespace {

using testing_support::md5sum;

constexpr std::int64_t kStart = 1767225600000;  // 2026-01-01 00:00:00 UTC

// Every test gets its own box and its own HTTP server. Members are destroyed in reverse order, so
// the log watch, declared first, outlives the box. The local pointer is not deleted here, and post
// needs it to be non-null.
class StatsEndpoint : public ::testing::Test {
protected:
    testing_support::LogWatch watch;
    server::Sandbox box{std::filesystem::path(VANTOR_TEST_CONTENT_DIR) / "server", 3, kStart};
    server::LocalServer* local = nullptr;
    std::string secret = server::defaultStatsSecret();

    // A fatal failure in SetUp makes gtest skip the test body, so post is not reached with a null
    // server.
    void SetUp() override {
        local = box.serve();
        ASSERT_NE(local, nullptr);
    }
    void TearDown() override { box.log().flushTo(engine::log()); }

    // Params is a multimap, so a form can carry the same key twice. The result holds no response
    // when the request itself failed.
    httplib::Result post(const httplib::Params& form) {
        httplib::Client client("127.0.0.1", local->port());
        return client.Post(server::kStatsPath, form);
    }
    // A missing response or a body that does not parse becomes an empty Json, so callers can go on
    // reading fields without a null check.
    static engine::Json json(const httplib::Result& r) {
        return r ? engine::Json::parse(r->body).value_or(engine::Json()) : engine::Json();
    }
};

TEST_F(StatsEndpoint, TheTimeQueryAnswersTheServersClockWhenSigned) {
    EXPECT_EQ(secret.size(), 20u);
    // 42500 ms is 42.5 s and the answer is in whole seconds, so the expected time is 1767225600 +
    // 42 = 1767225642.
    box.clock().advance(42500);
    auto r = post({{"cmd", "time/get"}, {"sig", md5sum("time/get" + secret)}});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    engine::Json answer = json(r);
    EXPECT_TRUE(answer.getBool("success"));
    EXPECT_EQ(answer.get("response").getInt64("time"), kStart / 1000 + 42);

    // A wrong secret, a changed command, no signature or two of them: refused.
    const httplib::Params refused[] = {
        {{"cmd", "time/get"}, {"sig", md5sum("time/get" + std::string("wrongSecret000000000"))}},
        {{"cmd", "time/got"}, {"sig", md5sum("time/get" + secret)}},
        {{"cmd", "time/get"}},
        {{"cmd", "time/get"}, {"sig", md5sum("time/get" + secret)}, {"sig", "0"}},
    };
    // The last form carries a correct signature as well, so its refusal shows that a second sig
    // field is enough to fail.
    for (const auto& form : refused) {
        auto bad = post(form);
        ASSERT_TRUE(bad);
        EXPECT_EQ(bad->status, 403);
        EXPECT_FALSE(json(bad).getBool("success"));
        EXPECT_EQ(json(bad).get("response").getText("message"), "bad_signature");
    }
}

TEST_F(StatsEndpoint, SignedEventsAreKeptAndABadSignatureKeepsNothing) {
    std::string records = R"([{"type":"visits","playing_day":1},{"type":"visits","country":"DE"}])";
    std::string b64;
    {
        // With -w0 base64 does not wrap its output, so no newline gets into the text that is
        // signed. The JSON has no single quote that would end the shell's quoting. fgets returns
        // at most 511 characters at a time, hence the loop.
        FILE* pipe = popen(("printf '%s' '" + records + "' | base64 -w0").c_str(), "r");
        char buffer[512];
        while (pipe != nullptr && fgets(buffer, sizeof buffer, pipe) != nullptr) b64 += buffer;
        if (pipe != nullptr) pclose(pipe);
    }
    ASSERT_FALSE(b64.empty());

    // The signature is the MD5 of command, events text and secret, joined in that order. The extra
    // x spoils only the signature; the payload is the one accepted below.
    auto bad = post({{"cmd", "events/write"},
                     {"events", b64},
                     {"sig", md5sum("events/write" + b64 + "x" + secret)}});
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->status, 403);
    EXPECT_TRUE(server::readStatsRecords(box.dataDir()).empty());

    auto good = post(
        {{"cmd", "events/write"}, {"events", b64}, {"sig", md5sum("events/write" + b64 + secret)}});
    ASSERT_TRUE(good);
    EXPECT_EQ(good->status, 200);
    EXPECT_TRUE(json(good).getBool("success"));
    auto kept = server::readStatsRecords(box.dataDir());
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(engine::Json::parse(kept[1])->getText("country"), "DE");

    // Signed but not Base64 of a JSON array of objects: refused, nothing more kept.
    for (std::string events : {std::string("not base64!"), std::string("WzFd") /* [1] */}) {
        // The signature is right here, so the 400 is about the payload; a bad signature gives 403.
        auto wrong = post({{"cmd", "events/write"},
                           {"events", events},
                           {"sig", md5sum("events/write" + events + secret)}});
        ASSERT_TRUE(wrong);
        EXPECT_EQ(wrong->status, 400) << events;
    }
    EXPECT_EQ(server::readStatsRecords(box.dataDir()).size(), 2u);
}

TEST_F(StatsEndpoint, TheSecretComesFromTheOptions) {
    // The secret is set before the reopen, and local is fetched again because post takes the port
    // from it. The fixture's secret still holds the default, so signing with it is now refused.
    box.options().statsSecret = "otherSecret123456789";
    local = nullptr;
    box.reopen();
    local = box.serve();
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(post({{"cmd", "time/get"}, {"sig", md5sum("time/get" + secret)}})->status, 403);
    EXPECT_EQ(post({{"cmd", "time/get"}, {"sig", md5sum("time/getotherSecret123456789")}})->status,
              200);
}

}  // namespace

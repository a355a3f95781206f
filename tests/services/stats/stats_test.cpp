// The publisher statistics client: the signature (checked against the system's md5sum), the
// upload rules (only what an accepted upload carried is removed, at most 20 records, one upload
// at a time), the time query and the visits record.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/config.h"
#include "core/localization.h"
#include "engine/app.h"
#include "engine/downloads.h"
#include "engine/json.h"
#include "engine/node.h"
#include "engine/preferences.h"
#include "engine/world.h"
#include "services/attribution_helper.h"
#include "services/orvane_stats.h"
#include "support/test_run.h"

namespace {

using testing_support::md5sum;

using services::NV::OrvaneResponse;
using services::NV::OrvaneStats;

constexpr std::int64_t kStartMs = 1767225600000;  // 2026-01-01 00:00:00 UTC

// Keeps every request unanswered until the test answers it.
class ScriptTransport final : public engine::Transport {
public:
    // Tests address a request by its index in `sent`. Entries are only ever added, so an index
    // stays good for the whole test.
    struct Sent {
        Id id;
        engine::Request request;
        bool answered = false;
    };
    std::vector<Sent> sent;

    void submit(Id id, const engine::Request& request) override { sent.push_back({id, request}); }
    // Hands over the finished requests and empties the list in one step, so each answer is
    // delivered once.
    std::vector<Finished> poll() override { return std::exchange(done_, {}); }
    // Ignored, so a cancelled request stays in the list and can still be answered.
    void cancel(Id) override {}
    // Returns at once whatever the timeout, so a test never really sleeps.
    bool waitForActivity(int) override { return !done_.empty(); }

    // The request itself succeeds with status 200 whatever the body says; a refusal by the service
    // is expressed in the body. The client sees nothing until the next poll, so tests run frames
    // afterwards.
    void answer(std::size_t i, std::string body) {
        engine::Response r;
        r.ok = true;
        r.status = 200;
        r.body = std::move(body);
        finish(i, r);
    }
    // A failure of the connection, as opposed to a refusal: no body arrives at all.
    void lose(std::size_t i) {
        engine::Response r;
        r.failure = engine::Failure::NoConnection;
        r.error = "no connection";
        finish(i, r);
    }
    // The requests of one command, in the order sent.
    std::vector<std::size_t> of(const std::string& cmd) const {
        // Compares with the start of the raw body, so the command must be passed form-escaped:
        // "time%2Fget", not "time/get".
        std::vector<std::size_t> out;
        for (std::size_t i = 0; i < sent.size(); ++i)
            if (sent[i].request.body.rfind("cmd=" + cmd, 0) == 0) out.push_back(i);
        return out;
    }

private:
    void finish(std::size_t i, const engine::Response& r) {
        // Answering the same request twice fails the test. The assertion only leaves this
        // function, so the second answer is not delivered but the test body goes on.
        ASSERT_FALSE(sent[i].answered);
        sent[i].answered = true;
        done_.push_back({sent[i].id, r});
    }
    std::vector<Finished> done_;
};

// Escapes the slash and nothing else, which is enough for command names such as "time/get".
std::string escapedSlash(const std::string& cmd) {
    std::string out;
    for (char c : cmd) out += c == '/' ? std::string("%2F") : std::string(1, c);
    return out;
}

struct StatsRun {
    explicit StatsRun(core::ReskinVersion edition = core::ReskinVersion::Quillmoor,
                      std::string model = "Desktop")
        : run(options(script, std::move(model))) {
        // The edition, the server address and the language are set before the client is created,
        // because its first request goes out in the frames below.
        core::Config::SetReskinVersion(edition);
        core::Config::SetServerBaseUrl("http://server.test");
        core::Localization::SetSystemLanguage("de_DE.UTF-8");
        stats = &OrvaneStats::Ensure();
        run.frames(2);  // start(): the time query
    }
    // Static because it runs while `run` is still being constructed. It passes the transport's
    // address out through the reference before giving up ownership.
    static testing_support::TestRunOptions options(ScriptTransport*& script, std::string model) {
        testing_support::TestRunOptions o;
        o.wallStartMs = kStartMs;
        o.display.deviceModel = std::move(model);
        auto transport = std::make_unique<ScriptTransport>();
        script = transport.get();
        o.transport = std::move(transport);
        return o;
    }
    // Seconds of frames.
    void wait(double seconds) { run.frames(static_cast<int>(seconds * 60 + 0.5)); }
    void addEvents(int count) {
        // "AppStart" is the event name that makes a record, so each call asks for one.
        for (int i = 0; i < count; ++i) stats->SendEvent("AppStart");
    }
    // The records an upload carried.
    std::vector<engine::Json> carried(std::size_t i) const {
        const std::string& body = script->sent[i].request.body;
        // The 7 is the length of "events=", and the value runs up to the next ampersand. Use this
        // only for uploads: without the field the offset would point into unrelated text.
        auto start = body.find("events=") + 7;
        std::string b64 = body.substr(start, body.find('&', start) - start);
        auto records = engine::Json::parse(decode(b64));
        // Text that does not parse gives an empty list, which then shows up as a wrong record
        // count in the test.
        return records ? records->items() : std::vector<engine::Json>{};
    }
    static std::string decode(std::string escaped) {
        // Undo the form escaping of "+", "/" and "=", then Base64.
        std::string b64;
        for (std::size_t i = 0; i < escaped.size(); ++i) {
            if (escaped[i] == '%') {
                // Reads the two digits after the percent sign as hex: "%2B" gives 0x2B, a plus
                // sign. The extra step of two skips the digits, and the loop itself moves past the
                // sign.
                b64 += static_cast<char>(std::stoi(escaped.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                b64 += escaped[i];
            }
        }
        static const std::string kAlphabet =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        std::string out;
        unsigned v = 0;
        int bits = 0;
        for (char c : b64) {
            if (c == '=') break;
            v = v << 6 | static_cast<unsigned>(kAlphabet.find(c));
            bits += 6;
            if (bits >= 8) {
                bits -= 8;
                // `v` is never cleared. The mask drops bits already used, and unsigned overflow
                // just loses the oldest ones.
                out += static_cast<char>(v >> bits & 0xFF);
            }
        }
        return out;
    }

    // Must stay declared before `run`. Building `run` calls `options`, which stores the transport
    // here; declared later, this null initialiser would overwrite the pointer.
    ScriptTransport* script = nullptr;
    testing_support::TestRun run;
    OrvaneStats* stats = nullptr;
};

// The lengths sit around MD5's 64-byte block. Padding takes at least 9 bytes, so 55 characters
// still fit in one block, 56 need a second, and 64 fill a block completely before any padding.
TEST(OrvaneStats, SignaturesAreTheMd5OfTheSortedValuesAndTheSecret) {
    // Our MD5 against the system's, across block boundaries and on UTF-8.
    for (const std::string& text :
         {std::string(), std::string("abc"), std::string(55, 'x'), std::string(56, 'y'),
          std::string(64, 'z'), std::string(200, 'q'), std::string("caf\xC3\xA9 \xE4\xB8\xAD")})
        EXPECT_EQ(services::NV::Md5Hex(text), md5sum(text)) << text.size();

    StatsRun s;
    std::string secret = OrvaneStats::kSecretKey();
    EXPECT_EQ(secret.size(), 20u);
    auto times = s.script->of("time%2Fget");
    ASSERT_EQ(times.size(), 1u) << "one time query at start";
    const engine::Request& query = s.script->sent[times[0]].request;
    EXPECT_EQ(query.method, engine::Request::Method::Post);
    EXPECT_EQ(query.url, "http://server.test/stats");
    // The signature covers the plain "time/get", while the body carries the escaped form.
    EXPECT_EQ(query.body,
              "cmd=" + escapedSlash("time/get") + "&sig=" + md5sum("time/get" + secret));

    s.addEvents(2);
    // Two records are far below the limit, so they leave with the timed upload and not at once.
    s.wait(10);
    auto uploads = s.script->of("events%2Fwrite");
    ASSERT_EQ(uploads.size(), 1u);
    const std::string& body = s.script->sent[uploads[0]].request.body;
    // "cmd", then "events", then "sig" over "events/write", the Base64 text and the secret.
    std::string events = s.stats->eventCache().eventJsonText();
    // The upload is still unanswered, so its records are still in the cache and can be encoded
    // again for comparison.
    std::string b64 = services::Base64(events);
    // Takes everything after "&sig=", which is 5 characters long. The length check below then also
    // shows that nothing follows the signature.
    std::string sig = body.substr(body.find("&sig=") + 5);
    EXPECT_EQ(sig, md5sum("events/write" + b64 + secret));
    EXPECT_EQ(sig.size(), 32u);
    EXPECT_EQ(body.find("cmd="), 0u);
    EXPECT_LT(body.find("&events="), body.find("&sig="));
    // Keys beginning with "sig" stay out; the order is by "key=value".
    EXPECT_EQ(services::NV::Signature({{"b", "2"}, {"sigma", "x"}, {"a", "1"}}, "S"),
              md5sum("12S"));
}

// The count over the whole test: 3 records go out and 2 join them, making 5. The loss and the
// refusal leave 5. The third upload carries those 5, one more arrives, and acceptance leaves 1.
TEST(OrvaneStats, AnUploadRemovesOnlyWhatTheServiceAcceptedOneAtATime) {
    StatsRun s;
    s.wait(10);
    EXPECT_TRUE(s.script->of("events%2Fwrite").empty()) << "an empty cache sends nothing";

    s.addEvents(3);
    s.wait(10);
    auto uploads = s.script->of("events%2Fwrite");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(s.carried(uploads[0]).size(), 3u);
    s.addEvents(2);  // while the upload is under way
    // Three times the wait that was enough for the first upload, so a second one would have had
    // time to appear.
    s.wait(30);
    EXPECT_EQ(s.script->of("events%2Fwrite").size(), 1u) << "no second upload while one runs";

    // A lost answer and a refusal keep every record.
    s.script->lose(uploads[0]);
    // The answer reaches the client only when a frame polls the transport.
    s.run.frames(2);
    EXPECT_EQ(s.stats->eventCache().length(), 5);
    s.wait(10);
    // Has to be asked for again after each wait, as the list of indexes is a copy made at the time
    // of the call.
    uploads = s.script->of("events%2Fwrite");
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(s.carried(uploads[1]).size(), 5u);
    // The request succeeds here, but the body says the service refused it, and that counts like a
    // lost answer.
    s.script->answer(uploads[1], R"({"success": false, "response": {"message": "busy"}})");
    s.run.frames(2);
    EXPECT_EQ(s.stats->eventCache().length(), 5);

    // An accepted upload removes what it carried, not what came meanwhile.
    s.wait(10);
    uploads = s.script->of("events%2Fwrite");
    ASSERT_EQ(uploads.size(), 3u);
    s.addEvents(1);
    // An empty object names neither success nor error, and it counts as accepted.
    s.script->answer(uploads[2], "{}");
    s.run.frames(2);
    EXPECT_EQ(s.stats->eventCache().length(), 1);
    EXPECT_FALSE(s.stats->uploading());
}

TEST(OrvaneStats, TheTwentyFirstRecordUploadsAtOnceAndTheCacheStaysAtTwenty) {
    struct Case {
        bool accepted;
        int left;
    };
    for (Case c : {Case{true, 1}, Case{false, 20}}) {
        SCOPED_TRACE(c.accepted);
        StatsRun s;
        s.addEvents(20);
        // Exactly 20 records do not start an upload by themselves; it takes one more.
        EXPECT_TRUE(s.script->of("events%2Fwrite").empty());
        s.addEvents(1);
        s.run.frames(1);
        auto uploads = s.script->of("events%2Fwrite");
        ASSERT_EQ(uploads.size(), 1u) << "the full cache goes at once";
        EXPECT_EQ(s.carried(uploads[0]).size(), 20u);
        // Brings the total to 24 records added, while the cache still reports its limit of 20.
        s.addEvents(3);  // more while it is full and the upload runs
        EXPECT_EQ(s.stats->eventCache().length(), 20);
        // The refusal arrives with status 200 as well, but its body is not JSON, so it is treated
        // as an error.
        if (c.accepted)
            s.script->answer(uploads[0], R"({"success": "TRUE"})");
        else
            s.script->answer(uploads[0], "<html>Bad Gateway</html>");
        s.run.frames(2);
        // Of the 24 records the upload carried 20. Accepted, the other 4 remain; refused, the
        // cache stays full at 20.
        EXPECT_EQ(s.stats->eventCache().length(), c.accepted ? 4 : 20);
        EXPECT_LE(s.stats->eventCache().length(), OrvaneStats::kEventCacheSize);
    }
}

TEST(OrvaneStats, AnswersReadAsTheServiceWritesThem) {
    struct Case {
        const char* body;
        bool error;
        const char* message;
        // Empty when the answer holds no time that can be used, which is separate from being an
        // error.
        std::optional<std::int64_t> time;
    };
    // Flags may come as booleans or as text such as "True", and an answer without any flag is not
    // an error. The time is read from a whole number or from its digits as text, but 12.5 is left
    // out. A JSON list gets the same message as text that is not JSON.
    const Case cases[] = {
        {"{}", false, "", std::nullopt},
        {R"({"success": false})", true, "", std::nullopt},
        {R"({"error": true})", true, "", std::nullopt},
        {R"({"error": "True", "response": {"message": "bad sig"}})", true, "bad sig", std::nullopt},
        {R"({"success": "yes", "response": {"time": "1767225600"}})", false, "", 1767225600},
        {R"({"success": true, "response": {"time": 12.5}})", false, "", std::nullopt},
        {"[1, 2]", true, "Decoded json is not Hashtable", std::nullopt},
        {"not json", true, "Decoded json is not Hashtable", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        OrvaneResponse r = OrvaneResponse::fromBody(c.body);
        EXPECT_EQ(r.isError, c.error);
        EXPECT_EQ(r.error, c.message);
        EXPECT_EQ(r.response, c.time);
    }
    OrvaneResponse shown;
    shown.isError = true;
    shown.error = "e";
    shown.response = 5;
    // Each part goes on a line of its own, and the last line ends with a line break too.
    EXPECT_EQ(shown.text(), "Error: e\nResponse: 5\n");
}

TEST(OrvaneStats, TheTimeQueryCorrectsEventTimes) {
    StatsRun s(core::ReskinVersion::Quillmoor, "A-Very-Long-Device-Model-X");
    auto first = s.script->of("time%2Fget");
    ASSERT_EQ(first.size(), 1u);
    // The query sent at start is lost on purpose, so that the first record has to be made without
    // a server time.
    s.script->lose(first[0]);
    s.run.frames(2);
    EXPECT_EQ(s.stats->serverTime(), -1) << "a failed query leaves the clock unknown";

    // Without a known time the local clock; the install time is kept from then on.
    s.addEvents(1);
    engine::Json record = s.stats->eventCache().GetArrayList().back();
    // Event times are text in whole seconds, here 1767225600. The tolerance of one covers the
    // frames that have run since the start.
    EXPECT_NEAR(std::stoll(record.getText("event_time")), kStartMs / 1000, 1);
    EXPECT_EQ(record.getText("install_time"), record.getText("event_time"));
    // The model name is cut to its first 20 characters.
    EXPECT_EQ(record.getText("device_type"), "A-Very-Long-Device-M");
    // Comes from the system language "de_DE.UTF-8" set by `StatsRun`.
    EXPECT_EQ(record.getText("country"), "DE");
    EXPECT_EQ(record.getText("type"), "visits");
    EXPECT_EQ(record.getText("event_name"), "AppStart");
    EXPECT_EQ(record.getText("platform"), "unknown");
    EXPECT_EQ(record.getInt("playing_day"), 1);
    EXPECT_TRUE(record.get("offline").isNumber());

    std::int64_t got = 0;
    std::string error;
    s.stats->GetTime([&](std::int64_t t) { got = t; }, [&](const std::string& e) { error = e; });
    // The request reaches the transport only when a frame runs, so it cannot be looked up before
    // this.
    s.run.frames(1);
    auto second = s.script->of("time%2Fget");
    ASSERT_EQ(second.size(), 2u);
    s.script->answer(second[1], R"({"success": true, "response": {"time": 2000000000}})");
    s.run.frames(2);
    EXPECT_EQ(got, 2000000000);
    EXPECT_TRUE(error.empty());
    s.addEvents(1);
    record = s.stats->eventCache().GetArrayList().back();
    // The new record follows the time just learned instead of the local clock, which is years
    // behind it.
    EXPECT_NEAR(std::stoll(record.getText("event_time")), 2000000000, 2);
    // The install time was fixed by the first record, so it stays at the old local value although
    // the event time has jumped ahead.
    EXPECT_EQ(record.getText("install_time"),
              s.stats->eventCache().GetArrayList()[0].getText("install_time"));

    // This query is answered with an error, so only the second callback comes into play.
    s.stats->GetTime(nullptr, [&](const std::string& e) { error = e; });
    s.run.frames(1);
    s.script->answer(s.script->of("time%2Fget").back(),
                     R"({"error": true, "response": {"message": "down"}})");
    s.run.frames(2);
    // The caller receives the message from inside the response object.
    EXPECT_EQ(error, "down");
    EXPECT_EQ(s.stats->serverTime(), 2000000000) << "an error keeps the last known time";
}

TEST(OrvaneStats, PlayingDaysAndCountries) {
    StatsRun s;
    EXPECT_EQ(s.stats->PlayingDay(), 1);
    // Only the first call in the same second gets a day number; the repeat gets 0.
    EXPECT_EQ(s.stats->PlayingDay(), 0) << "within the same second";
    // 86401 s after the first request.
    engine::Preferences& prefs = s.run.app().preferences();
    // Moves the stored install time back instead of the clock forward. 86401 seconds hold one full
    // day of 86400, and as the count starts at 1 the result is 2.
    prefs.setInt64("install_unix_time", prefs.getInt64("install_unix_time") - 86401);
    EXPECT_EQ(s.stats->PlayingDay(), 2);

    // Accepts language names as well as locale tags. The codes are not the ISO ones for these
    // places: "cs_CZ" gives "HK" and "nl_NL" gives "BE", so they must not be tidied up. The region
    // does not decide, as "pt_BR" gives "PT". Unknown names, "C" and an empty name fall back to
    // "US".
    const std::pair<const char*, const char*> countries[] = {
        {"Bulgarian", "BJ"}, {"cs_CZ.UTF-8", "HK"}, {"el_GR", "JR"}, {"Faroese", "FU"},
        {"sr_RS", "SP"},     {"eu_ES", "US"},       {"nl_NL", "BE"}, {"ChineseTraditional", "CN"},
        {"zh-Hant", "CN"},   {"pt_BR", "PT"},       {"C", "US"},     {"", "US"},
        {"Klingon", "US"}};
    for (const auto& [language, code] : countries)
        EXPECT_EQ(OrvaneStats::CountryCode(language), code) << language;
}

TEST(OrvaneStats, OnlyTheQuillmoorEditionTracksTheAppStart) {
    for (auto edition :
         {core::ReskinVersion::Blue, core::ReskinVersion::Green, core::ReskinVersion::Quillmoor}) {
        StatsRun s(edition);
        services::OrVaneHelper::trackAppStart();
        // The comparison yields a bool that counts as 1 or 0, so it is the expected number of
        // records.
        EXPECT_EQ(s.stats->eventCache().length(), edition == core::ReskinVersion::Quillmoor);
        s.stats->SendEvent("SomethingElse");
        EXPECT_LE(s.stats->eventCache().length(), 1) << "no other name makes a record";
    }
}

TEST(OrvaneStats, TheDormantSaveLoadsBack) {
    StatsRun s;
    s.addEvents(2);
    std::string saved = s.stats->GetSave();
    // Loading replaces what was cached: the 2 records are gone, the null entry is skipped and the
    // one object remains.
    s.stats->Load("[null, {\"a\": 1}]");
    EXPECT_EQ(s.stats->eventCache().length(), 1);
    // Text that cannot be parsed empties the cache and does not keep the earlier content.
    s.stats->Load("{broken");
    EXPECT_EQ(s.stats->eventCache().length(), 0);
    // The saved text comes back character for character, so saving and loading lose nothing and
    // keep the order.
    s.stats->Load(saved);
    EXPECT_EQ(s.stats->eventCache().eventJsonText(), saved);
}

}  // namespace

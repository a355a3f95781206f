// Downloads over the real transport, against servers on the loopback interface.

#include "engine/curl_transport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/clock.h"
#include "engine/node.h"
#include "engine/world.h"
#include "loopback_server.h"
#include "support/log_watch.h"

using engine::CurlOptions;
using engine::Downloads;
using engine::Failure;
using engine::Response;
using testing_support::LoopbackServer;
using testing_support::TestCertificate;

namespace {

// A maxBody or timeout of zero leaves the default of CurlOptions in place: limits(1000) changes
// only the body cap, limits(0, 300 ms) only the time limit. The certificate path is assigned in
// either case.
CurlOptions limits(std::size_t maxBody, std::chrono::milliseconds timeout = {},
                   std::string trusted = {}) {
    CurlOptions options;
    if (maxBody > 0) options.maxBody = maxBody;
    if (timeout.count() > 0) options.timeout = timeout;
    options.trustedCertificates = std::move(trusted);
    return options;
}

// A run's worth of downloads, driven frame by frame on the simulated clock, waiting for the
// server in real time between frames.
class Network {
public:
    explicit Network(CurlOptions options = {})
        : downloads(engine::makeCurlTransport(std::move(options))) {}

    // Callbacks run inside poll(), and garbage is collected after it, so a node that a callback
    // destroys is freed in the same frame but not while callbacks are still running.
    void frame() {
        clock.beginFrame();
        downloads.poll();
        world.collectGarbage();
    }
    // Frames until `done` holds, for about ten seconds at most.
    bool runUntil(const std::function<bool()>& done) {
        // 500 rounds with waits of up to 20 ms give the ten seconds. Activity ends a wait early,
        // so the limit can come sooner. A condition that already holds runs no frame at all.
        for (int i = 0; i < 500 && !done(); ++i) {
            frame();
            // Asked again after the frame, so that an answer just delivered is not followed by a
            // needless wait.
            if (!done()) downloads.waitForActivity(20);
        }
        return done();
    }
    // One answer for `url`, fetched by a fresh owner.
    Response fetch(const std::string& url) {
        // Stays empty until the callback runs. If no answer comes within the limit, the
        // expectation records a failure with the url and the caller gets a default Response.
        std::optional<Response> answer;
        downloads.get(*world.addRoot("Fetch"), url, [&](const Response& r) { answer = r; });
        EXPECT_TRUE(runUntil([&] { return answer.has_value(); })) << url;
        return answer.value_or(Response{});
    }

    engine::Clock clock = engine::Clock::simulated(1'700'000'000'000);
    engine::World world{nullptr};
    // Declared last and so destroyed first, while the world with the owners of its requests still
    // exists.
    Downloads downloads;
};

class CurlTransportTest : public ::testing::Test {
protected:
    // Built before the server and the network and destroyed after them, so it is in place during
    // their start and shutdown too.
    testing_support::LogWatch watch;
    LoopbackServer server;  // outlives the transfers, which close their connections first
    Network net;
};

TEST_F(CurlTransportTest, GetsBodiesAndStatusesByteForByte) {
    Response hello = net.fetch(server.url("/hello"));
    EXPECT_TRUE(hello.ok);
    EXPECT_EQ(hello.status, 200);
    EXPECT_EQ(hello.body, "hi there");
    EXPECT_EQ(hello.failure, Failure::None);
    EXPECT_TRUE(hello.error.empty());
    // The server notes a request in its post-routing handler, which httplib runs before sending
    // the response. Once the answer is here, last() therefore already describes this request.
    EXPECT_EQ(server.last().method, "GET");

    Response bytes = net.fetch(server.url("/bytes"));
    ASSERT_EQ(bytes.body.size(), 256u);
    // The cast matters where char is signed: byte 200 would otherwise compare as -56. The body
    // holds a zero byte at index 0, so it must be carried by length and not as a C string.
    for (int i = 0; i < 256; ++i) EXPECT_EQ(static_cast<unsigned char>(bytes.body[i]), i);

    Response missing = net.fetch(server.url("/missing"));
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "nope");
    EXPECT_EQ(missing.failure, Failure::None);  // an answer came: no transport failure

    // The transport follows the redirect itself; the caller sees only the final body.
    Response redirected = net.fetch(server.url("/redirect?to=/hello"));
    EXPECT_EQ(redirected.body, "hi there");

    engine::Request request;
    request.url = server.url("/hello");
    request.headers = {{"X-Token", "abc 123"}};
    // Takes r.ok rather than true, so a failed answer leaves it false and the wait below runs out.
    bool answered = false;
    net.downloads.send(*net.world.addRoot("Send"), request,
                       [&](const Response& r) { answered = r.ok; });
    ASSERT_TRUE(net.runUntil([&] { return answered; }));
    EXPECT_EQ(server.last().token, "abc 123");
    EXPECT_FALSE(net.downloads.busy());
    EXPECT_FALSE(net.downloads.waitForActivity(5000));  // nothing under way: at once
}

TEST_F(CurlTransportTest, PostsFormFieldsInOrderAndEscaped) {
    const engine::HttpFields fields = {
        {"name", "Ann Lee"}, {"note", "a&b=c+d%"}, {"empty", ""}, {"utf", "é中"}, {"z", "1"}};
    // A space becomes %20 and a literal plus %2B, so a server that reads "+" as a space still gets
    // "c+d" back. Escaping goes byte by byte: é is the two bytes C3 A9, 中 the three bytes E4 B8
    // AD. A field with no value keeps its "=".
    const std::string body = "name=Ann%20Lee&note=a%26b%3Dc%2Bd%25&empty=&utf=%C3%A9%E4%B8%AD&z=1";
    std::optional<Response> answer;
    net.downloads.post(*net.world.addRoot("Post"), server.url("/echo"), fields,
                       [&](const Response& r) { answer = r; });
    ASSERT_TRUE(net.runUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->body, "got " + body);
    auto seen = server.last();
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.body, body);
    EXPECT_EQ(seen.contentType, "application/x-www-form-urlencoded");
    // The raw body was compared above; this checks that an independent decoder recovers the same
    // names and values.
    for (const auto& [name, value] : fields) {
        auto it = seen.params.find(name);
        ASSERT_NE(it, seen.params.end()) << name;
        EXPECT_EQ(it->second, value);  // the server reads back what was meant
    }
}

TEST_F(CurlTransportTest, TransportFailuresAreAnswersToo) {
    struct Case {
        const char* name;
        std::string url;
        Failure failure;
    };
    // Swapping the first four characters "http" for "https" keeps host and port, so the client
    // begins a TLS handshake with a server that speaks plain HTTP. The redirect case shows that
    // the scheme is checked again on each hop, not only on the url given.
    const Case cases[] = {
        {"file", "file:///secret.txt", Failure::RefusedScheme},
        {"ftp", "ftp://127.0.0.1/file", Failure::RefusedScheme},
        {"redirect to ftp", server.url("/redirect?to=ftp://127.0.0.1/file"),
         Failure::RefusedScheme},
        {"closed port",
         "http://127.0.0.1:" + std::to_string(LoopbackServer::closedPort()) + "/hello",
         Failure::NoConnection},
        {"plain server spoken to securely", server.url("/hello").replace(0, 4, "https"),
         Failure::Security},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Response r = net.fetch(c.url);
        EXPECT_FALSE(r.ok);
        // Zero even for the redirect to ftp, where the server did send a redirect status before
        // the transfer was refused.
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.failure, c.failure) << r.error;
        EXPECT_TRUE(r.error.starts_with(engine::toString(c.failure))) << r.error;
    }
}

// The limit is inclusive: 1000 bytes pass and 1001 fail. The sized bodies announce their length,
// while the chunked ones do not, so for those the transport can only count bytes as they arrive.
TEST_F(CurlTransportTest, BodiesOverTheLimitFail) {
    Network limited(limits(1000));
    const std::pair<const char*, Failure> cases[] = {
        {"/sized/1000", Failure::None},           {"/sized/1001", Failure::BodyTooLarge},
        {"/chunked/1000", Failure::None},         {"/chunked/5000", Failure::BodyTooLarge},
        {"/sized/200000", Failure::BodyTooLarge},
    };
    for (const auto& [path, failure] : cases) {
        SCOPED_TRACE(path);
        Response r = limited.fetch(server.url(path));
        EXPECT_EQ(r.failure, failure) << r.error;
        EXPECT_EQ(r.ok, failure == Failure::None);
        if (r.ok) {
            EXPECT_EQ(r.body.size(), 1000u);
        }
    }
}

TEST_F(CurlTransportTest, ASlowServerRunsIntoTheTimeLimit) {
    // A body limit of 0 keeps the default, so only the time limit can end this transfer. The
    // network is a local, hence gone before the fixture's server shuts down.
    Network impatient(limits(0, std::chrono::milliseconds(300)));
    Response r = impatient.fetch(server.url("/stall"));
    EXPECT_EQ(r.failure, Failure::TimeOut) << r.error;
    EXPECT_TRUE(r.error.starts_with("time-out")) << r.error;
    EXPECT_FALSE(impatient.downloads.busy());
}

TEST_F(CurlTransportTest, AnOwnerDestroyedBeforeTheAnswerNeverHearsIt) {
    int heard = 0;
    engine::Node* early = net.world.addRoot("Early");
    engine::Node* late = net.world.addRoot("Late");
    // The raw pointer is captured on purpose: the callback is only valid while its owner lives,
    // which is the rule under test.
    net.downloads.get(*early, server.url("/hello"), [&, early](const Response&) {
        heard += static_cast<int>(early->name().size());  // would read freed memory
    });
    net.downloads.get(*late, server.url("/stall"), [&, late](const Response&) {
        heard += static_cast<int>(late->name().size());
    });
    early->destroy();  // before its transfer even started
    net.frame();       // frees it
    // Waits until the server has counted the request, so that the destroy below hits a transfer
    // really in flight. The frames run here would also deliver a stray answer for the first owner.
    ASSERT_TRUE(net.runUntil([&] { return server.stalled() == 1; }));
    late->destroy();  // while the server holds the answer
    // Holds as soon as the owner is destroyed, before another frame has run.
    EXPECT_FALSE(net.downloads.busy());
    net.frame();
    server.release();
    // The transport stays usable for others.
    EXPECT_TRUE(net.fetch(server.url("/hello")).ok);
    EXPECT_EQ(heard, 0);
}

TEST_F(CurlTransportTest, ACallbackMayDestroyTheOwnerOfAnotherDownload) {
    std::vector<std::string> heard;
    engine::Node* a = net.world.addRoot("A");
    engine::Node* b = net.world.addRoot("B");
    // Builds a callback that notes its own owner and destroys the other one. The other is held
    // through a Handle, which is tested before use, while self is alive whenever its callback
    // runs.
    auto listen = [&](engine::Node* self, engine::Handle<engine::Node> other) {
        // The two nodes are copied because they are parameters of listen, gone by the time the
        // callback runs; heard outlives the callbacks and is taken by reference.
        return [&heard, self, other](const Response& r) {
            heard.push_back(self->name() + ":" + r.body);
            if (other) other->destroy();
        };
    };
    net.downloads.get(*a, server.url("/hello"), listen(a, b));
    net.downloads.get(*b, server.url("/hello"), listen(b, a));
    // Most often both answers are in before the first frame, so that one poll() delivers the
    // first and must then drop the second; either way only one callback may run.
    for (int i = 0; i < 100 && server.served() < 2; ++i) net.downloads.waitForActivity(20);
    // served() goes up just before a response is sent, so one more wait gives the second answer
    // time to arrive.
    net.downloads.waitForActivity(20);
    ASSERT_TRUE(net.runUntil([&] { return !net.downloads.busy(); }));
    // A few extra frames, so that a second callback arriving late would still be caught.
    for (int i = 0; i < 5; ++i) {
        net.frame();
        net.downloads.waitForActivity(20);
    }
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0] == "A:hi there" || heard[0] == "B:hi there") << heard[0];
}

// Certificates and host names are checked.
TEST(CurlTransportSecurity, TrustsOnlyCertificatesForTheRightHost) {
    testing_support::LogWatch watch;
    TestCertificate local("localhost");
    TestCertificate elsewhere("elsewhere.test");
    // The process id keeps test processes running side by side from sharing one file.
    auto pemFile = std::filesystem::temp_directory_path() /
                   ("vantor-trust-" + std::to_string(::getpid()) + ".pem");
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // transport reads it. Both certificates go in, so the wrong-name server can fail only on its
    // name.
    std::ofstream(pemFile) << local.pem() << elsewhere.pem();

    LoopbackServer good(local);
    LoopbackServer wrongName(elsewhere);
    LoopbackServer plain;
    struct Case {
        const char* name;
        std::string url;
        bool trusted;
        Failure failure;
    };
    const Case cases[] = {
        {"self-signed, not trusted", good.url("/hello", "localhost"), false, Failure::Security},
        {"trusted", good.url("/hello", "localhost"), true, Failure::None},
        {"trusted, other host name", wrongName.url("/hello", "localhost"), true, Failure::Security},
        {"trusted, reached by address", good.url("/hello"), true, Failure::Security},
        {"trusted, redirected to plain http",
         good.url("/redirect?to=" + plain.url("/hello"), "localhost"), true,
         Failure::RefusedScheme},
        {"trusted, redirected within https", good.url("/redirect?to=/hello", "localhost"), true,
         Failure::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new network for each case, because the options are handed over when the transport is
        // made.
        Network net(limits(0, {}, c.trusted ? pemFile.string() : ""));
        Response r = net.fetch(c.url);
        EXPECT_EQ(r.failure, c.failure) << r.error;
        if (c.failure == Failure::None) {
            EXPECT_EQ(r.body, "hi there");
        }
    }
    std::filesystem::remove(pemFile);
}

}  // namespace

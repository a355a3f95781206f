// Downloads against a scripted transport: ownership, ordering and the rules on schemes.

#include "engine/downloads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/clock.h"
#include "engine/node.h"
#include "engine/world.h"
#include "support/log_watch.h"

namespace engine {
// Failures read as words in test output.
inline void PrintTo(Failure failure, std::ostream* out) {
    *out << toString(failure);
}
}  // namespace engine

using engine::Downloads;
using engine::Failure;
using engine::Response;
using engine::Transport;

namespace {

// Answers only when the test says so.
class ScriptedTransport final : public Transport {
public:
    explicit ScriptedTransport(std::vector<Id>& log) : cancelled(log) {}

    // Requests handed over and neither answered nor cancelled yet.
    std::map<Id, engine::Request> submitted;
    std::vector<Id>& cancelled;  // kept by the test: it outlives the transport
    std::vector<Finished> answers;

    void submit(Id id, const engine::Request& request) override { submitted[id] = request; }
    // Empties the queue while returning it, so each answer is handed out once.
    std::vector<Finished> poll() override { return std::exchange(answers, {}); }
    void cancel(Id id) override {
        cancelled.push_back(id);
        submitted.erase(id);
    }
    // Ignores the time given and returns at once, so these tests never sleep.
    bool waitForActivity(int) override { return !answers.empty(); }

    // Queues an answer for the next poll(). Any status from 200 to 299 counts as ok. The id is not
    // checked against the submitted requests, which lets a test answer a cancelled one.
    void answer(Id id, std::string body, int status = 200) {
        Response r;
        r.ok = status >= 200 && status < 300;
        r.status = status;
        r.body = std::move(body);
        answers.push_back({id, std::move(r)});
        submitted.erase(id);
    }
};

class DownloadsTest : public ::testing::Test {
protected:
    DownloadsTest() {
        auto t = std::make_unique<ScriptedTransport>(cancelled);
        // Taken before the move below hands ownership to the service. The pointer is good only as
        // long as downloads lives.
        transport = t.get();
        downloads = std::make_unique<Downloads>(std::move(t));
    }

    // One frame of the run, as far as downloads go.
    void frame() {
        clock.beginFrame();
        downloads->poll();
        world.collectGarbage();
    }

    testing_support::LogWatch watch;
    // Declared before downloads, so it still exists when the service is destroyed and the
    // transport logs its last cancellations.
    std::vector<Transport::Id> cancelled;
    engine::Clock clock = engine::Clock::simulated(1'700'000'000'000);
    engine::World world{nullptr};
    ScriptedTransport* transport = nullptr;
    std::unique_ptr<Downloads> downloads;
    std::vector<std::string> heard;
};

TEST_F(DownloadsTest, AnswersRunInsidePollInTheOrderTheyFinish) {
    engine::Node* screen = world.addRoot("Screen");
    auto a = downloads->get(*screen, "https://game.test/a",
                            [&](const Response& r) { heard.push_back("a:" + r.body); });
    // The scheme is matched without regard to case, so "HTTP" is accepted.
    auto b = downloads->post(*screen, "HTTP://game.test/b", {{"n", "1"}},
                             [&](const Response& r) { heard.push_back("b:" + r.body); });
    ASSERT_EQ(transport->submitted.size(), 2u);
    EXPECT_EQ(transport->submitted[b].body, "n=1");
    EXPECT_EQ(transport->submitted[b].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(transport->submitted[b].method, engine::Request::Method::Post);
    EXPECT_TRUE(downloads->busy());

    // Answered in the reverse order of starting, so the expected list below can only come from the
    // order of finishing.
    transport->answer(b, "second");
    transport->answer(a, "first");
    EXPECT_TRUE(heard.empty());  // nothing runs outside poll()
    frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"b:second", "a:first"}));
    EXPECT_FALSE(downloads->busy());
    frame();
    EXPECT_EQ(heard.size(), 2u);  // each answer once
}

TEST_F(DownloadsTest, OnlyHttpAndHttpsAreFetched) {
    engine::Node* screen = world.addRoot("Screen");
    // "httpx" begins with "http" and "game.test/a" has no scheme at all, so neither a prefix match
    // nor a guessed default would pass.
    const char* refused[] = {
        "file:///secret.txt", "ftp://game.test/x", "javascript:alert(1)", "game.test/a", "",
        "httpx://game.test",  "gopher://x"};
    std::vector<Response> answers;
    for (const char* url : refused)
        downloads->get(*screen, url, [&](const Response& r) { answers.push_back(r); });
    EXPECT_TRUE(transport->submitted.empty());
    EXPECT_TRUE(answers.empty());  // not from inside get()
    // A refusal is an answer that waits for the next poll(), so the service counts as busy
    // although the transport was never given anything.
    EXPECT_TRUE(downloads->busy());
    // The scripted transport has no answers and would report false; the true comes from the
    // refusals already waiting in the service.
    EXPECT_TRUE(downloads->waitForActivity(1000));
    frame();
    // Each refused url gets its own answer, all within one frame.
    ASSERT_EQ(answers.size(), std::size(refused));
    for (const auto& r : answers) {
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.failure, Failure::RefusedScheme);
        EXPECT_TRUE(r.error.starts_with("refused scheme")) << r.error;
    }
    EXPECT_FALSE(downloads->busy());
}

TEST_F(DownloadsTest, AnOwnerThatDiesTakesItsAnswerWithIt) {
    engine::Node* screen = world.addRoot("Screen");
    engine::Node* popup = screen->addChild("Popup");
    auto id = downloads->get(*popup, "https://game.test/late", [&, popup](const Response&) {
        heard.push_back(popup->name());  // would read freed memory
    });
    // A refused request never reaches the transport but still has an answer waiting, and that must
    // die with the owner as well.
    downloads->get(*popup, "ftp://game.test", [&](const Response&) { heard.push_back("ftp"); });
    popup->destroy();
    // Destroying the owner is enough; no frame is needed before its requests stop counting.
    EXPECT_FALSE(downloads->busy());
    frame();  // frees the popup and cancels its transfer
    // Only the https request appears here, since the refused one left nothing to cancel.
    EXPECT_EQ(cancelled, std::vector<Transport::Id>{id});
    transport->answer(id, "too late");  // a transport that answers anyway
    frame();
    EXPECT_TRUE(heard.empty());
}

TEST_F(DownloadsTest, ACallbackMayDestroyAnotherOwnerOrStartAgain) {
    engine::Node* first = world.addRoot("First");
    engine::Node* second = world.addRoot("Second");
    // Zero stands for "not started"; the assertion further down relies on real ids being different
    // from it.
    Transport::Id again = 0;
    // Both answers are handed over in the same poll(), so when this callback destroys the second
    // owner, the answer for b has already left the transport. The service must look at the owner
    // again before each callback.
    auto a = downloads->get(*first, "https://game.test/a", [&](const Response&) {
        heard.push_back("a");
        second->destroy();
        again = downloads->get(*first, "https://game.test/again",
                               [&](const Response&) { heard.push_back("again"); });
    });
    auto b = downloads->get(*second, "https://game.test/b",
                            [&, second](const Response&) { heard.push_back(second->name()); });
    transport->answer(a, "");
    transport->answer(b, "");
    frame();
    EXPECT_EQ(heard, std::vector<std::string>{"a"});
    ASSERT_NE(again, 0u);
    // The request made from inside poll() has gone to the transport and waits for its answer like
    // any other.
    EXPECT_TRUE(transport->submitted.count(again));
    transport->answer(again, "");
    frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "again"}));
}

TEST_F(DownloadsTest, AFailingCallbackIsLoggedAndTheOthersRun) {
    watch.expectError("download answer: broken handler");
    engine::Node* screen = world.addRoot("Screen");
    // The exception must not leave poll(): it is logged, and the answer for b, queued behind it,
    // still runs.
    auto a = downloads->get(*screen, "https://game.test/a",
                            [](const Response&) { throw std::runtime_error("broken handler"); });
    auto b = downloads->get(*screen, "https://game.test/b",
                            [&](const Response&) { heard.push_back("b"); });
    auto c = downloads->get(*screen, "https://game.test/c",
                            [&](const Response&) { heard.push_back("c"); });
    // An explicit cancel reaches the transport at once, with no frame in between.
    downloads->cancel(c);
    EXPECT_EQ(cancelled, std::vector<Transport::Id>{c});
    transport->answer(a, "");
    transport->answer(b, "");
    frame();
    EXPECT_EQ(heard, std::vector<std::string>{"b"});
    EXPECT_TRUE(watch.contains("broken handler"));
}

TEST_F(DownloadsTest, DestroyingTheServiceCancelsWhatIsUnderWay) {
    engine::Node* screen = world.addRoot("Screen");
    auto a = downloads->get(*screen, "https://game.test/a", [&](const Response&) {});
    auto b = downloads->get(*screen, "https://game.test/b", [&](const Response&) {});
    // With a finished, only b is still under way when the service goes, so b alone may be
    // cancelled.
    transport->answer(a, "");
    frame();
    EXPECT_TRUE(cancelled.empty());
    // Destroys the transport along with the service; from here the fixture's transport pointer
    // must not be used, only the log.
    downloads.reset();
    EXPECT_EQ(cancelled, std::vector<Transport::Id>{b});
}

TEST(FormEncoding, EscapesNamesAndValuesByteForByte) {
    testing_support::LogWatch watch;
    // Letters, digits and "-._~" pass unchanged, and everything else becomes %XX for each byte: é
    // gives %C3%A9 and a newline %0A. The string with a zero byte is built with its length, 3,
    // because a plain literal would end at the zero.
    const std::pair<engine::HttpFields, std::string> cases[] = {
        {{}, ""},
        {{{"a", "1"}, {"b", ""}}, "a=1&b="},
        {{{"z", "2"}, {"a", "1"}}, "z=2&a=1"},  // the order given
        {{{"name", "Ann Lee"}, {"note", "a&b=c+d%"}}, "name=Ann%20Lee&note=a%26b%3Dc%2Bd%25"},
        {{{"safe", "AZaz09-._~"}, {"k y", "é/?#\n"}}, "safe=AZaz09-._~&k%20y=%C3%A9%2F%3F%23%0A"},
        {{{"nul", std::string("a\0b", 3)}}, "nul=a%00b"},
    };
    for (const auto& [fields, body] : cases) EXPECT_EQ(Downloads::formEncode(fields), body);
}

}  // namespace

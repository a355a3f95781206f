// ImageManager against a scripted transport: the queue and its three slots, the cache, retries,
// unusable addresses, the image proxy and the owners of callbacks.

#include "core/image_manager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/config.h"
#include "engine/backend.h"
#include "engine/node.h"
#include "engine/sprites.h"
#include "engine/world.h"
#include "texts_fixture.h"

namespace {

using core::ImageManager;
using texts_test::TextsRun;

// Drives the shared ImageManager with frames and hand-written transfer answers. A test queues
// pictures with ask, runs pass so that transfers are submitted, answers them by address, and runs
// pass again before reading heard, because downloaded pictures are handed over during frames.
// Cached pictures are the exception and arrive inside ask itself. The run member must stay first,
// since manager and screen are looked up after the application is built. GoogleTest makes a new
// fixture object for each test, so heard starts empty.
class ImageManagerTest : public ::testing::Test {
protected:
    TextsRun run;
    ImageManager& manager = *ImageManager::Instance();
    engine::Node& screen = *run.world().addRoot("Screen");
    std::vector<std::string> heard;  // "url WxH" of each picture handed over

    ImageManagerTest() { run.frames(1); }  // the manager's first frame starts its queue

    void ask(const std::string& url, int size = 64, bool mask = false) {
        manager.addLoadImage(
            screen, url, size, mask,
            [this](const std::string& u, const std::shared_ptr<engine::Texture>& t) {
                // Records the address the manager passes back and the final texture size, which
                // can differ from the downloaded one: a 50x50 picture asked for at 64 is heard as
                // 128x128.
                heard.push_back(u + " " + std::to_string(t->width()) + "x" +
                                std::to_string(t->height()));
            });
    }
    // One pass of the queue and the answers that arrived.
    void pass() { run.frames(7); }

    // PNG bytes of a w by h picture.
    std::string png(int w, int h) {
        // Width is cast before multiplying, so the byte count is worked out in size_t. All four
        // channels of each pixel are 180.
        engine::Pixels p{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4, 180)};
        // The encoder writes to a path, so the bytes make a round trip through one file that each
        // call overwrites.
        std::string file = (run.dataDir() / "picture.png").string();
        EXPECT_TRUE(run.backend().images().encodePng(p, file));
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // Counts submissions over the whole test, finished ones and retries included, not just those
    // still open.
    int transfersFor(const std::string& url) {
        return static_cast<int>(
            std::count(run.transport().urls.begin(), run.transport().urls.end(), url));
    }
};

TEST_F(ImageManagerTest, EqualRequestsDownloadSideBySideAndThenComeFromTheCache) {
    const std::string url = "https://pics.test/a.png";
    ask(url);
    ask(url);
    pass();
    // Equal requests are not merged while neither has finished, so each has its own transfer and
    // needs its own answer below.
    EXPECT_EQ(transfersFor(url), 2);
    std::string bytes = png(128, 128);
    EXPECT_TRUE(run.transport().answer(url, bytes));
    EXPECT_TRUE(run.transport().answer(url, bytes));
    pass();
    EXPECT_EQ(heard, (std::vector<std::string>{url + " 128x128", url + " 128x128"}));

    ask(url);  // answered before addLoadImage returns
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_TRUE(run.log().contains("addLoadImage from cache: " + url));

    // A masked picture, or another size, is another entry.
    ask(url, 64, true);
    ask(url, 128);
    EXPECT_EQ(heard.size(), 3u);
    pass();
    // The two transfers from the start plus one for the masked entry and one for size 128; the
    // cached request added none.
    EXPECT_EQ(transfersFor(url), 4);
}

TEST_F(ImageManagerTest, ARequestWaitingWhileItsTwinFinishesIsServedFromTheCache) {
    const std::string url = "https://pics.test/b.png";
    // Asks for slot0, slot1, slot2 and then b. With the second b below that makes five requests,
    // of which three start and two wait.
    for (int i = 0; i < 4; ++i) ask(i < 3 ? "https://pics.test/slot" + std::to_string(i) : url);
    ask(url);
    pass();
    EXPECT_EQ(run.transport().submitted.size(), 3u);  // three slots
    EXPECT_EQ(manager.waitingCount(), 2u);
    EXPECT_TRUE(run.transport().answer("https://pics.test/slot0", png(64, 64)));
    pass();  // slot0 done; b starts in the free slot
    EXPECT_EQ(transfersFor(url), 1);
    EXPECT_TRUE(run.transport().answer(url, png(64, 64)));
    EXPECT_TRUE(run.transport().answer("https://pics.test/slot1", png(64, 64)));
    pass();
    pass();  // the second b finds the cache when its turn comes
    // Still one, so the second b never reached the transport. The log line checked below starts
    // with startLoadImage, not addLoadImage: the cache was consulted when the request's turn came.
    EXPECT_EQ(transfersFor(url), 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), url + " 64x64"), 2);
    EXPECT_TRUE(run.log().contains("startLoadImage from cache: " + url));
}

TEST_F(ImageManagerTest, FailedAttemptsAreRetriedTwiceThenDropped) {
    // The error page and the huge picture arrive with status 200 and fail because of their bodies;
    // the other two carry no body at all.
    struct Case {
        const char* url;
        std::string body;
        int status;
    } cases[] = {
        {"https://pics.test/error-page", "<html>Not here</html>", 200},
        {"https://pics.test/missing", "", 404},
        {"https://pics.test/offline", "", 0},
        {"https://pics.test/huge", "", 200},
    };
    // A picture wider than any the engine takes (a valid file, refused before decoding).
    cases[3].body = png(engine::SpriteCache::kMaxSide + 1, 1);
    for (const Case& c : cases) {
        ask(c.url);
        // Three rounds are the first attempt and its two retries.
        for (int attempt = 0; attempt < 3; ++attempt) {
            pass();
            EXPECT_TRUE(run.transport().answer(c.url, c.body, c.status)) << c.url << " " << attempt;
        }
        // Two further passes give a fourth attempt the chance to show itself; a count still at
        // three means the request was dropped.
        pass();
        pass();
        EXPECT_EQ(transfersFor(c.url), 3) << c.url;
    }
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(manager.waitingCount() + manager.loadingCount(), 0u);
}

TEST_F(ImageManagerTest, UnusableAddressesAreDroppedAtOnce) {
    // The last address begins with the letters http but has another scheme, so testing for that
    // prefix alone would let it through.
    for (const char* url : {"", "ftp://pics.test/a.png", "pics.test/a.png", "httpx://pics.test"})
        ask(url);
    // The address is usable here; the size of zero alone gets the request dropped.
    ask("https://pics.test/zero-size", 0);
    pass();
    pass();
    EXPECT_TRUE(run.transport().urls.empty());
    EXPECT_EQ(manager.waitingCount() + manager.loadingCount(), 0u);
}

TEST_F(ImageManagerTest, SocialPicturesGoThroughTheProxy) {
    core::Config::SetServerBaseUrl("https://game.test/vantor");
    // The host decides, not the text: graph.facebook.com and its subdomains are proxied, also with
    // a user name or port, while the same words in a path or at the front of another domain are
    // not. A leading http becomes https before escaping, but http=1 in the query stays.
    std::pair<const char*, const char*> cases[] = {
        {"http://graph.facebook.com/42/picture?type=large&http=1",
         "https://game.test/vantor/image_proxy.php?url="
         "https%3a%2f%2fgraph.facebook.com%2f42%2fpicture%3ftype%3dlarge%26http%3d1&appId=vantor"},
        {"https://img.graph.facebook.com/7",
         "https://game.test/vantor/image_proxy.php?url="
         "https%3a%2f%2fimg.graph.facebook.com%2f7&appId=vantor"},
        {"https://pics.test/graph.facebook.com/7", "https://pics.test/graph.facebook.com/7"},
        {"https://graph.facebook.com.pics.test/7", "https://graph.facebook.com.pics.test/7"},
        {"https://user@graph.facebook.com:443/7",
         "https://game.test/vantor/image_proxy.php?url="
         "https%3a%2f%2fuser%40graph.facebook.com%3a443%2f7&appId=vantor"},
    };
    for (auto [url, fetched] : cases) EXPECT_EQ(ImageManager::fetchAddress(url), fetched) << url;

    ask(cases[0].first);
    pass();
    EXPECT_EQ(transfersFor(cases[0].second), 1);
    EXPECT_TRUE(run.transport().answer(cases[0].second, png(50, 50)));
    pass();
    // The callback hears the address that was asked for, not the proxy address that was fetched.
    EXPECT_EQ(heard, std::vector<std::string>{std::string(cases[0].first) + " 128x128"});
    EXPECT_TRUE(
        run.log().contains("Load image via proxy: https://game.test/vantor/image_proxy.php"));
}

TEST_F(ImageManagerTest, CallbacksEndWithTheirOwnersAndTheirErrorsStayThere) {
    const std::string url = "https://pics.test/owned.png";
    engine::Node* popup = run.world().addRoot("Popup");
    int popupHeard = 0;
    manager.addLoadImage(*popup, url, 64, false,
                         [&](const std::string&, const auto&) { ++popupHeard; });
    manager.addLoadImage(screen, url, 64, false, [](const std::string&, const auto&) {
        throw std::runtime_error("broken screen");
    });
    pass();
    // Destroyed after its transfer was submitted and before the answer, so the picture arrives for
    // an owner that no longer exists.
    popup->destroy();
    // Announced before the pass in which the throwing callback runs, so that the logged error
    // counts as expected.
    run.log().expectError("broken screen");
    EXPECT_TRUE(run.transport().answer(url, png(64, 64)));
    EXPECT_TRUE(run.transport().answer(url, png(64, 64)));
    pass();
    EXPECT_EQ(popupHeard, 0);
    ask(url);  // the picture was cached all the same, and the manager goes on
    EXPECT_EQ(heard, std::vector<std::string>{url + " 64x64"});
}

}  // namespace

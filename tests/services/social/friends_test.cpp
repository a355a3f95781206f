// The friend list: the graph answer cut to 30, the completion by "getFriendsInfo", the cache and
// its life across sign-out and sign-in.

#include <string>

#include "social_fixture.h"

namespace social_test {
namespace {

// A "/me/friends" answer of `count` entries with ids "f0", "f1", ...; the even ones carry a
// picture.
std::string friendsAnswer(int count) {
    // Only the first entry goes without a leading comma, and a count of 0 gives an empty but valid
    // "data" array. Odd entries lack the picture so that the address built from the id is tested
    // as well.
    std::string data;
    for (int i = 0; i < count; ++i) {
        std::string id = "f" + std::to_string(i);
        data +=
            (i ? "," : "") + std::string(R"({"id":")") + id + R"(","first_name":"First)" +
            std::to_string(i) + R"(","last_name":"Last")" +
            (i % 2 == 0 ? R"(,"picture":{"data":{"url":"https://pics/)" + id + R"(.png"}})" : "") +
            "}";
    }
    return R"({"data":[)" + data + "]}";
}

using FriendsTest = SocialFixture;

TEST_F(FriendsTest, TakesThirtyCompletesThemInOneBatchAndCaches) {
    sdk->graph["/me/friends"] = friendsAnswer(45);
    // Only two of the thirty friends are known to the server, so the rest show the defaults. The
    // chips of "f1" exceed 32 bits, which catches a narrowing anywhere on the way.
    serverAnswers.push_back(
        R"({"friendInfoList":[{"user_id":7,"platform_id":"f1","level":12,"chips":9000000000},)"
        R"({"user_id":8,"platform_id":"f2","level":3}]})");

    auto list = friends();

    ASSERT_EQ(list.size(), 30u);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(list[i].order, i);
    // One command for all thirty friends. Its list starts with "f0" and ends with "f29", which
    // proves that the cut to thirty comes before the server is asked.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].cmd, "getFriendsInfo");
    EXPECT_EQ(sent[0].parameters.get("socialPlatform"), "fb");
    std::string ids = sent[0].parameters.get("friendIdList");
    EXPECT_EQ(ids.rfind("f0,f1,", 0), 0u);
    EXPECT_EQ(ids.substr(ids.size() - 4), ",f29");
    EXPECT_EQ(list[1].id, 7);
    EXPECT_EQ(list[1].level, 12);
    EXPECT_EQ(list[1].chips, 9000000000);
    EXPECT_EQ(list[2].chips, 0);  // no "chips": the default
    EXPECT_EQ(list[3].id, 0);     // not listed by the server
    EXPECT_EQ(list[3].level, 0);
    EXPECT_EQ(list[0].avatarUrl, "https://pics/f0.png");
    // "f1" is odd and came without a picture, so its address is made from the id, while "f0" keeps
    // the one from the answer.
    EXPECT_EQ(list[1].avatarUrl, "https://graph.test/f1/picture?type=large");
    EXPECT_EQ(list[1].firstName, "First1");
    EXPECT_TRUE(list[1].token.empty());

    // Cached: no second graph request, no second server command.
    auto again = friends();
    EXPECT_EQ(again.size(), 30u);
    EXPECT_EQ(sdk->paths.size(), 1u);
    EXPECT_EQ(sent.size(), 1u);
}

// One server entry has to complete both friends. A lookup that kept a single friend for each
// social id would leave the other with id 0.
TEST_F(FriendsTest, DuplicateSocialIdsAreBothCompleted) {
    sdk->graph["/me/friends"] =
        R"({"data":[{"id":"same","first_name":"A"},{"id":"same","first_name":"B"}]})";
    serverAnswers.push_back(R"({"friendInfoList":[{"user_id":5,"platform_id":"same"}]})");
    auto list = friends();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].id, 5);
    EXPECT_EQ(list[1].id, 5);
}

TEST_F(FriendsTest, EmptyFailedAndNullAnswersGiveAnEmptyCachedList) {
    struct Case {
        const char* graph;
        const char* server;  // nullptr: no server answer at all
        std::size_t size;
        bool warns;
    };
    // A server error or silence empties the list even though the graph named a friend, and logs
    // the warning. The text "null" in place of the list counts as an answer without infos, so the
    // friend stays. The first three cases yield no friends and so no warning.
    const Case cases[] = {
        {R"({"data":[]})", nullptr, 0, false},
        {R"({"error":{"message":"no"}})", nullptr, 0, false},
        {"not json", nullptr, 0, false},
        {R"({"data":[{"id":"x"}]})", R"({"error":"down"})", 0, true},
        {R"({"data":[{"id":"x"}]})", nullptr, 0, true},
        {R"({"data":[{"id":"x"}]})", R"({"friendInfoList":"null"})", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.graph + std::string(" / ") + (c.server ? c.server : "none"));
        adapter->FBLogout([] {});  // drops the cache
        sdk->graph["/me/friends"] = c.graph;
        if (c.server) serverAnswers.push_back(c.server);
        // The warning of an earlier case would otherwise still be found, and the last case expects
        // none.
        log().clear();
        auto list = friends();
        EXPECT_EQ(list.size(), c.size);
        // An empty list is cached as a value of its own, distinct from having no cache, so a
        // failed fetch is remembered too.
        ASSERT_TRUE(adapter->cachedFriends().has_value());
        EXPECT_EQ(adapter->cachedFriends()->size(), c.size);
        EXPECT_EQ(log().contains("Unable to get friend infos from the server."), c.warns);
        // An answer that a case did not use must not be served to the next one.
        serverAnswers.clear();
    }
}

// The missing callback is noticed before the graph is asked, so no request path is recorded.
TEST_F(FriendsTest, NoCallbackIsLoggedAndAsksNothing) {
    adapter->GetFriends(nullptr);
    EXPECT_TRUE(log().contains("FbAdapter: GetFriends OnGetFriends == null"));
    EXPECT_TRUE(sdk->paths.empty());
}

TEST_F(FriendsTest, SignInAfterASignedOutFetchAndSignOutThenInFetchAnew) {
    // Signed out: the graph has nothing for us, an empty list is cached.
    EXPECT_TRUE(friends().empty());
    // The graph now has a friend, but the empty list from above is still cached. Only a sign-in
    // that drops the cache lets the later fetch return one entry.
    sdk->graph["/me/friends"] = R"({"data":[{"id":"a"}]})";
    sdk->graph["/me"] = R"({"id":"me"})";
    sdk->loginResult.accessToken = "tok";
    bool result = false;
    adapter->FBLogin([&](bool ok) { result = ok; });
    ASSERT_TRUE(result);
    serverAnswers.push_back(R"({"friendInfoList":[]})");
    EXPECT_EQ(friends().size(), 1u);

    adapter->FBLogout([] {});
    EXPECT_FALSE(adapter->cachedFriends().has_value());
    // The answer grows to two friends so that a list kept from the first sign-in, with one entry,
    // could not pass for a new fetch.
    sdk->graph["/me/friends"] = R"({"data":[{"id":"a"},{"id":"b"}]})";
    adapter->FBLogin([&](bool ok) { result = ok; });
    serverAnswers.push_back(R"({"friendInfoList":[]})");
    EXPECT_EQ(friends().size(), 2u);
}

}  // namespace
}  // namespace social_test

// The platform's face: invitations, the friend list as the core's JSON, the language.

#include "engine/json.h"
#include "sdk/social_local.h"
#include "services/social_platform_fb.h"
#include "services/social_stubs.h"
#include "social_fixture.h"

namespace social_test {
namespace {

using InviteTest = SocialFixture;

// One adapter and one scripted SDK serve all four rows. The recipient and the outcome are checked
// separately: the last row still names its recipient although the request itself ends in an error.
TEST_F(InviteTest, RecipientsAnswersAndTexts) {
    struct Case {
        bool android;
        std::optional<std::string> token;
        bool cancelled;
        const char* error;
        // True when the request must name its recipient, which takes both a token and a run that
        // is not Android. The first row has "tok" but is Android, and the third has no token, so
        // both expect an empty `to`.
        bool preset;
        const char* answer;
    };
    const Case cases[] = {
        {true, "tok", false, "", false, "ok"},
        {false, "tok", false, "", true, "ok"},
        {false, std::nullopt, true, "", false, "cancelled"},
        {false, "tok", false, "dialog crashed", true, "error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        adapter->isAndroid = c.android;
        // Starts from a default result, so that a field the row does not set cannot carry over
        // from the row before.
        sdk->appResult = {};
        sdk->appResult.cancelled = c.cancelled;
        sdk->appResult.error = c.error;
        std::string got;
        // The scripted SDK answers inside the call, so `got` can be read on the next line. Without
        // an answer it stays empty, which no row expects.
        adapter->InviteFriend("sid", c.token, [&](const std::string& a) { got = a; });
        EXPECT_EQ(got, c.answer);
        EXPECT_EQ(sdk->lastRequest.to.has_value(), c.preset);
        EXPECT_EQ(sdk->lastRequest.filters, std::vector<std::string>{"app_non_users"});
        EXPECT_EQ(sdk->lastRequest.message, core::Loc::str("newGame_inviteText"));
        EXPECT_EQ(sdk->lastRequest.title, core::Loc::str("newGame_inviteHeader"));
        // The comparison above would also hold if both sides were empty, so this makes sure that a
        // title text exists.
        EXPECT_FALSE(sdk->lastRequest.title.empty());
    }
    // The comma keeps the search from matching longer words such as "token", which may well be
    // logged.
    EXPECT_FALSE(log().contains("tok,"));
}

class PlatformTest : public ::testing::Test {
protected:
    // The run must be declared before the watch, which is built from the run's log. Members are
    // destroyed in reverse, so the watch also goes first.
    testing_support::TestRun run_;
    testing_support::LogWatch watch_{run_.app().log()};
};

// The graph knows the friend's name and the server knows the game figures. The two are joined on
// the platform id "a" into one JSON entry.
TEST_F(PlatformTest, FriendsReachTheCoreAsJsonAndLanguageFollowsTheLocale) {
    auto owned = std::make_unique<ScriptedSdk>();
    // Taken before the move empties `owned`. The platform owns the SDK from then on, so this
    // pointer must not be used after the platform is gone.
    ScriptedSdk* sdk = owned.get();
    services::SocialPlatformFB platform(services::FbAdapterType::SDK, std::move(owned));
    EXPECT_EQ(platform.Type(), core::SocialPlatformType::FB);
    EXPECT_TRUE(platform.HasFacebook());
    sdk->graph["/me/friends"] = R"({"data":[{"id":"a","first_name":"Al"}]})";
    platform.adapter().serverSender = [](const engine::Object&, const std::string&,
                                         core::net::Parameters, auto done) {
        auto r = core::net::ServerResponse::parse(
            R"({"friendInfoList":[{"user_id":3,"platform_id":"a","level":4,"chips":5}]})");
        // `r` is local to this lambda, so the receiver should take what it needs during the call
        // and not keep the pointer.
        done(r.get());
    };
    engine::Json got;
    platform.GetFriends([&](const engine::Json& list) { got = list; });
    ASSERT_EQ(got.size(), 1u);
    // `socialId` and `firstName` come from the graph answer; `id`, `level` and `chips` come from
    // `user_id`, `level` and `chips` in the server's.
    EXPECT_EQ(got[0].getText("socialId"), "a");
    EXPECT_EQ(got[0].getText("firstName"), "Al");
    EXPECT_EQ(got[0].getInt("id"), 3);
    EXPECT_EQ(got[0].getInt("level"), 4);
    EXPECT_EQ(got[0].getInt64("chips"), 5);

    EXPECT_EQ(platform.Language(), "en");
    platform.SetLocale("de-DE");
    EXPECT_EQ(platform.Language(), "de");
    // A locale that is not taken up leaves the language as it was: "de" from the step before
    // stays, with no return to "en".
    platform.SetLocale("it-IT");
    EXPECT_EQ(platform.Language(), "de");
}

TEST_F(PlatformTest, LocalStandInSignsInThroughItsSheetAndRemembersIt) {
    std::vector<std::string> kinds;
    // Captured by reference below, so changing it later changes how the same presenter answers the
    // next sheet.
    bool accept = false;
    sdk::LocalSocialSdk local("http://server:1/", [&](const sdk::SocialSheet& sheet, auto answer) {
        kinds.push_back(sheet.kind);
        answer(accept);
    });
    std::string body;
    // A graph request without a login still calls back, with an error body. If it did not, `body`
    // would stay empty and the check would fail.
    local.graphRequest("/me", {}, [&](const std::string& b) { body = b; });
    EXPECT_NE(body.find("error"), std::string::npos);  // signed out

    sdk::SocialLoginResult result;
    local.logInWithReadPermissions({"user_friends"}, [&](const auto& r) { result = r; });
    EXPECT_TRUE(result.cancelled);
    EXPECT_FALSE(local.isLoggedIn());
    accept = true;
    local.logInWithReadPermissions({"user_friends"}, [&](const auto& r) { result = r; });
    EXPECT_TRUE(result.accessToken.has_value());
    // A second stand-in (a later run) still holds the login.
    EXPECT_TRUE(sdk::LocalSocialSdk("http://server:1").isLoggedIn());

    local.graphRequest("/me/friends?fields=first_name", {},
                       [&](const std::string& b) { body = b; });
    auto friends = engine::Json::parse(body);
    ASSERT_TRUE(friends);
    // Stops the test here on a short list, because the entry at index 2 is read next.
    ASSERT_GE((*friends)["data"].size(), 3u);
    // The base address was given with a trailing slash, yet the picture address has only one slash
    // at the join.
    EXPECT_EQ((*friends)["data"][2]["picture"]["data"].getText("url"),
              "http://server:1/avatars/a3.png");

    sdk::SocialAppRequestResult invite;
    local.appRequest({"Play", std::vector<std::string>{"t"}, {}, "Invite"},
                     [&](const auto& r) { invite = r; });
    EXPECT_FALSE(invite.cancelled);
    // One entry for each sheet: the declined sign-in, the accepted one and the invitation. The
    // graph requests raised none.
    EXPECT_EQ(kinds, (std::vector<std::string>{"login", "login", "invite"}));

    local.logOut();
    EXPECT_FALSE(local.isLoggedIn());
    // No presenter: every sheet is declined.
    sdk::LocalSocialSdk bare("");
    bare.logInWithReadPermissions({}, [&](const auto& r) { result = r; });
    EXPECT_TRUE(result.cancelled);
}

TEST_F(PlatformTest, PlaceholdersReportTheirUnbuiltOperations) {
    // This adapter type is built without an SDK, hence the null pointer, and it counts as logged
    // in from the start.
    services::SocialPlatformFB web(services::FbAdapterType::JS, nullptr);
    EXPECT_EQ(web.adapter().Type(), services::FbAdapterType::JS);
    EXPECT_TRUE(web.IsLoggedIn());
    watch_.expectError("FbJsAdapter.FBLogin is not implemented");
    // Shared by the web sign-in and the VK friend request. The single check further down therefore
    // proves that neither of them called back.
    bool called = false;
    web.Login([&](bool) { called = true; });

    services::SocialPlatformVK vk;
    EXPECT_EQ(vk.Type(), core::SocialPlatformType::VK);
    EXPECT_TRUE(vk.IsLoggedIn());
    watch_.expectError("VK.GetFriends is not implemented");
    vk.GetFriends([&](const engine::Json&) { called = true; });
    EXPECT_FALSE(called);
    // A line that was announced as expected can still be found in the watch afterwards.
    EXPECT_TRUE(watch_.contains("VK.GetFriends is not implemented"));
}

// The map is read back through the parser instead of being compared as text, so the check depends
// neither on key order nor on which valid escape is used for a quote, a line break or a backslash.
TEST(OdnoklassnikiWebplayerAPI, WritesTextMapsAsEscapedJsonObjects) {
    testing_support::LogWatch log;
    using services::OdnoklassnikiWebplayerAPI;
    EXPECT_EQ(OdnoklassnikiWebplayerAPI::StringDictionaryToJSON({}), "{}");
    std::string text = OdnoklassnikiWebplayerAPI::StringDictionaryToJSON(
        {{"name", "Marta \"M\" O'Neil"}, {"note", "line\nbreak\\"}});
    auto back = engine::Json::parse(text);
    ASSERT_TRUE(back) << text;
    EXPECT_EQ(back->getText("name"), "Marta \"M\" O'Neil");
    EXPECT_EQ(back->getText("note"), "line\nbreak\\");
}

}  // namespace
}  // namespace social_test

// Sign-in, sign-out and the start-up re-sign-in: the last network, the follow-up order and the
// token masking.

#include "social_fixture.h"

namespace social_test {
namespace {

using SignInTest = SocialFixture;
using core::SocialPlatformType;

// The fixture's hooks and the caller's callback write to the same `events` list, so one comparison
// proves the order: the session is refreshed, the caller is answered, and only then are the
// suggestions renewed.
TEST_F(SignInTest, InteractiveSignInRunsTheFollowUpBeforeAnsweringAndMasksTokens) {
    sdk->graph["/me"] = R"({"id":"42","first_name":"Ann"})";
    // The two tokens differ, so the log can be searched for each one separately.
    sdk->loginResult.accessToken = "secret-access-token-123";
    sdk->loginResult.authenticationToken = "secret-auth-token-456";
    adapter->FBLogin([&](bool ok) { events.push_back(ok ? "true" : "false"); });

    EXPECT_EQ(events, (std::vector<std::string>{"session", "true", "suggestions"}));
    EXPECT_EQ(sdk->askedPermissions, std::vector<std::string>{"user_friends"});
    EXPECT_EQ(sdk->activations, 1);
    EXPECT_EQ(data().lastSocialNetwork, SocialPlatformType::FB);
    EXPECT_EQ(adapter->userPlatformId, "42");
    EXPECT_EQ(data().firstName.value_or(""), "Ann");
    EXPECT_FALSE(log().contains("secret-access-token-123"));
    EXPECT_FALSE(log().contains("secret-auth-token-456"));
}

TEST_F(SignInTest, DeclinedSignInAnswersFalseAndForgetsTheNetwork) {
    // Set beforehand so that NONE at the end proves the decline cleared it, and not that it was
    // never set.
    data().lastSocialNetwork = SocialPlatformType::FB;
    sdk->loginResult.cancelled = true;
    // `result` starts as true, so a false can only have come from the callback.
    bool answered = false, result = true;
    adapter->FBLogin([&](bool ok) {
        answered = true;
        result = ok;
    });
    EXPECT_TRUE(answered);
    EXPECT_FALSE(result);
    // A declined sign-in runs neither the session refresh nor the suggestions.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(data().lastSocialNetwork, SocialPlatformType::NONE);
}

TEST_F(SignInTest, AFailingCallerCallbackIsLoggedAndGoesNoFurther) {
    // `loginResult` stays empty here, so the standing login is all the sign-in has to go on.
    sdk->loggedIn = true;
    log().expectError("the sign-in callback failed: boom");
    // The exception must not leave `FBLogin`. Its text ends up in the logged line, and the network
    // stays recorded as FB in spite of it.
    adapter->FBLogin([](bool) { throw std::runtime_error("boom"); });
    EXPECT_EQ(data().lastSocialNetwork, SocialPlatformType::FB);
}

TEST_F(SignInTest, SignOutKeepsTheIdentityAndRefreshesTheSession) {
    sdk->loggedIn = true;
    sdk->graph["/me"] = R"({"id":"42","first_name":"Ann"})";
    // Fills in the identity first, so that there is something for the sign-out to keep.
    adapter->UpdateUserInfo([] {});
    int calls = 0;
    adapter->FBLogout([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(sdk->loggedIn);
    // Signing out refreshes the session but, unlike signing in, does not renew the suggestions.
    EXPECT_EQ(events, std::vector<std::string>{"session"});
    EXPECT_EQ(data().lastSocialNetwork, SocialPlatformType::NONE);
    EXPECT_EQ(data().facebookId.value_or(""), "42");
    EXPECT_EQ(adapter->userPlatformId, "42");
}

// Only FB as the last network leads to a sign-in. NONE and OK end as NONE without a sheet, even
// when the SDK is logged in. With FB, a live login needs no sheet; without one a single sheet is
// shown, and declining it resets the network to NONE and logs the failure.
TEST_F(SignInTest, StartUpPathsByTheLastNetwork) {
    struct Case {
        SocialPlatformType last;
        bool sdkLoggedIn;
        bool accepts;
        int sheets;
        SocialPlatformType after;
        bool failLogged;
    };
    const Case cases[] = {
        {SocialPlatformType::NONE, true, true, 0, SocialPlatformType::NONE, false},
        {SocialPlatformType::OK, false, true, 0, SocialPlatformType::NONE, false},
        {SocialPlatformType::FB, true, false, 0, SocialPlatformType::FB, false},
        {SocialPlatformType::FB, false, true, 1, SocialPlatformType::FB, false},
        {SocialPlatformType::FB, false, false, 1, SocialPlatformType::NONE, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(core::toString(c.last)) + (c.sdkLoggedIn ? " in" : " out") +
                     (c.accepts ? " accepts" : " declines"));
        data().lastSocialNetwork = c.last;
        sdk->loggedIn = c.sdkLoggedIn;
        // The same SDK serves every row, so its count of sheets starts again here. `activations`
        // is deliberately left to add up over the whole table.
        sdk->loginSheets = 0;
        sdk->loginResult = {};
        // The scripted SDK signs in exactly when a token is present, so leaving it out is how a
        // row declines.
        if (c.accepts) sdk->loginResult.accessToken = "t";
        // Keeps a failure logged by one row from being counted for the next.
        log().clear();
        int calls = 0;
        adapter->InitServices([&] { ++calls; });
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(sdk->loginSheets, c.sheets);
        EXPECT_EQ(data().lastSocialNetwork, c.after);
        // Matches the logged message letter for letter, so the two have to be changed together.
        EXPECT_EQ(log().contains("Faild to login on SocialPlatform"), c.failLogged);
    }
    // Five calls of `InitServices` leave one activation.
    EXPECT_EQ(sdk->activations, 1);  // initialised once
}

}  // namespace
}  // namespace social_test

// The "/me" identity and the user-info map of the match screen.

#include "core/profile.h"
#include "social_fixture.h"

namespace social_test {
namespace {

using IdentityTest = SocialFixture;

TEST_F(IdentityTest, MeAnswerFillsTheStoredIdentity) {
    sdk->loggedIn = true;
    struct Case {
        const char* me;
        const char* gender;
        int ageCode;
    };
    // The minimum age picks the code: 21 gives 2, 18 gives 1 and 13 gives 0. The order matters,
    // because the last case must overwrite the "M" and 1 left by the one before it.
    const Case cases[] = {
        {R"({"id":"1","gender":"Female","age_range":{"min":21}})", "F", 2},
        {R"({"id":"1","gender":"male","age_range":{"min":18}})", "M", 1},
        {R"({"id":"1","gender":"custom","age_range":{"min":13,"max":17}})", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.me);
        sdk->graph["/me"] = c.me;
        adapter->UpdateUserInfo([] {});
        // The fallback "?" tells a gender that was never stored from one stored as empty, which
        // "custom" must give.
        EXPECT_EQ(data().gender.value_or("?"), c.gender);
        EXPECT_EQ(data().ageCode, c.ageCode);
    }
    EXPECT_EQ(sdk->lastFields.at("fields"), "id,first_name,last_name,gender,age_range");

    // No "age_range": the code stays; "email" when present; the picture from the id.
    sdk->graph["/me"] = R"({"id":"77","first_name":"Bo","last_name":"Li","email":"b@x"})";
    adapter->UpdateUserInfo([] {});
    EXPECT_EQ(data().ageCode, 0);
    EXPECT_EQ(data().email.value_or(""), "b@x");
    EXPECT_EQ(data().facebookId.value_or(""), "77");
    EXPECT_EQ(data().avatarUrl.value_or(""), "https://graph.test/77/picture?type=large");
    EXPECT_EQ(core::Profile::Instance()->firstName, "Bo");
    EXPECT_EQ(core::Profile::Instance()->lastName, "Li");
}

TEST_F(IdentityTest, ErrorAnswerChangesNothingAndStillCallsBack) {
    sdk->loggedIn = true;
    sdk->graph["/me"] = R"({"id":"5","first_name":"Kept"})";
    adapter->UpdateUserInfo([] {});
    // The failed answer follows a good one, so the checks below can see that the stored name and
    // id survive it and that the caller is still told once.
    sdk->graph["/me"] = R"({"error":{"message":"expired"}})";
    int calls = 0;
    adapter->UpdateUserInfo([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(data().firstName.value_or(""), "Kept");
    EXPECT_EQ(adapter->userPlatformId, "5");
    EXPECT_TRUE(log().contains("expired"));
}

TEST_F(IdentityTest, SignedOutDeviceGetsAKeptTemporaryName) {
    std::map<std::string, std::string> info;
    adapter->GetUserInfo([&](const auto& m) { info = m; });
    EXPECT_TRUE(sdk->paths.empty());  // no login: no graph request
    EXPECT_EQ(info["first_name"], core::Loc::str("userInfo_tempName", true));
    ASSERT_EQ(info["last_name"].size(), 4u);
    EXPECT_EQ(info["age"], "0");
    // Uses count() because operator[] would insert an empty entry, and the map is compared as a
    // whole further down.
    EXPECT_EQ(info.count("pic128x128"), 0u);

    // Reading the stored data back shows that the temporary name was saved and not just held in
    // memory.
    data().load();  // what a later run reads
    EXPECT_EQ(data().firstName.value_or(""), info["first_name"]);
    EXPECT_EQ(data().lastName.value_or(""), info["last_name"]);
    std::map<std::string, std::string> again;
    // The second request must reuse the saved name; a newly made last name would differ from the
    // first map.
    adapter->GetUserInfo([&](const auto& m) { again = m; });
    EXPECT_EQ(again, info);
}

}  // namespace
}  // namespace social_test

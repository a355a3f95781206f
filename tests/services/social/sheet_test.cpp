// The stand-in's sheets as plain popups: texts, one answer, closing.

#include "core/persistent_game_data.h"
#include "engine/text.h"
#include "sdk/social_local.h"
#include "services/social_platform_fb.h"
#include "services/social_sheets.h"
#include "ui/popups.h"
#include "ui/popups/popups_fixture.h"

namespace social_test {
namespace {

std::string textAt(engine::Node& root, const char* path) {
    engine::Node* n = root.find(path);
    auto* t = n ? n->get<engine::Text>() : nullptr;
    return t ? t->text() : "<none>";
}

TEST(SocialSheetTest, ShowsItsTextsAndAnswersOnceByItsButtons) {
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "yes" : "no");
        // Each pass has a run of its own, so the popup and answer of the "yes" pass cannot affect
        // the "no" pass.
        popups_test::PopupsRun run;
        // A list instead of a single flag, because a second answer from the same sheet would then
        // show as an extra entry.
        std::vector<bool> answers;
        services::presentSocialSheet(
            {"login", "Sign in", "Vantor asks to see your name, picture and friends who play."},
            [&](bool a) { answers.push_back(a); });
        // Gives the sheet time to come up before it is looked up and pressed.
        run.frames(40);
        engine::Node* sheet = ui::Popups::top();
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(textAt(*sheet, "Title"), "Sign in");
        EXPECT_EQ(textAt(*sheet, "Text"),
                  "Vantor asks to see your name, picture and friends who play.");
        run.press(accept ? "Yes Button" : "No Button", sheet);
        // Lets the sheet close before the count of shown popups is read, and leaves time for a
        // stray second answer to arrive.
        run.seconds(1);
        EXPECT_EQ(answers, std::vector<bool>{accept});
        EXPECT_EQ(ui::Popups::shownCount(), 0u);
    }
}

TEST(SocialSheetTest, SignInThroughTheStandInWaitsForTheSheet) {
    popups_test::PopupsRun run;
    services::SocialPlatformFB platform(
        services::FbAdapterType::SDK,
        std::make_unique<sdk::LocalSocialSdk>("http://server:1", services::presentSocialSheet));
    std::vector<bool> answers;
    platform.Login([&](bool ok) { answers.push_back(ok); });
    run.frames(40);
    EXPECT_TRUE(answers.empty());  // the sheet waits for the player
    ASSERT_NE(ui::Popups::top(), nullptr);
    run.press("Yes Button", ui::Popups::top());
    run.seconds(1);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(platform.IsLoggedIn());
    // The platform takes its user id from the SDK. Its 15 characters are pinned as well, so an id
    // of another length fails here.
    EXPECT_EQ(platform.UserPlatformId(), sdk::LocalSocialSdk::userId());
    EXPECT_EQ(platform.UserPlatformId().size(), 15u);
    EXPECT_EQ(core::PersistentGameData::inst().lastSocialNetwork, core::SocialPlatformType::FB);
}

}  // namespace
}  // namespace social_test

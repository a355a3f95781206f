// The match screen's offers and prompts: filing the offer of a move answer, the bonus notices
// and the rate prompt.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../games/field_fixture.h"
#include "core/persistent_game_data.h"
#include "core/platform.h"
#include "core/utils_clock.h"
#include "ui/popups.h"

namespace {

using field_test::FieldRun;
namespace U = core::QX::Utils;

// Builds the JSON text of an offer that ends the given number of hours from the server's present
// time, so the offer is unexpired whenever the test runs. The tag becomes the shop item id, which
// lets a test tell which answer key an offer came from after it has been filed under another.
std::string offerIn(int hours, const std::string& tag) {
    return R"({"endTime": ")" + U::FormatServerDate(U::ServerNow() + std::chrono::hours(hours)) +
           R"(", "shopItemId": ")" + tag + R"("})";
}

// A stand-in for the offers' popups: the generic info popup, which needs no parameter.
void useStandInPopups(FieldRun& run) {
    engine::Template info = run.app().content().templ("templates/ui/info_popup.xml");
    // All three slots share one template, so the tests can count popups but not tell which promo
    // was chosen.
    run.field().promo1PopupTemplate = info;
    run.field().promo2PopupTemplate = info;
    run.field().promo3PopupTemplate = info;
}

// Counts waiting popups with the visible ones, so an offer's popup is found even when it is still
// behind another.
std::size_t popupsUp() {
    return ui::Popups::shownCount() + ui::Popups::queuedCount();
}

TEST(MatchOffers, AMoveAnswerFilesTheFirstOfferThatAppliesAndQueuesItsPopup) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> answer;  // key, shop item tag
        const char* filedKey;                                     // nullptr: nothing filed
        const char* filedTag;
        bool result;
    };
    // The answer key and the filed key can differ: action4 and action5 both end up under action2.
    // The second case sets action6 first and still expects "four", so the choice does not follow
    // the order in which the keys were set.
    const Case cases[] = {
        {"action1 before action3",
         {{"action1", "one"}, {"action3", "three"}},
         "action1",
         "one",
         true},
        {"action4 before action6, as action2",
         {{"action6", "six"}, {"action4", "four"}},
         "action2",
         "four",
         true},
        {"action5 alone, as action2", {{"action5", "five"}}, "action2", "five", true},
        {"action3", {{"action3", "three"}}, "action3", "three", true},
        {"a VIP offer on Google Play", {{"action_vip", "vip"}}, nullptr, nullptr, false},
        {"nothing", {}, nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own run, because the size checks below need a profile with no offers
        // filed by the case before.
        FieldRun run;
        useStandInPopups(run);
        auto answer = engine::Json::object();
        for (const auto& [key, tag] : c.answer)
            answer.set(key, *engine::Json::parse(offerIn(5, tag)));
        std::size_t before = popupsUp();
        EXPECT_EQ(run.field().ShowOfferIfAvailable(answer), c.result);
        run.frames(2);
        const engine::Json& actions = run.profile().actions;
        // With no key expected there is nothing to look up, so the case ends here, before the null
        // key could reach get().
        if (c.filedKey == nullptr) {
            EXPECT_EQ(actions.size(), 0u);
            EXPECT_EQ(popupsUp(), before);
            continue;
        }
        // Exactly one entry also proves that the losing offer is not filed: with action1 and
        // action3 both in the answer, only action1 may appear.
        EXPECT_EQ(actions.size(), 1u);
        EXPECT_EQ(actions.get(c.filedKey).getText("shopItemId"), c.filedTag);
        EXPECT_EQ(popupsUp(), before + 1);
    }
}

TEST(MatchOffers, AFiledOfferReplacesTheOneUnderItsKey) {
    FieldRun run;
    useStandInPopups(run);
    for (const char* tag : {"first", "second"}) {
        auto answer = engine::Json::object();
        answer.set("action2", *engine::Json::parse(offerIn(5, tag)));
        run.field().ShowOfferIfAvailable(answer);
    }
    EXPECT_EQ(run.profile().actions.size(), 1u);
    EXPECT_EQ(run.profile().actions.get("action2").getText("shopItemId"), "second");
}

TEST(MatchOffers, TheDailyAndVipBonusNoticesShowOnceEachAndTellTheServer) {
    FieldRun run;
    // The amounts differ on purpose: 750 comes from the configuration and 2500 from the profile's
    // VIP bonus, so each notice can be recognised by its text.
    auto config = engine::Json::parse(R"({"dailyBonus": {"chips": 750}})");
    ASSERT_TRUE(config && core::Config::Instance()->Parse(*config, "shop"));
    core::Profile& profile = run.profile();

    // Not during a tutorial game: both stay pending.
    profile.options["showDailyBonus"] = "1";
    profile.vipBonus = std::map<std::string, int, std::less<>>{{"br", 6}, {"chips", 2500}};
    run.open(5)->isTutorial = true;
    run.field().CheckAndShowDailyBonus();
    run.settle();
    EXPECT_EQ(popupsUp(), 0u);
    EXPECT_TRUE(profile.options.contains("showDailyBonus"));
    EXPECT_TRUE(profile.vipBonus.has_value());

    // The same pending marks are now tried with a game not flagged as a tutorial.
    run.open(6);
    run.field().CheckAndShowDailyBonus();
    run.settle();
    // Both marks are gone before the server has answered either request, so clearing them does not
    // depend on the answers.
    EXPECT_FALSE(profile.options.contains("showDailyBonus"));
    EXPECT_FALSE(profile.vipBonus.has_value());
    // One request at a time: the second goes once the first is answered.
    run.answer("markDailyBonusMessageSeen", R"({"ok": true})");
    run.answer("markDailyBonusMessageSeen", R"({"ok": true})");
    EXPECT_EQ(run.server().of("markDailyBonusMessageSeen").size(), 2u);
    std::string first = run.topPopupText();
    EXPECT_NE(first.find("750"), std::string::npos) << first;
    // The VIP notice comes up only after the daily one is closed.
    run.tap(*ui::Popups::top()->find("Close Button"));
    run.seconds(1);
    std::string second = run.topPopupText();
    EXPECT_NE(second.find("2500"), std::string::npos) << second;
    // Neither 750 nor 2500 contains a 6, so a match here must come from the "br" amount.
    EXPECT_NE(second.find("6"), std::string::npos) << second;

    // With both marks cleared, a further call finds nothing pending, and the request count stays
    // at two.
    run.field().CheckAndShowDailyBonus();
    run.settle();
    EXPECT_EQ(run.server().of("markDailyBonusMessageSeen").size(), 2u) << "shown once";
}

TEST(MatchOffers, TheDailyBonusWaitsWhileChipsAreOff) {
    FieldRun run;
    auto config = engine::Json::parse(R"({"globals": {"chipsEnabled": 0}})");
    ASSERT_TRUE(config && core::Config::Instance()->Parse(*config, "shop"));
    run.profile().options["showDailyBonus"] = "1";
    // No tutorial flag is set here, so the chips setting is what holds the notice back. The option
    // stays in the profile, still pending.
    run.open(5);
    run.field().CheckAndShowDailyBonus();
    run.settle();
    EXPECT_TRUE(run.profile().options.contains("showDailyBonus"));
    EXPECT_TRUE(run.server().of("markDailyBonusMessageSeen").empty());
}

TEST(MatchOffers, TheRatePromptAsksUntilThePlayerHasRatedOnGooglePlay) {
    FieldRun run;
    run.field().ratePopupTemplate = run.app().content().templ("templates/ui/rate_popup.xml");
    core::PersistentGameData& stored = core::PersistentGameData::inst();
    // The stored version lives in a shared instance, not in the run, so it is reset first; with a
    // version left there, the first prompt would not appear.
    stored.rateLastClickedVersion.reset();
    ASSERT_TRUE(run.field().ShowRatePopup());
    // Gives the popup time to come up before its stars are looked for and tapped.
    run.seconds(0.6);
    engine::Node* popup = ui::Popups::top();
    ASSERT_NE(popup, nullptr);
    // Three stars: the version is kept, the store is not opened.
    engine::Node* star = popup->find("Stars/Star 3");
    ASSERT_NE(star, nullptr);
    run.tap(*star);
    run.tap(*popup->find("Rate Button"));
    run.seconds(1);
    EXPECT_EQ(stored.rateLastClickedVersion, core::Version::current());
    // The same call returned true above; the only step between was rating, which stored the
    // version.
    EXPECT_FALSE(run.field().ShowRatePopup()) << "any stored version ends the prompts";
    stored.rateLastClickedVersion = "";
    EXPECT_TRUE(run.field().ShowRatePopup()) << "an empty one does not";
}

}  // namespace

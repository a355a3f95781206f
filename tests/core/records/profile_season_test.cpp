// Season-pass progress in the profile. (The device clock reads 2024-05-01 08:00:00.)

#include "core/config.h"
#include "core/profile.h"
#include "core/utils_clock.h"
#include "records_fixture.h"
#include "support/log_watch.h"

namespace {

using core::Config;
using core::Profile;
using records_test::json;
using records_test::RecordsRun;

// A configuration with `levels` season levels.
void configureSeason(int levels) {
    engine::Json list = engine::Json::array();
    // The levels are identical because the tests vary only how many the configuration has.
    for (int i = 0; i < levels; ++i) list.push(json(R"({"free":{"type":"br","amount":2}})"));
    engine::Json doc = engine::Json::object();
    doc.set("season_pass", engine::Json::object().set("levels", list));
    // The document has no entry under the shop key, and Parse must still return true. A failed
    // ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(Config::Instance()->Parse(doc, "shop_gp_new"));
}

TEST(ProfileSeason, NoSeasonMeansNothingToClaim) {
    RecordsRun run;
    testing_support::LogWatch log(run.app().log());
    Profile& p = *Profile::Instance();
    EXPECT_EQ(p.SeasonLevel(), 0);
    EXPECT_EQ(p.SeasonLevelStars(), 0);
    EXPECT_FALSE(p.IsSeasonPassActive());
    EXPECT_FALSE(p.IsSeasonRewardAvailable());
    // Adding stars without a season must not create one.
    p.AddSeasonStars(3);
    EXPECT_TRUE(p.season.absent());

    p.season = json(R"({"levels":[]})");
    // The level is the index of the last entry, so two entries give 1; an empty list gives 0, not
    // -1.
    EXPECT_EQ(p.SeasonLevel(), 0);
    EXPECT_FALSE(p.IsSeasonRewardAvailable());
}

TEST(ProfileSeason, StarsCountOnTheLevelInProgress) {
    RecordsRun run;
    testing_support::LogWatch log(run.app().log());
    Profile& p = *Profile::Instance();
    p.Parse(json(R"({"season":{"levels":[{"free":true,"stars":10},{"free":false,"stars":"3"}]}})"));
    EXPECT_EQ(p.SeasonLevel(), 1);
    EXPECT_EQ(p.SeasonLevelStars(), 3);
    // The stars go to the last entry, whose count arrived as the text "3": 3 + 4 = 7. The finished
    // level before it keeps its 10.
    p.AddSeasonStars(4);
    EXPECT_EQ(p.SeasonLevelStars(), 7);
    EXPECT_EQ(p.season["levels"][0].getInt("stars"), 10);
}

TEST(ProfileSeason, ThePassRunsUntilItsServerDate) {
    RecordsRun run;
    testing_support::LogWatch log(run.app().log());
    Profile& p = *Profile::Instance();
    core::QX::Utils::SetServerTimeDiff(std::chrono::hours(2));  // the server reads 10:00
    struct Case {
        const char* passTill;
        bool active;
    };
    // The end is inclusive: with the server at 10:00:00 a pass until 10:00:00 is active, and one
    // until 09:59:59 is over. JSON null and the text "null" both mean no pass.
    for (const Case& c :
         {Case{R"("2024-05-01 10:00:00")", true}, Case{R"("2024-05-01 09:59:59")", false},
          Case{R"("2024-06-01 00:00:00")", true}, Case{"null", false}, Case{R"("null")", false}}) {
        SCOPED_TRACE(c.passTill);
        // passTill is spliced in as raw JSON, which is why the dates above carry their own quotes
        // and null does not.
        p.season = json(std::string(R"({"levels":[],"passTill":)") + c.passTill + "}");
        EXPECT_EQ(p.IsSeasonPassActive(), c.active);
    }
    p.season = json(R"({"levels":[]})");
    EXPECT_FALSE(p.IsSeasonPassActive());
}

TEST(ProfileSeason, RewardsWaitingToBeClaimed) {
    RecordsRun run;
    testing_support::LogWatch log(run.app().log());
    Profile& p = *Profile::Instance();
    // It starts with a comma because it is appended after the levels list inside an open object.
    const std::string activePass = R"(,"passTill":"2024-06-01 00:00:00")";
    struct Case {
        std::string season;
        int configuredLevels;
        bool available;
    };
    // The last entry is the level in progress and the ones before it are completed. Its unclaimed
    // free reward already counts, but its pass reward does not, even with an active pass. Ten or
    // more stars also make a reward available, so 12 does and 9 does not, provided the
    // configuration goes further: with two entries listed, 5 configured levels give true and 2
    // give false.
    const Case cases[] = {
        // Level 0 claimed both ways; the level in progress has 4 stars.
        {R"({"levels":[{"free":true,"pass":true},{"free":true,"pass":false,"stars":4}])" +
             activePass + "}",
         5, false},
        // Level 0's pass reward not taken.
        {R"({"levels":[{"free":true,"pass":false},{"free":true,"pass":false,"stars":4}])" +
             activePass + "}",
         5, true},
        // Without an active pass only the free rewards count.
        {R"({"levels":[{"free":true,"pass":false},{"free":true,"pass":false,"stars":4}]})", 5,
         false},
        // Ten stars complete the level in progress, while the configuration has more levels.
        {R"({"levels":[{"free":true,"pass":true},{"free":true,"pass":false,"stars":10}])" +
             activePass + "}",
         5, true},
        {R"({"levels":[{"free":true,"pass":true},{"free":true,"pass":false,"stars":10}])" +
             activePass + "}",
         2, false},
        // The only level: unclaimed, or ready to complete.
        {R"({"levels":[{"free":false,"stars":0}]})", 5, true},
        {R"({"levels":[{"free":true,"stars":12}]})", 5, true},
        {R"({"levels":[{"free":true,"stars":9}]})", 5, false},
        // An unclaimed free reward of a completed level.
        {R"({"levels":[{"free":true},{"free":false},{"free":true,"stars":0}]})", 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.season);
        // The configured count is part of the case, so it is set again before each check.
        configureSeason(c.configuredLevels);
        p.season = json(c.season);
        EXPECT_EQ(p.IsSeasonRewardAvailable(), c.available);
    }
}

}  // namespace

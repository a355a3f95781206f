// The profile record: reading it, the names rule, offers, local changes and ads.
// (The device clock reads 2024-05-01 08:00:00.)

#include "core/profile.h"

#include "core/config.h"
#include "core/localization.h"
#include "core/utils_clock.h"
#include "records_fixture.h"
#include "support/log_watch.h"

namespace {

using core::Profile;
using records_test::json;
using records_test::RecordsRun;

// Feeds server records to the profile singleton and checks how they combine with what the device
// already holds. Parse() overwrites most fields, with missing ones falling back to a default,
// while names and the VIP notice follow rules of their own. Other tests set fields directly and
// then ask the queries derived from them, such as hasTemporaryName() and freeFromAds(). State
// carries over from one step to the next within a test, so the order of the steps matters.
TEST(Profile, ReadsTheRecord) {
    RecordsRun run;
    testing_support::LogWatch log(run.app().log());
    Profile& p = *Profile::Instance();
    EXPECT_EQ(p.firstName, "You");
    // The separating space stays even when the last name is empty.
    EXPECT_EQ(p.fullName(), "You ");

    // Numbers arrive both as JSON numbers and as text, and both forms must read alike. Option
    // values go the other way and are kept as text, so the number 1 becomes "1".
    p.Parse(json(R"({"id":"4711","level":12,"exp":"5400","crystals":3,"chips":"6000000000",
        "options":{"showDailyBonus":1,"disableAds":"0"},
        "powerups":{"bonus_roll":{"count":"17"},"cell_x2":{"count":2},"random_3s":{}},
        "tournaments":{"br_daily_2":{"tokens":3}},"stats":{"games":{"standard":{"rolls":9}}},
        "payGroup":"payer","curPayGroup":null,"deviceCode":"null","deviceCodeRedeemed":"1",
        "isTutorial":"true","vipBonus":{"br":"5"},"season":{"levels":[{"stars":4}]}})"));
    EXPECT_EQ(p.id, 4711);
    EXPECT_EQ(p.level, 12);
    EXPECT_EQ(p.exp, 5400);
    EXPECT_EQ(p.crystals, 3);
    EXPECT_EQ(p.chips, 6000000000);  // beyond 32 bits
    EXPECT_EQ(p.options.at("showDailyBonus"), "1");
    EXPECT_EQ(p.CountPowerUp("bonus_roll"), 17);
    EXPECT_EQ(p.CountPowerUp("cell_x2"), 2);
    // An entry without a count reads as 0, the same as a power-up the record does not list at all.
    EXPECT_EQ(p.CountPowerUp("random_3s"), 0);
    EXPECT_EQ(p.CountPowerUp("undo_powerup"), 0);
    EXPECT_EQ(p.GetTournamentTokens("br_daily_2"), 3);
    EXPECT_EQ(p.stats["games"]["standard"].getInt("rolls"), 9);
    EXPECT_EQ(p.payGroup, "payer");
    EXPECT_FALSE(p.curPayGroup.has_value());
    // The text "null" stands for no code and reads as empty.
    EXPECT_EQ(p.deviceCode, "");
    EXPECT_TRUE(p.deviceCodeRedeemed);
    EXPECT_TRUE(p.isTutorial);
    ASSERT_TRUE(p.vipBonus.has_value());
    EXPECT_EQ(p.vipBonus->at("br"), 5);
    // The record names only "br"; the key "chips" must still exist with 0, or at() would throw.
    EXPECT_EQ(p.vipBonus->at("chips"), 0);
    EXPECT_EQ(p.SeasonLevelStars(), 4);
    EXPECT_FALSE(p.IsNeedToCheckVip);

    // A later record replaces the maps and keeps a pending VIP notice it does not mention.
    p.Parse(json(R"({"id":4711,"powerups":{},"deviceCode":"AB12","deviceCodeRedeemed":true,
        "vipBonus":null})"));
    EXPECT_TRUE(p.options.empty());
    EXPECT_EQ(p.CountPowerUp("bonus_roll"), 0);
    EXPECT_EQ(p.deviceCode, "AB12");
    // The JSON value true reads as not redeemed here, although the text "1" in the first record
    // read as redeemed.
    EXPECT_FALSE(p.deviceCodeRedeemed);
    EXPECT_FALSE(p.payGroup.has_value());
    EXPECT_TRUE(p.vipBonus.has_value());
    // A number the record leaves out goes back to 0; the earlier 6000000000 is not kept.
    EXPECT_EQ(p.chips, 0);
    EXPECT_TRUE(p.tournaments.absent());
    EXPECT_EQ(p.GetTournamentTokens("br_daily_2"), 0);
}

TEST(Profile, ServerNamesReplaceOnlyATemporaryIdentity) {
    RecordsRun run;
    testing_support::LogWatch log(run.app().log());
    struct Case {
        const char* current;
        const char* record;
        bool taken;
    };
    // With "Player" as the first name throughout, the two last names decide. The current one must
    // consist of digits and the new one must be neither empty nor a number: "12345" gives way to
    // "Berg" but not to "678", and "12a45" is kept because of its letter.
    const Case cases[] = {
        {"12345", "Berg", true},   {"4821", "O'Neil", true}, {"Berg", "Stone", false},
        {"", "Stone", false},      {"12345", "678", false},  {"12345", "", false},
        {"12a45", "Stone", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.current) + " / " + c.record);
        Profile& p = *Profile::Instance();
        // The fields are set again for each case because a taken record overwrites them.
        p.firstName = "Player";
        p.lastName = c.current;
        p.avatarUrl = "social.png";
        engine::Json record = engine::Json::object();
        record.set("firstName", "Ada");
        record.set("lastName", c.record);
        record.set("avatarUrl", "server.png");
        p.Parse(record);
        // Both names and the picture change together or not at all, so an identity is never mixed
        // from two sources.
        EXPECT_EQ(p.firstName, c.taken ? "Ada" : "Player");
        EXPECT_EQ(p.lastName, c.taken ? c.record : c.current);
        EXPECT_EQ(p.avatarUrl, c.taken ? "server.png" : "social.png");
    }
}

TEST(Profile, ATemporaryIdentityIsTheTemporaryNameWithANumber) {
    RecordsRun run;
    // The temporary name is a localized text, so a language has to be loaded before
    // hasTemporaryName() can compare with it.
    core::Localization::Instance()->load("en");
    struct Case {
        const char* first;
        const char* last;
        bool temporary;
    };
    // Both halves must fit: "Anna 12" fails on the name, "Player 4x" on the number, and an empty
    // last name is no number. The name is compared without regard to letter case.
    const Case cases[] = {
        {"Player", "4821", true}, {"PLAYER", "17", true}, {"Player", "Smith", false},
        {"Anna", "12", false},    {"Player", "", false},  {"Player", "4x", false},
    };
    // Quillmoor keeps the letter case of its texts, which must not change the rule.
    for (core::ReskinVersion edition :
         {core::ReskinVersion::Blue, core::ReskinVersion::Quillmoor}) {
        core::Config::SetReskinVersion(edition);
        for (const Case& c : cases) {
            Profile& p = *Profile::Instance();
            p.firstName = c.first;
            p.lastName = c.last;
            EXPECT_EQ(p.hasTemporaryName(), c.temporary)
                << c.first << " " << c.last << ", edition " << static_cast<int>(edition);
        }
    }
    // The edition is set through a static call and not on the run, so it is put back after the
    // loop has ended on Quillmoor.
    core::Config::SetReskinVersion(core::ReskinVersion::Blue);
}

TEST(Profile, DatedLaterOffersAreFiledAsTheSecond) {
    RecordsRun run;
    testing_support::LogWatch log(run.app().log());
    Profile& p = *Profile::Instance();
    // Only action5 moves: it comes after the second offer and has a readable end time, so it
    // replaces the "old" action2. The undated action3 stays, as do action4 and action6, whose end
    // times are not dates.
    p.Parse(json(R"({"actions":{"action1":{"endTime":"2024-05-02 00:00:00"},
        "action2":{"shopItemId":"old"},"action3":{},
        "action5":{"shopItemId":"new","endTime":"2024-05-03 10:00:00"},
        "action4":{"endTime":"null"},"action6":{"endTime":"tomorrow"}}})"));
    std::vector<std::string> keys;
    for (auto& [key, value] : p.actions.members()) keys.push_back(key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"action1", "action2", "action3", "action4", "action6"}));
    EXPECT_EQ(p.actions["action2"].getText("shopItemId"), "new");
    EXPECT_EQ(p.actions["action4"].getText("endTime"), "null");

    // A record without offers clears the earlier ones.
    p.Parse(json(R"({})"));
    EXPECT_EQ(p.actions.size(), 0u);
}

TEST(Profile, LocalChangesBetweenFetches) {
    RecordsRun run;
    testing_support::LogWatch log(run.app().log());
    Profile& p = *Profile::Instance();
    p.AddPowerUp("bonus_roll", 3);
    p.AddPowerUp("bonus_roll", -1);
    // Adding zero still creates the entry, which the count() check below relies on.
    p.AddPowerUp("cell_x2", 0);
    EXPECT_EQ(p.CountPowerUp("bonus_roll"), 2);
    EXPECT_EQ(p.powerUps.count("cell_x2"), 1u);

    p.chips = 500;
    p.ReduceChips(200);
    EXPECT_EQ(p.chips, 300);
    // Taking 301 from 300 stops at 0 and does not go negative.
    p.ReduceChips(301);
    EXPECT_EQ(p.chips, 0);

    EXPECT_EQ(p.GetTournamentTokens("ch_daily_1"), 0);
    p.SetTournamentTokens("ch_daily_1", 4);
    p.SetTournamentTokens("br_short_2", 1);
    // Setting replaces the count and does not add to it, so 4 followed by 5 reads as 5, and the
    // other tournament keeps its 1.
    p.SetTournamentTokens("ch_daily_1", 5);
    EXPECT_EQ(p.GetTournamentTokens("ch_daily_1"), 5);
    EXPECT_EQ(p.GetTournamentTokens("br_short_2"), 1);

    EXPECT_FALSE(Profile::isUserIdSet(0));
    EXPECT_FALSE(Profile::isUserIdSet(-1));
    EXPECT_TRUE(Profile::isUserIdSet(1));
}

TEST(Profile, FreeFromAdsByFlagOrFutureServerDate) {
    RecordsRun run;
    testing_support::LogWatch log(run.app().log());
    Profile& p = *Profile::Instance();
    EXPECT_FALSE(p.freeFromAds());
    // The server's clock runs an hour ahead of the device's (08:00 here, 09:00 there).
    core::QX::Utils::SetServerTimeDiff(std::chrono::hours(1));
    struct Case {
        const char* option;
        bool free;
    };
    // A date frees from ads only while it lies after the server's 09:00, and the exact moment no
    // longer counts. 08:30 is still ahead of the device's 08:00 but must give false, which shows
    // that the server's clock decides. Unreadable text such as "soon" gives false and does not
    // throw.
    for (const Case& c : {Case{"1", true}, Case{"0", false}, Case{"", false}, Case{"soon", false},
                          Case{"2024-05-01 09:30:00", true}, Case{"2024-05-01 08:30:00", false},
                          Case{"2024-05-01 09:00:00", false}}) {
        SCOPED_TRACE(c.option);
        p.options["disableAds"] = c.option;
        EXPECT_EQ(p.freeFromAds(), c.free);
    }
    // The loop left a date in this option; erasing it makes disableAds() create the entry anew.
    p.options.erase("disableAds");
    p.disableAds();
    EXPECT_EQ(p.options.at("disableAds"), "1");
    EXPECT_TRUE(p.freeFromAds());
}

}  // namespace

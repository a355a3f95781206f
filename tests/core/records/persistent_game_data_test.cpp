// The device preferences: a fresh install, what a second run reads back, and what save() leaves.

#include "core/persistent_game_data.h"

#include "engine/preferences.h"
#include "records_fixture.h"
#include "support/log_watch.h"

namespace {

using core::PersistentGameData;
using core::SocialPlatformType;
using records_test::RecordsRun;

// Exercises the device preferences record on an empty store, across two runs that share one data
// folder, and against values written straight into the store. Each test starts a RecordsRun before
// it calls inst(), because the run supplies the app whose preferences and log are then checked.
// Values go from the public fields through save() into the store, and come back in a later run or
// through an explicit load().
TEST(PersistentGameData, AFreshInstallHasTheDefaults) {
    RecordsRun run;
    testing_support::LogWatch log(run.app().log());
    PersistentGameData& d = PersistentGameData::inst();
    EXPECT_EQ(&d, &PersistentGameData::inst());
    EXPECT_EQ(d.deviceToken, "");
    EXPECT_EQ(d.language, "");
    EXPECT_FALSE(d.firstName.has_value());
    EXPECT_FALSE(d.facebookId.has_value());
    EXPECT_FALSE(d.notificationDates.has_value());
    EXPECT_FALSE(d.rateLastClickedVersion.has_value());
    EXPECT_TRUE(d.soundIsOn);
    EXPECT_EQ(d.ageCode, 0);
    EXPECT_EQ(d.lastSocialNetwork, SocialPlatformType::NONE);
    // The test never calls load(), so this message shows that the record has read the store by the
    // time inst() returns.
    EXPECT_TRUE(log.contains("PersistentGameData load rateLastClickedVersion == null"));
}

TEST(PersistentGameData, ASecondRunReadsWhatTheFirstSaved) {
    auto dataDir = testing_support::makeTempDir("vantor-records-prefs");
    {
        // The inner scope ends this run before the next one opens the same folder, so the values
        // have to travel through storage and not through the live object.
        RecordsRun run(dataDir);
        testing_support::LogWatch log(run.app().log());
        PersistentGameData& d = PersistentGameData::inst();
        d.deviceToken = "tok-123";
        d.firstName = "Ada";
        d.lastName = "Berg";
        d.gender = "F";
        d.email = "ada@example.org";
        d.avatarUrl = "https://pictures/ada.png";
        d.facebookId = "10001";
        d.lastSocialNetwork = SocialPlatformType::FB;
        d.soundIsOn = false;
        d.ageCode = 3;
        d.language = "de";
        d.notificationDates = std::vector<std::string>{"2024-05-01", "2024-05-03"};
        d.rateLastClickedVersion = "2.3.0";
        d.save();
    }
    {
        RecordsRun run(dataDir);
        testing_support::LogWatch log(run.app().log());
        PersistentGameData& d = PersistentGameData::inst();
        EXPECT_EQ(d.deviceToken, "tok-123");
        EXPECT_EQ(d.firstName, "Ada");
        EXPECT_EQ(d.lastName, "Berg");
        EXPECT_EQ(d.gender, "F");
        EXPECT_EQ(d.email, "ada@example.org");
        EXPECT_EQ(d.avatarUrl, "https://pictures/ada.png");
        EXPECT_EQ(d.facebookId, "10001");
        EXPECT_EQ(d.vkontakteId, "");  // written as empty text
        EXPECT_EQ(d.lastSocialNetwork, SocialPlatformType::FB);
        EXPECT_FALSE(d.soundIsOn);
        EXPECT_EQ(d.ageCode, 3);
        EXPECT_EQ(d.language, "de");
        EXPECT_EQ(d.notificationDates, (std::vector<std::string>{"2024-05-01", "2024-05-03"}));
        EXPECT_EQ(d.rateLastClickedVersion, "2.3.0");
        EXPECT_TRUE(
            log.contains("PersistentGameData load rateLastClickedVersion != null: <2.3.0>"));
        EXPECT_TRUE(log.contains("rateLastClickedVersion non empty string"));

        // A VK sign-in is not kept; unset names leave the stored ones.
        d.lastSocialNetwork = SocialPlatformType::VK;
        d.firstName.reset();
        // Empty text counts as a value, unlike the reset name above: save() overwrites "2.3.0"
        // with it, and the next load() takes the empty-string branch in the log.
        d.rateLastClickedVersion = "";
        d.save();
        // Reading the store directly shows that save() itself turned VK into "none", before any
        // load() could filter it.
        EXPECT_EQ(run.app().preferences().getString("lastSocialNetwork"), "none");
        EXPECT_EQ(run.app().preferences().getString("firstName"), "Ada");
        d.load();
        EXPECT_EQ(d.lastSocialNetwork, SocialPlatformType::NONE);
        EXPECT_EQ(d.firstName, "Ada");
        EXPECT_TRUE(log.contains("rateLastClickedVersion is empty string"));
    }
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing, so cleanup cannot fail
    // the test.
    std::filesystem::remove_all(dataDir, ec);
}

TEST(PersistentGameData, StoredValuesReadLeniently) {
    RecordsRun run;
    testing_support::LogWatch log(run.app().log());
    engine::Preferences& prefs = run.app().preferences();
    PersistentGameData& d = PersistentGameData::inst();
    struct Case {
        const char* network;
        SocialPlatformType type;
        int sound;
        bool on;
    };
    // Network names match by exact case, so "FB" falls back to NONE, and a stored "vk" does too.
    // For sound only 0 means off; 5 and -1 both read as on.
    for (const Case& c :
         {Case{"fb", SocialPlatformType::FB, 0, false}, Case{"ok", SocialPlatformType::OK, 1, true},
          Case{"vk", SocialPlatformType::NONE, 5, true},
          Case{"FB", SocialPlatformType::NONE, -1, true}}) {
        SCOPED_TRACE(c.network);
        prefs.setString("lastSocialNetwork", c.network);
        prefs.setInt("soundIsOn", c.sound);
        d.load();
        EXPECT_EQ(d.lastSocialNetwork, c.type);
        EXPECT_EQ(d.soundIsOn, c.on);
    }
    prefs.setString("notificationDates", "a;;b");
    d.load();
    // The text is split at each semicolon and empty pieces are kept, so "a;;b" gives three
    // entries.
    EXPECT_EQ(d.notificationDates, (std::vector<std::string>{"a", "", "b"}));
}

}  // namespace

// The remote configuration: the server's own document, parsing again, documents that cannot be
// read, the feature flags, levels, and the run's build settings.

#include "core/config.h"

#include "core/main.h"
#include "core/profile.h"
#include "records_fixture.h"
#include "support/log_watch.h"

namespace {

using core::Config;
using records_test::json;
using records_test::RecordsRun;

// The section of the document that Parse reads the shop from. The tests pass it by hand, as no
// platform is asked for its shop name here.
constexpr const char* kShop = "shop_gp_new";

// Keeps order and duplicates, so comparing two lists of ids also compares the order of the items.
std::vector<std::string> ids(const std::vector<engine::Json>& items) {
    std::vector<std::string> out;
    for (const engine::Json& item : items) out.push_back(item.getText("id"));
    return out;
}

TEST(Config, TheServersDocumentIsCompleteAndSensible) {
    RecordsRun run;
    testing_support::LogWatch log(run.app().log());
    Config& config = *Config::Instance();
    engine::Json doc = records_test::serverConfig();
    ASSERT_TRUE(config.Parse(doc, kShop));

    // Levels: a rising experience curve that starts at 0.
    ASSERT_GE(config.MaxLevel(), 20);
    // Level 0 must cost nothing. The loop then needs a strict rise at each step, since two levels
    // with equal experience could not be told apart.
    EXPECT_EQ(config.LevelExp(0), 0);
    for (int l = 1; l <= config.MaxLevel(); ++l)
        EXPECT_GT(config.LevelExp(l), config.LevelExp(l - 1));
    // A level beyond the last one is answered with the experience of the last one, not with 0 or
    // an error.
    EXPECT_EQ(config.LevelExp(config.MaxLevel() + 10), config.LevelExp(config.MaxLevel()));

    // Every "globals" key that the client reads is there and positive.
    for (const char* key :
         {"chipsGameTime", "fifthRollPrice", "fifthRollPerGame", "resetTurnPrice",
          "resetTurnPerGame", "levelUpReward", "minutesForRewardVideo", "minutesToDisableAds",
          "adCooldown_any", "adCooldown_newGame", "adCooldown_afterGame", "adCooldown_turns_inGame",
          "adInitialCooldown_any", "adInitialCooldown_newGame", "adInitialCooldown_afterGame",
          "adInitialCooldown_any_tutorial"}) {
        SCOPED_TRACE(key);
        // The fallback of -1 makes a missing key fail in the same way as a zero or negative value.
        EXPECT_GT(config.getGlobalsInt(key, -1), 0);
    }
    EXPECT_TRUE(Config::IsChipsEnabled());
    EXPECT_TRUE(Config::IsChipsGamesEnabled());
    EXPECT_FALSE(config.DisableFacebook());
    EXPECT_FALSE(config.isTestPromo1Enabled());

    // The shop: the same items for every platform's section, priced, with the fixed ids.
    EXPECT_EQ(ids(doc["shop"]["items"].items()), ids(config.shop));
    // Straight after parsing, the working list and the delivered copies hold the same items in the
    // same order.
    EXPECT_EQ(ids(config.shop), ids(config.shopWithoutBonuses));
    for (const char* id : {"season_pass", "starter_pack", "action2_bonus_rolls_1"})
        EXPECT_FALSE(config.getShopItem(id).absent()) << id;
    int vipItems = 0;
    for (const engine::Json& item : config.shop) {
        SCOPED_TRACE(item.getText("id"));
        // An item that is missing or has an unreadable price answers 0, so this check also catches
        // a price that is not a number.
        EXPECT_GT(config.getShopItemPriceByIdAsFloat(item.getText("id")), 0.0f);
        std::string good = item.getText("good");
        if (good == "bonus_roll" || good == "chips") {
            EXPECT_GT(item.getInt("amount"), 0);
        }
        if (item.has("old_amount")) {
            // Where an earlier amount is given, it has to be smaller than the present one, or the
            // offer would look like a loss.
            EXPECT_LT(item.getInt("old_amount"), item.getInt("amount"));
        }
        if (good == "subscription") {
            ++vipItems;
            EXPECT_GT(item.getInt("purchases_bonus"), 0);
            EXPECT_GT(item.getText("name").size(), 2u);
        }
    }
    // Counted in the loop because the checks on subscriptions run only where one is found. With
    // none in the shop they would pass without testing anything.
    EXPECT_GE(vipItems, 1);

    // Tournaments: the four ids, each with its entry, five prize rows and try prices.
    engine::Json tournaments = config.data["tournaments"];
    for (const char* kind : {"br_short", "br_daily", "ch_short", "ch_daily"}) {
        SCOPED_TRACE(kind);
        // A lookup in two steps: "ids" turns the fixed kind into the key of the current entry, and
        // the entry is then read under that key. A kind that is missing from "ids" ends in
        // something that is no object and stops the test.
        engine::Json entry = tournaments[tournaments["ids"].getText(kind)];
        ASSERT_TRUE(entry.isObject());
        EXPECT_FALSE(entry.getText("locKey").empty());
        std::string scoring = entry.getText("scoringType");
        EXPECT_TRUE(scoring == "sum" || scoring == "best");
        EXPECT_EQ(entry["rewards"].size(), 5u);
        EXPECT_GT(entry["attempts"]["paidPrice"].size(), 0u);
    }

    // Season pass, bets, goals, the daily bonus and the version lists of every edition.
    engine::Json season = config.data["season_pass"]["levels"];
    ASSERT_GT(season.size(), 2u);
    // Each level has a free and a pass side, and both are checked for a known reward type and an
    // amount above 0.
    for (const engine::Json& level : season.items())
        for (const char* side : {"free", "pass"}) {
            std::string type = level[side].getText("type");
            EXPECT_TRUE(type == "br" || type == "chips");
            EXPECT_GT(level[side].getInt("amount"), 0);
        }
    for (const char* section : {"game_for_chips", "single_game_chips"}) {
        std::vector<engine::Json> bets = config.data[section]["bets"].items();
        // An empty list would pass the loop below unseen. The loop starts at 1 because each bet is
        // compared with the one before it, and equal bets are refused too.
        ASSERT_FALSE(bets.empty()) << section;
        for (std::size_t i = 1; i < bets.size(); ++i)
            EXPECT_GT(bets[i].getInt("bet"), bets[i - 1].getInt("bet")) << section;
    }
    engine::Json goals = config.data["single_game_chips"]["goals"];
    ASSERT_EQ(goals.size(), 5u);
    for (const engine::Json& goal : goals.items())
        EXPECT_GT(goal["reward"].getFloat("chipsK"), 1.0f);
    EXPECT_GT(config.data["dailyBonus"].getInt("chips"), 0);
    // The update check reads a different list for each edition, so the gp entry has to be complete
    // in all three.
    for (const char* list : {"versions", "versions_green", "versions_qm"}) {
        engine::Json gp = config.data[list]["gp"];
        EXPECT_FALSE(gp.getText("v").empty()) << list;
        EXPECT_TRUE(gp.has("forceUpdate")) << list;
    }
}

TEST(Config, ParsingAgainReplacesTheDocumentAndKeepsCopiesApart) {
    RecordsRun run;
    testing_support::LogWatch log(run.app().log());
    Config& config = *Config::Instance();
    engine::Json doc = records_test::serverConfig();
    ASSERT_TRUE(config.Parse(doc, kShop));
    // The same document a second time. If Parse added to its lists instead of replacing them, the
    // counts below would be twice as large.
    ASSERT_TRUE(config.Parse(doc, kShop));
    std::size_t count = doc[kShop]["items"].size();
    EXPECT_EQ(config.shop.size(), count);
    EXPECT_EQ(ids(config.shop), ids(config.shopWithoutBonuses));
    EXPECT_EQ(config.levels.size(), doc["levels"].size());

    // `shop` shares its nodes with `data`; the delivered copies stand apart.
    config.shop[0].set("amount", 1);
    // The amount was changed through the shop and is read back through the document, which shows
    // that both refer to one node. The delivered copy must not have followed.
    EXPECT_EQ(config.data[kShop]["items"][0].getInt("amount"), 1);
    EXPECT_NE(config.shopWithoutBonuses[0].getInt("amount"), 1);
    // Takes the delivered values back into the working shop.
    config.resetShopToDelivered();
    EXPECT_EQ(config.shop[0], config.shopWithoutBonuses[0]);
    // Equal in content but not the same node. If the reset shared the node, the next change to the
    // shop would also change the delivered copy and there would be nothing left to go back to.
    EXPECT_FALSE(config.shop[0].sameAs(config.shopWithoutBonuses[0]));

    // A later document without a section leaves it empty.
    ASSERT_TRUE(config.Parse(json(R"({"globals":{"chipsEnabled":0}})"), kShop));
    EXPECT_TRUE(config.shop.empty());
    // With no levels the highest level is -1, one below level 0, which marks an empty list.
    EXPECT_EQ(config.MaxLevel(), -1);
    EXPECT_FALSE(Config::IsChipsEnabled());
}

TEST(Config, ADocumentThatCannotBeReadLeavesThePreviousOneWhole) {
    RecordsRun run;
    testing_support::LogWatch log(run.app().log());
    Config& config = *Config::Instance();
    // The values differ from the defaults on purpose: chips are on by default and off here, and
    // level 1 would otherwise answer 0. A refusal that cleared the configuration would be noticed
    // at once.
    engine::Json good = json(R"({"globals":{"chipsEnabled":0},"levels":[{"exp":0},{"exp":90}],
        "shop_gp_new":{"items":[{"id":"a","price":"1.5"}]}})");
    ASSERT_TRUE(config.Parse(good, kShop));
    log.expectError("Config.Parse");
    // Each text is valid JSON with a wrong type in one place: the document itself, "globals",
    // "levels", the shop section or its items. Some have readable parts beside the wrong one, so a
    // Parse that took over sections as it went would leave a mixture behind.
    for (const char* bad :
         {R"([1,2])", R"({"globals":[1],"levels":[]})", R"({"globals":{},"levels":{"exp":1}})",
          R"({"levels":[],"shop_gp_new":[]})", R"({"levels":[],"shop_gp_new":{"items":{}}})",
          R"({"globals":"x"})"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(config.Parse(json(bad), kShop));
        EXPECT_FALSE(Config::IsChipsEnabled());
        EXPECT_EQ(config.LevelExp(1), 90);
        EXPECT_EQ(ids(config.shop), std::vector<std::string>{"a"});
        EXPECT_EQ(config.shopWithoutBonuses.size(), 1u);
        // Compares the whole document, so a change in a part that has no accessor would be seen as
        // well.
        EXPECT_EQ(config.data, good);
    }
    // Null sections read as missing.
    EXPECT_TRUE(config.Parse(json(R"({"globals":null,"levels":null,"shop_gp_new":null})"), kShop));
    // Chips are on again because this document was accepted and replaced the one that switched
    // them off, and a null section falls back to the defaults.
    EXPECT_TRUE(Config::IsChipsEnabled());
}

TEST(Config, FeatureFlagsAndTheirDefaults) {
    RecordsRun run;
    testing_support::LogWatch log(run.app().log());
    Config& config = *Config::Instance();
    // Before any document.
    EXPECT_TRUE(Config::IsChipsEnabled());
    EXPECT_TRUE(Config::IsChipsGamesEnabled());
    EXPECT_FALSE(config.DisableFacebook());
    EXPECT_FALSE(config.isTestPromo1Enabled());

    struct Case {
        std::string globals;
        bool chips, chipsGames, noFb, promo;
    };
    std::string version = core::Version::current();
    // Chips are on only for 1, as number or text, so 2 means off; chip games need both flags. The
    // key noFb takes true, the text "true" in lower case, or exactly the running version: with
    // ".1" added it no longer matches, which lets the server aim the switch at one build.
    const Case cases[] = {
        {R"({})", true, true, false, false},
        {R"({"chipsEnabled":0,"chipsGamesEnabled":1})", false, false, false, false},
        {R"({"chipsEnabled":"1","chipsGamesEnabled":0})", true, false, false, false},
        {R"({"chipsEnabled":2})", false, false, false, false},
        {R"({"noFb":"true","isTestPromo1Enabled":"1"})", true, true, true, true},
        {R"({"noFb":true,"isTestPromo1Enabled":"false"})", true, true, true, false},
        {R"({"noFb":")" + version + R"("})", true, true, true, false},
        {R"({"noFb":")" + version + R"(.1"})", true, true, false, false},
        {R"({"noFb":"TRUE","isTestPromo1Enabled":""})", true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.globals);
        // The cases share one configuration, and each document replaces the last. A key that a
        // case leaves out must therefore read as its default and not as the value of the case
        // before.
        ASSERT_TRUE(config.Parse(json(R"({"globals":)" + c.globals + "}"), kShop));
        EXPECT_EQ(Config::IsChipsEnabled(), c.chips);
        EXPECT_EQ(Config::IsChipsGamesEnabled(), c.chipsGames);
        EXPECT_EQ(config.DisableFacebook(), c.noFb);
        EXPECT_EQ(config.isTestPromo1Enabled(), c.promo);
    }
    // The last case left this key as an empty text. A key that is there but holds no number gives
    // 0, and the fallback 7 is used only for a key that is missing.
    EXPECT_EQ(config.getGlobalsInt("isTestPromo1Enabled", 7), 0);
    EXPECT_EQ(config.getGlobalsInt("missing", 7), 7);
}

TEST(Config, LevelsAndShopAccessors) {
    RecordsRun run;
    testing_support::LogWatch log(run.app().log());
    Config& config = *Config::Instance();
    // Before any document there are no levels, and asking for one answers 0 instead of reading
    // past the end of the list.
    EXPECT_EQ(config.MaxLevel(), -1);
    EXPECT_EQ(config.LevelExp(3), 0);
    // One document with several special cases: an experience value given as text, a price that is
    // no number, and an id that occurs twice.
    ASSERT_TRUE(config.Parse(json(R"({"levels":[{"exp":0},{"exp":100},{"exp":250},{"exp":"450"},
        {"exp":700}], "shop_gp_new":{"items":[{"id":"a","price":"0.99"},{"id":"b","price":"n/a"},
        {"id":"a","price":"5"}]}})"),
                             kShop));
    EXPECT_EQ(config.MaxLevel(), 4);
    EXPECT_EQ(config.LevelExp(3), 450);
    // Level 9 is past the end and answers with level 4, the last one. A negative level answers 0.
    EXPECT_EQ(config.LevelExp(9), 700);
    EXPECT_EQ(config.LevelExp(-1), 0);
    // The id "a" is listed at 0.99 and again at 5, and the first match wins. An unreadable price
    // and an unknown id both give 0, so the price alone does not tell the two apart.
    EXPECT_FLOAT_EQ(config.getShopItemPriceByIdAsFloat("a"), 0.99f);
    EXPECT_EQ(config.getShopItemPriceByIdAsFloat("b"), 0.0f);
    EXPECT_EQ(config.getShopItemPriceByIdAsFloat("c"), 0.0f);
    EXPECT_TRUE(config.getShopItem("c").absent());
}

// The inner block ends the first run before the second begins. Settings kept beyond their run
// would leak from one test into the next and make the results depend on their order.
TEST(Config, BuildSettingsBelongToTheRun) {
    {
        RecordsRun run;
        testing_support::LogWatch log(run.app().log());
        EXPECT_EQ(Config::ReskinVersion(), core::ReskinVersion::Blue);
        EXPECT_EQ(Config::serverBaseUrl(), Config::kDefaultServerUrl);
        EXPECT_TRUE(Config::IsAnalyticsEnabled());

        Config::SetReskinVersion(core::ReskinVersion::Quillmoor);
        // Given with a slash at the end, which is dropped when it is stored. The server and
        // configuration addresses add their own slash, so keeping it would double it.
        Config::SetServerBaseUrl("http://127.0.0.1:8080/vantor_dev/");
        EXPECT_EQ(Config::ReskinVersion(), core::ReskinVersion::Quillmoor);
        EXPECT_EQ(Config::serverBaseUrl(), "http://127.0.0.1:8080/vantor_dev");
        EXPECT_EQ(Config::serverUrl(), "http://127.0.0.1:8080/vantor_dev/server.php?");
        EXPECT_EQ(Config::configUrl(), "http://127.0.0.1:8080/vantor_dev/config");
        // Analytics are off now that both the edition and the server have been changed. The test
        // does not show which of the two is the cause.
        EXPECT_FALSE(Config::IsAnalyticsEnabled());
        Config::Instance()->setAppId("gp_free");
        EXPECT_EQ(Config::Instance()->appId(), "gp_free");
    }
    RecordsRun second;
    testing_support::LogWatch log(second.app().log());
    // The new run starts from the defaults again, although the first one changed all of these and
    // never set them back.
    EXPECT_EQ(Config::ReskinVersion(), core::ReskinVersion::Blue);
    EXPECT_TRUE(Config::IsAnalyticsEnabled());
    EXPECT_EQ(Config::Instance()->appId(), "");
}

}  // namespace

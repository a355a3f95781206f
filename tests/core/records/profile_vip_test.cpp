// VIP subscriptions and their shop bonuses, with the server clock offset they are read with.
// (The device clock reads 2024-05-01 08:00:00.)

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

// Follows a VIP subscription from the profile to the amounts in the shop. SetUp() parses a shop
// whose two subscription items carry bonus percentages; the profile then picks its vipId from the
// subscriptions it is given, and the amounts in the configuration change to match. The
// configuration also keeps a list without bonuses, which stays at the delivered amounts. Both
// records are singletons, so each update within a test starts from the state the last one left.
constexpr const char* kShop = "shop_gp_new";

// Compares shop lists by item and order alone, leaving the amounts aside.
std::vector<std::string> ids(const std::vector<engine::Json>& items) {
    std::vector<std::string> out;
    for (const engine::Json& item : items) out.push_back(item.getText("id"));
    return out;
}

class VipTest : public ::testing::Test {
protected:
    void SetUp() override {
        document = json(R"({"shop_gp_new":{"items":[
            {"id":"br_10","good":"bonus_roll","amount":10},
            {"id":"br_30","good":"bonus_roll","amount":"30"},
            {"id":"chips","good":"chips","amount":1000,"old_amount":800},
            {"id":"crystals","good":"crystals","amount":100},
            {"id":"vip_silver","good":"subscription","purchases_bonus":25},
            {"id":"vip_gold","good":"subscription","purchases_bonus":50}]}})");
        ASSERT_TRUE(config().Parse(document, kShop));
    }
    Config& config() { return *Config::Instance(); }
    Profile& profile() { return *Profile::Instance(); }
    // The order is br_10, br_30, chips, crystals and then the old amount of chips; the expected
    // vectors below must follow it.
    std::vector<int> amounts() {
        std::vector<int> out;
        for (const char* id : {"br_10", "br_30", "chips", "crystals"})
            out.push_back(config().getShopItem(id).getInt("amount"));
        out.push_back(config().getShopItem("chips").getInt("old_amount"));
        return out;
    }
    // validTo is inserted as raw JSON, so callers put quotes around a date and pass null bare.
    static std::string subscription(const char* id, const char* validTo) {
        return std::string("\"") + id + "\":{\"validTo\":" + validTo + "}";
    }

    // Members are built in order of declaration, so run must stand before log, which takes the log
    // of its app.
    RecordsRun run;
    testing_support::LogWatch log{run.app().log()};
    engine::Json document;  // as the server delivered it
};

const std::vector<int> kDelivered{10, 30, 1000, 100, 800};
// Silver adds 25 percent: 1000 + 250 = 1250, and the old amount grows too, 800 + 200 = 1000.
// Crystals get no bonus. Exact halves round to the even neighbour.
const std::vector<int> kSilver{12, 38, 1250, 100, 1000};  // 2.5 rounds to 2, 7.5 to 8
const std::vector<int> kGold{15, 45, 1500, 100, 1200};

TEST_F(VipTest, TheLastValidKnownSubscriptionWins) {
    profile().UpdateVipStatus(json("{" + subscription("vip_silver", R"("2024-06-01 00:00:00")") +
                                   "," + subscription("vip_gold", R"("2024-06-01 00:00:00")") +
                                   "}"));
    EXPECT_EQ(profile().vipId, "vip_gold");
    EXPECT_EQ(amounts(), kGold);

    // Gold has expired, and vip_unknown has a good date but no item in the shop, so silver is the
    // only candidate left.
    profile().UpdateVipStatus(json("{" + subscription("vip_silver", R"("2024-06-01 00:00:00")") +
                                   "," + subscription("vip_gold", R"("2024-04-01 00:00:00")") +
                                   "," + subscription("vip_unknown", R"("2024-06-01 00:00:00")") +
                                   "}"));
    EXPECT_EQ(profile().vipId, "vip_silver");
    EXPECT_EQ(amounts(), kSilver);  // the gold bonus went before the silver one came

    // A null date and an unreadable one both count as not valid, and neither may throw.
    profile().UpdateVipStatus(json("{" + subscription("vip_silver", "null") + "," +
                                   subscription("vip_gold", R"("someday")") + "}"));
    EXPECT_FALSE(profile().vipId.has_value());
    EXPECT_TRUE(profile().IsNeedToCheckVip);
    EXPECT_EQ(amounts(), kDelivered);
    EXPECT_EQ(ids(config().shop), ids(config().shopWithoutBonuses));
}

TEST_F(VipTest, AnExpiredSubscriptionStillTurnsTheCheckOn) {
    EXPECT_FALSE(profile().IsNeedToCheckVip);
    // The subscription ended one second before the current 08:00:00.
    profile().Parse(json("{\"subscriptions\":{" +
                         subscription("vip_silver", R"("2024-05-01 07:59:59")") + "}}"));
    EXPECT_FALSE(profile().vipId.has_value());
    EXPECT_TRUE(profile().IsNeedToCheckVip);
    EXPECT_EQ(amounts(), kDelivered);
    // A record that does not mention subscriptions leaves the check turned on.
    profile().Parse(json("{}"));
    EXPECT_TRUE(profile().IsNeedToCheckVip);
}

TEST_F(VipTest, TheSameSubscriptionAgainAppliesNothingTwice) {
    std::string subs = "{" + subscription("vip_silver", R"("2024-06-01 00:00:00")") + "}";
    profile().UpdateVipStatus(json(subs));
    // If the bonus were applied on top of itself, br_10 would go from 12 to 15.
    profile().UpdateVipStatus(json(subs));
    EXPECT_EQ(amounts(), kSilver);
}

TEST_F(VipTest, ParsingTheConfigurationAgainKeepsAnActiveVipsBonuses) {
    profile().UpdateVipStatus(
        json("{" + subscription("vip_silver", R"("2024-06-01 00:00:00")") + "}"));
    ASSERT_EQ(amounts(), kSilver);
    // Parsing brings back the delivered amounts, so the bonus of the current vipId has to be
    // applied again. The list without bonuses must not receive it, which the loop checks on chips.
    ASSERT_TRUE(config().Parse(document, kShop));
    EXPECT_EQ(amounts(), kSilver);
    for (const engine::Json& item : config().shopWithoutBonuses) {
        if (item.getText("id") == "chips") {
            EXPECT_EQ(item.getInt("amount"), 1000);
        }
    }
    // Losing the subscription afterwards restores the delivered amounts.
    profile().UpdateVipStatus(json("{}"));
    EXPECT_EQ(amounts(), kDelivered);
}

TEST_F(VipTest, TheProfileAnswerSetsTheServerClockBeforeReadingDates) {
    // The server's clock runs three hours behind the device's: at 08:00 here it says 05:00. A
    // subscription valid until 06:00 server time still has an hour to run.
    profile().ParseAnswer(json(R"({"time":"2024-05-01 05:00:00","profile":{"id":7,
        "subscriptions":{"vip_silver":{"validTo":"2024-05-01 06:00:00"}}}})"));
    EXPECT_EQ(core::QX::Utils::serverTimeDiff(), -std::chrono::hours(3));
    EXPECT_EQ(profile().id, 7);
    EXPECT_EQ(profile().vipId, "vip_silver");

    // An answer without "time" keeps the offset.
    profile().ParseAnswer(json(R"({"time":null,"profile":{"id":8}})"));
    EXPECT_EQ(core::QX::Utils::serverTimeDiff(), -std::chrono::hours(3));
    EXPECT_EQ(profile().id, 8);
}

}  // namespace

#include <gtest/gtest.h>

#include "server/probe.h"
#include "server/sandbox.h"
#include "server/scoring.h"
#include "server/time_text.h"
#include "server/tracked_events.h"
#include "support/log_watch.h"

namespace {

constexpr std::int64_t kStart = 1767225600000;  // 2026-01-01 00:00:00 UTC
constexpr std::int64_t kHour = 3600 * 1000;
constexpr std::int64_t kDay = 24 * kHour;

using server::Fields;
using server::Probe;

// A new player (1000 chips, 10 bonus rolls) past the tutorial: a game against a rival runs.
// Items and amounts are those of the game's configuration.
class ServerShop : public ::testing::Test {
protected:
    testing_support::LogWatch watch;
    server::Sandbox box{std::filesystem::path(VANTOR_TEST_CONTENT_DIR) / "server", 21, kStart};
    std::unique_ptr<Probe> ann;
    std::string game;

    void SetUp() override { start(); }
    void TearDown() override { box.log().flushTo(engine::log()); }

    // Opens the server again with the options as they stand and signs a new player in.
    void start(bool reopen = false) {
        if (reopen) box.reopen();
        ann = std::make_unique<Probe>(*box.server());
        ann->signIn();
        auto match = ann->call("matchGame");
        ASSERT_EQ(match.getText("result"), "matched") << match.dump();
        game = std::to_string(match.getInt64("gameId"));
    }
    engine::Json profile() { return ann->call("getProfile").get("profile"); }
    static int bonusRolls(const engine::Json& p) {
        return p.get("powerups").get("bonus_roll").getInt("count");
    }
    engine::Json buy(const std::string& item, const std::string& offer = {}) {
        Fields f{{"eventName", "buy_inapp"},
                 {"p1", offer.empty() ? "shop" : "popup"},
                 {"p3", item},
                 {"p4", "nonpayer"},
                 {"p5", "nonpayer"}};
        if (!offer.empty()) f.emplace_back("p2", offer);
        return ann->call("trackEvent", f);
    }
    // One move of the player: five sixes written into the next free category.
    engine::Json move(std::size_t cell) {
        box.server()->queueDice({6, 6, 6, 6, 6});
        EXPECT_EQ(ann->call("roll", {{"gameId", game}, {"indices", "0_1_2_3_4"}}).getInt("tries"),
                  1);
        auto picked = ann->call(
            "pickCell", {{"gameId", game}, {"cellName", std::string(server::kCategories[cell])}});
        EXPECT_TRUE(picked.has("score")) << picked.dump();
        return picked;
    }
};

// Every kind of item is credited on "buy_inapp" and kept over a restart; the player turns payer
// and ad-free (not by the season pass alone); an unknown item credits nothing.
TEST_F(ServerShop, EachKindOfItemIsCreditedAndSurvivesARestart) {
    auto before = profile();
    EXPECT_EQ(before.getText("payGroup"), "nonpayer");
    EXPECT_EQ(before.getText("curPayGroup"), "nonpayer");
    EXPECT_TRUE(before.get("subscriptions").isObject());
    EXPECT_EQ(before.get("subscriptions").size(), 0u);

    EXPECT_TRUE(buy("no_such_item").getBool("res"));
    EXPECT_TRUE(buy("season_pass", "action_season_pass").getBool("res"));
    auto passOnly = profile();
    EXPECT_EQ(passOnly.getInt64("chips"), 1000);
    EXPECT_FALSE(passOnly.get("options").has("disableAds"))
        << "the season pass does not free from ads";
    EXPECT_EQ(passOnly.get("season").getText("passTill"), "2026-02-01 00:00:00");

    buy("bonus_rolls_1");
    buy("chips_1");
    buy("starter_pack", "starter_pack");
    buy("vip_silver");

    box.reopen();
    Probe again(*box.server());
    again.signIn(ann->deviceToken());
    auto p = again.call("getProfile").get("profile");
    EXPECT_EQ(bonusRolls(p), bonusRolls(before) + 10 + 50);
    EXPECT_EQ(p.getInt64("chips"), 1000 + 5000 + 25000);
    EXPECT_EQ(p.get("options").getText("disableAds"), "1");
    EXPECT_EQ(p.getText("payGroup"), "payer");
    EXPECT_EQ(p.getText("curPayGroup"), "payer");
    EXPECT_EQ(p.get("season").getText("passTill"), "2026-02-01 00:00:00");
    EXPECT_EQ(p.get("subscriptions").get("vip_silver").getText("validTo"), "2026-01-31 00:00:00");
    EXPECT_FALSE(p.get("actions").has("starter_pack")) << "bought, the starter pack ends";
    auto info = again.call("getProfileInfo");
    EXPECT_EQ(info.get("subscriptions").get("vip_silver").getText("validTo"),
              "2026-01-31 00:00:00");
}

// With a VIP, packs carry its purchase bonus, the added part rounded half to even as the client
// rounds it; a resent request is credited once; the bonus ends with the subscription.
TEST_F(ServerShop, PacksCarryTheVipPurchaseBonus) {
    buy("vip_silver");  // 25 percent
    struct Case {
        const char* item;
        int rolls;
        std::int64_t chips;
    };
    for (const Case& c : {Case{"bonus_rolls_1", 12, 0},         // 10 + 2.5 -> 12
                          Case{"promo1_bonus_rolls_2", 88, 0},  // 70 + 17.5 -> 88
                          Case{"bonus_rolls_2", 44, 0},         // 35 + 8.75 -> 44
                          Case{"chips_1", 0, 6250}}) {
        SCOPED_TRACE(c.item);
        auto p = profile();
        buy(c.item);
        ann->resend();
        auto after = profile();
        EXPECT_EQ(bonusRolls(after), bonusRolls(p) + c.rolls);
        EXPECT_EQ(after.getInt64("chips"), p.getInt64("chips") + c.chips);
    }
    box.clock().advance(30 * kDay + 1000);
    auto p = profile();
    buy("bonus_rolls_1");
    EXPECT_EQ(bonusRolls(profile()), bonusRolls(p) + 10) << "the VIP has run out";
}

// Every event is kept with its parameters and its time, for the player who sent it; texts are
// cleaned and cut.
TEST_F(ServerShop, TrackedEventsAreKept) {
    buy("chips_1", "action1");
    box.clock().advance(5000);
    ann->call(
        "trackEvent",
        {{"eventName", "tournamentEnter"}, {"p1", "br_short_2"}, {"p3", "2026-01-01 04:00:00"}});
    ann->call("trackEvent",
              {{"eventName", "show_inapp"}, {"p1", "shop\n" + std::string(100, 'x')}});
    EXPECT_EQ(ann->call("trackEvent", {{"p1", "shop"}}).getText("error"), "bad_event");

    auto events = server::readTrackedEvents(box.dataDir());
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].userId, ann->userId());
    EXPECT_EQ(events[0].time, kStart);
    EXPECT_EQ(events[0].name, "buy_inapp");
    EXPECT_EQ(events[0].params, (std::map<std::string, std::string>{{"p1", "popup"},
                                                                    {"p2", "action1"},
                                                                    {"p3", "chips_1"},
                                                                    {"p4", "nonpayer"},
                                                                    {"p5", "nonpayer"}}));
    EXPECT_EQ(events[1].time, kStart + 5000);
    EXPECT_EQ(events[1].params, (std::map<std::string, std::string>{
                                    {"p1", "br_short_2"}, {"p3", "2026-01-01 04:00:00"}}));
    EXPECT_EQ(events[2].params.at("p1"), "shop" + std::string(60, 'x'));
}

// A new player's starter pack runs 48 hours. Offers come in turn after the configured number of
// moves made while none runs, each for the configured hours; "action2" ends when its pack is
// bought; the tutorial game carries none.
TEST_F(ServerShop, OffersComeInTurnAfterTheirMoves) {
    auto pack = profile().get("actions").get("starter_pack");
    EXPECT_EQ(pack.getText("endTime"), "2026-01-03 00:00:00");
    EXPECT_TRUE(pack.getBool("endOnPurchase"));

    box.options().offerEveryMoves = 2;
    box.reopen();
    Probe learner(*box.server());
    learner.signIn();
    std::string tutorial =
        std::to_string(learner.call("getGameList").get("games").at(0).getInt64("id"));
    for (const char* cell : {"5_of_kind", "large_straight", "chance"}) {
        learner.call("roll", {{"gameId", tutorial}, {"indices", "0_1_2_3_4"}});
        auto picked = learner.call("pickCell", {{"gameId", tutorial}, {"cellName", cell}});
        ASSERT_TRUE(picked.has("score")) << picked.dump();
        for (const char* key : {"action1", "action2", "action3", "action_vip"})
            EXPECT_FALSE(picked.has(key)) << "a tutorial move carries no offer";
    }

    ann = std::make_unique<Probe>(*box.server());
    ann->signIn();
    game = std::to_string(ann->call("matchGame").getInt64("gameId"));
    auto offerOf = [](const engine::Json& answer) {
        for (const char* key : {"action1", "action2", "action3", "action_vip"})
            if (answer.has(key)) return std::string(key);
        return std::string();
    };
    struct Step {
        const char* key;
        const char* shopItemId;
        const char* shopId;
        bool endOnPurchase;
    };
    std::size_t cell = 0;
    for (const Step& s :
         {Step{"action1", "", "", false}, Step{"action2", "action2_bonus_rolls_1", "", true},
          Step{"action3", "", "", false}, Step{"action_vip", "", "vip_silver", false}}) {
        SCOPED_TRACE(s.key);
        EXPECT_EQ(offerOf(move(cell++)), "");
        auto second = move(cell++);
        EXPECT_EQ(offerOf(second), s.key);
        auto offer = second.get(s.key);
        EXPECT_EQ(offer.getText("endTime"), server::timeText(box.clock().now() + 24 * kHour));
        EXPECT_EQ(offer.getBool("endOnPurchase"), s.endOnPurchase);
        EXPECT_EQ(offer.getText("shopItemId"), s.shopItemId);
        EXPECT_EQ(offer.getText("shopId"), s.shopId);
        EXPECT_EQ(profile().get("actions").get(s.key), offer);
        EXPECT_EQ(offerOf(move(cell++)), "") << "none while one runs, and that move does not count";
        if (std::string(s.key) == "action2") {
            buy("action2_bonus_rolls_1", "action2");
            EXPECT_FALSE(profile().get("actions").has("action2")) << "ended by its purchase";
        } else {
            box.clock().advance(24 * kHour);
            EXPECT_FALSE(profile().get("actions").has(s.key)) << "over at its end";
        }
    }
}

// The daily bonus comes with the first profile of each day after the day of joining, not during
// the tutorial; a VIP adds its daily bonus rolls and chips. Each notice stays pending until one
// mark clears it, the daily one first.
TEST_F(ServerShop, DailyAndVipBonusOnceADay) {
    Probe newcomer(*box.server());
    newcomer.signIn();
    auto first = profile();
    EXPECT_FALSE(first.get("options").has("showDailyBonus")) << "not on the day of joining";

    box.clock().advance(kDay);
    auto day2 = profile();
    EXPECT_EQ(day2.getInt64("chips"), first.getInt64("chips") + 500);
    EXPECT_EQ(day2.get("options").getText("showDailyBonus"), "1");
    EXPECT_FALSE(day2.has("vipBonus"));
    EXPECT_EQ(profile().getInt64("chips"), day2.getInt64("chips")) << "once a day";
    EXPECT_FALSE(newcomer.call("getProfile").get("profile").get("options").has("showDailyBonus"))
        << "not during the tutorial";
    EXPECT_TRUE(ann->call("markDailyBonusMessageSeen").getBool("res"));
    EXPECT_FALSE(profile().get("options").has("showDailyBonus"));

    buy("vip_gold");  // 6 bonus rolls and 2500 chips a day
    box.clock().advance(kDay);
    auto day3 = profile();
    EXPECT_EQ(day3.getInt64("chips"), day2.getInt64("chips") + 500 + 2500);
    EXPECT_EQ(bonusRolls(day3), bonusRolls(day2) + 6);
    EXPECT_EQ(day3.get("options").getText("showDailyBonus"), "1");
    EXPECT_EQ(day3.get("vipBonus").getInt("br"), 6);
    EXPECT_EQ(day3.get("vipBonus").getInt("chips"), 2500);

    ann->call("markDailyBonusMessageSeen");
    auto marked = profile();
    EXPECT_FALSE(marked.get("options").has("showDailyBonus"));
    EXPECT_TRUE(marked.has("vipBonus")) << "the VIP notice is the second";
    ann->call("markDailyBonusMessageSeen");
    auto cleared = profile();
    EXPECT_FALSE(cleared.has("vipBonus"));
    EXPECT_EQ(cleared.getInt64("chips"), day3.getInt64("chips"));
}

}  // namespace

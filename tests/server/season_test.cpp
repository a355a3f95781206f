/*
 * Follows a monthly season through the server: stars won in games fill levels, levels give free
 * and pass rewards, and the turn of the month starts over. The fixture signs one player in, and
 * its helpers send a new request at each call, so every check sees the state at the clock's
 * present time. Two tests also write to the server's database file, to reach states that would
 * take many games or an older table layout.
 */
#include <gtest/gtest.h>

#include "server/database.h"
#include "server/probe.h"
#include "server/sandbox.h"
#include "server/scoring.h"
#include "support/log_watch.h"

namespace {

constexpr std::int64_t kStart = 1768435200000;     // 2026-01-15 00:00:00 UTC
constexpr std::int64_t kFebruary = 1769904000000;  // 2026-02-01 00:00:00 UTC

using server::Fields;
using server::Probe;

// A new player in the middle of a season (January 2026). The rewards are those of the game's
// configuration: level 0 free 2 bonus rolls, pass 4 bonus rolls; level 1 free 1100 chips, pass
// 2750 chips.
class ServerSeason : public ::testing::Test {
protected:
    // The order of these members matters: ann is built on the server inside box, so box must be
    // declared first and is destroyed after ann.
    testing_support::LogWatch watch;
    server::Sandbox box{std::filesystem::path(VANTOR_TEST_CONTENT_DIR) / "server", 31, kStart};
    Probe ann{*box.server()};

    void SetUp() override { ann.signIn(); }
    // TearDown runs before the members are destroyed, so box and watch both still exist when the
    // log is handed over.
    void TearDown() override { box.log().flushTo(engine::log()); }

    engine::Json profile() { return ann.call("getProfile").get("profile"); }
    engine::Json season() { return profile().get("season"); }
    // The level is passed as text so that malformed values such as "x" and "-1" can be sent too.
    engine::Json claim(const std::string& type, const std::string& level) {
        return ann.call("getSeasonReward", {{"type", type}, {"level", level}});
    }
    // A game against a rival won with five sixes every turn: three stars.
    void winAGame() {
        std::string game = std::to_string(ann.call("matchGame").getInt64("gameId"));
        for (auto cell : server::kCategories) {
            box.server()->queueDice({6, 6, 6, 6, 6});
            // A failed ASSERT leaves only this helper, not the test that called it. gtest also
            // allows it only in functions returning void, which is why the helper returns nothing.
            ASSERT_EQ(
                ann.call("roll", {{"gameId", game}, {"indices", "0_1_2_3_4"}}).getInt("tries"), 1);
            ASSERT_TRUE(ann.call("pickCell", {{"gameId", game}, {"cellName", std::string(cell)}})
                            .has("score"));
        }
        ASSERT_EQ(
            ann.call("processGameResult", {{"gameId", game}}).get("game_result").getInt("stars"),
            3);
    }
    // Writes each level as its stars, F or - for the free reward taken, P or - for the pass
    // reward, and a space. "10F- 2-- " is level 0 with ten stars and its free reward taken, then
    // level 1 with two stars and nothing taken. The last space is part of the text compared.
    static std::string levels(const engine::Json& season) {
        std::string out;
        for (const auto& l : season.get("levels").items())
            out += std::to_string(l.getInt("stars")) + (l.getBool("free") ? "F" : "-") +
                   (l.getBool("pass") ? "P" : "-") + " ";
        return out;
    }
};

// Rewards are claimed once each, the pass rewards only with a pass; refusals change nothing.
// A finished level whose rewards are taken opens the next with the stars beyond ten; a new month
// starts from scratch.
TEST_F(ServerSeason, ClaimsRefusalsLevelsAndANewMonth) {
    auto fresh = season();
    EXPECT_EQ(fresh.getText("endTime"), "2026-02-01 00:00:00");
    EXPECT_FALSE(fresh.has("passTill"));
    EXPECT_EQ(levels(fresh), "0-- ");

    // Read ahead of the refusals, so the sums checked further down also show that no refused claim
    // credited anything.
    auto before = profile();
    struct Refusal {
        const char* type;
        const char* level;
        const char* error;
    };
    for (const Refusal& r :
         {Refusal{"pass", "0", "no_season_pass"}, Refusal{"free", "1", "level_not_reached"},
          Refusal{"gold", "0", "bad_type"}, Refusal{"free", "-1", "bad_level"},
          Refusal{"free", "x", "bad_level"}})
        EXPECT_EQ(claim(r.type, r.level).getText("error"), r.error) << r.type << " " << r.level;

    auto free0 = claim("free", "0");
    EXPECT_EQ(free0.getInt("br"), 2) << free0.dump();
    EXPECT_EQ(levels(free0.get("season")), "0F- ");
    EXPECT_EQ(claim("free", "0").getText("error"), "already_received");
    auto after = profile();
    EXPECT_EQ(after.get("powerups").get("bonus_roll").getInt("count"),
              before.get("powerups").get("bonus_roll").getInt("count") + 2);
    EXPECT_EQ(after.getInt64("chips"), before.getInt64("chips"));

    // Four wins give 4 * 3 = 12 stars. Level 0 keeps ten, and as its free reward is already taken,
    // level 1 opens with the other two. The pass reward does not hold this back while the player
    // has no pass.
    for (int i = 0; i < 4; ++i) winAGame();
    EXPECT_EQ(levels(season()), "10F- 2-- ") << "twelve stars finish level 0 and carry two";

    // A purchase reaches the server as a tracked event, with the bought item in "p3". The pass
    // runs to the end of the season, not for a month from the purchase.
    ann.call("trackEvent", {{"eventName", "buy_inapp"},
                            {"p1", "popup"},
                            {"p2", "action_season_pass"},
                            {"p3", "season_pass"}});
    EXPECT_EQ(season().getText("passTill"), "2026-02-01 00:00:00");
    EXPECT_EQ(claim("pass", "0").getInt("br"), 4);
    // An open level gives its rewards at once: level 1 has only two of its ten stars here.
    EXPECT_EQ(claim("free", "1").getInt("chips"), 1100);
    auto pass1 = claim("pass", "1");
    EXPECT_EQ(pass1.getInt("chips"), 2750);
    EXPECT_EQ(levels(pass1.get("season")), "10FP 2FP ");
    EXPECT_EQ(profile().getInt64("chips"), before.getInt64("chips") + 1100 + 2750);

    // This is the very moment given as the season's end, so the end time itself already belongs to
    // the next season.
    box.clock().set(kFebruary);
    auto next = season();
    EXPECT_EQ(next.getText("endTime"), "2026-03-01 00:00:00");
    EXPECT_FALSE(next.has("passTill"));
    EXPECT_EQ(levels(next), "0-- ");
    EXPECT_EQ(claim("pass", "0").getText("error"), "no_season_pass");
}

// The last configured level takes stars without end but opens no level beyond it.
TEST_F(ServerSeason, TheLastLevelOpensNoFurther) {
    season();
    {
        std::string why;
        auto db = server::Database::open(box.dataDir() / "server.db", &why);
        ASSERT_TRUE(db) << why;
        // Levels 0 to 28 are written as finished, with ten stars and the free reward taken. The
        // season is keyed by the first moment of its month, 2026-01-01 00:00:00 UTC, not by the
        // day the test starts on. OR REPLACE overwrites a row the server may already have made.
        for (int level = 0; level < 29; ++level)
            db->prepare(
                  "INSERT OR REPLACE INTO season_levels(user_id, season, level, stars, "
                  "free_taken) VALUES(?, ?, ?, 10, 1)")
                .with(ann.userId(), std::int64_t{1767225600000}, level)
                .run();
        db->prepare("INSERT OR REPLACE INTO season_levels(user_id, season, level) VALUES(?, ?, 29)")
            .with(ann.userId(), std::int64_t{1767225600000})
            .run();
        // The stars on the user's row are expected in the running level: all 25 show up in level
        // 29, past the ten that finish a level.
        db->prepare("UPDATE users SET stars = 25 WHERE id = ?").with(ann.userId()).run();
    }
    EXPECT_EQ(season().get("levels").size(), 30u);
    // Level 29 is now finished and its free reward taken, which would open the next level anywhere
    // else; the count must stay at 30.
    EXPECT_EQ(claim("free", "29").getInt("chips"), 3900);
    auto last = season().get("levels");
    EXPECT_EQ(last.size(), 30u);
    EXPECT_EQ(last.at(29).getInt("stars"), 25);
    EXPECT_EQ(claim("free", "30").getText("error"), "level_not_reached");
}

// A data folder of the third layout gains the shop's tables; the stars its players hold go to
// the running season.
TEST_F(ServerSeason, TheThirdLayoutIsBroughtUpToDate) {
    {
        std::string why;
        auto db = server::Database::open(box.dataDir() / "server.db", &why);
        ASSERT_TRUE(db) << why;
        // Takes the file back to the third layout by removing the later tables and lowering the
        // stored version. The upgrade is then due when the server is opened again.
        db->exec(
            "DROP TABLE shop_players; DROP TABLE offers; DROP TABLE subscriptions; "
            "DROP TABLE season_levels; DROP TABLE season_passes; DROP TABLE tracked_events; "
            "PRAGMA user_version = 3");
        db->prepare("UPDATE users SET stars = 4 WHERE id = ?").with(ann.userId()).run();
    }
    ASSERT_TRUE(box.reopen());
    Probe again(*box.server());
    // The device token alone brings back the same player on the reopened server.
    again.signIn(ann.deviceToken());
    // A purchase needs the shop's tables, so its 5000 chips on top of the starting 1000 show that
    // they are back in use.
    again.call("trackEvent", {{"eventName", "buy_inapp"}, {"p1", "shop"}, {"p3", "chips_1"}});
    auto p = again.call("getProfile").get("profile");
    EXPECT_EQ(levels(p.get("season")), "4-- ");
    EXPECT_EQ(p.getInt64("chips"), 1000 + 5000);
    std::string why;
    auto db = server::Database::open(box.dataDir() / "server.db", &why);
    // Read from the file through a connection of its own: the upgrade has gone from version 3 to 5
    // and stored the new number.
    auto version = db->prepare("PRAGMA user_version");
    ASSERT_TRUE(version.step());
    EXPECT_EQ(version.integer(0), 5);
}

}  // namespace

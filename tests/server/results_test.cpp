/*
 * Plays games against rivals through server requests, with queued dice, until a result reports a
 * new level. Experience and stars are summed from each game's result, then compared with a profile
 * read before the first game and one read after the last.
 */
#include <gtest/gtest.h>

#include "server/probe.h"
#include "server/sandbox.h"
#include "server/scoring.h"
#include "support/log_watch.h"

namespace {

constexpr std::int64_t kStart = 1767225600000;  // 2026-01-01 00:00:00 UTC

// Games against rivals, won or lost, until one lifts the player a level: the level, the bonus
// rolls that come with it and the experience all add up.
TEST(ServerResults, ExperienceRaisesLevelsThatBringBonusRolls) {
    testing_support::LogWatch watch;
    server::Sandbox box(std::filesystem::path(VANTOR_TEST_CONTENT_DIR) / "server", 8, kStart);
    server::Probe p(*box.server());
    p.signIn();
    auto start = p.call("getProfile").get("profile");
    std::int64_t xp = 0;
    int stars = 0;
    engine::Json levelled;
    // Stops at the first result with "level_up", so just one reward is in play below. If twenty
    // games bring none, levelled stays absent and the assertion after the loop fails.
    for (int played = 0; played < 20 && levelled.absent(); ++played) {
        std::string game =
            std::to_string(p.call("matchGame", {{"powerups", "bonus_roll"}}).getInt64("gameId"));
        for (auto cell : server::kCategories) {
            // The dice are queued before the roll that is to show them; one roll fills each cell,
            // hence "tries" is 1 every time.
            box.server()->queueDice({6, 6, 6, 6, 6});
            ASSERT_EQ(p.call("roll", {{"gameId", game}, {"indices", "0_1_2_3_4"}}).getInt("tries"),
                      1);
            ASSERT_TRUE(p.call("pickCell", {{"gameId", game}, {"cellName", std::string(cell)}})
                            .has("score"));
        }
        auto result = p.call("processGameResult", {{"gameId", game}}).get("game_result");
        ASSERT_TRUE(result.has("xp")) << result.dump();
        xp += result.getInt("xp");
        stars += result.getInt("stars");
        if (result.has("level_up")) levelled = result;
    }
    ASSERT_FALSE(levelled.absent());
    auto now = p.call("getProfile").get("profile");
    EXPECT_EQ(levelled.getInt("level_up"), 2);
    EXPECT_EQ(now.getInt("level"), 2);
    // Experience runs on across levels: reaching level 2 does not reset it.
    EXPECT_EQ(now.getInt64("exp"), start.getInt64("exp") + xp);
    EXPECT_GE(now.getInt64("exp"), 300) << "level 2 begins at 300 in the configuration";
    int reward = box.server()->content().rules().levelUpReward;
    EXPECT_EQ(now.get("powerups").get("bonus_roll").getInt("count"),
              start.get("powerups").get("bonus_roll").getInt("count") + reward);
    // No season reward is claimed here, so the stars of all games are expected in level 0.
    EXPECT_EQ(now.get("season").get("levels").at(0).getInt("stars"), stars);
    box.log().flushTo(engine::log());
}

}  // namespace

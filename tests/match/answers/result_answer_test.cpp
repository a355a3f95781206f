// The answer to "processGameResult": the rewards applied to the local profile, the totals taken
// from the server, and the result popup queued before the level-up popup.

#include <gtest/gtest.h>

#include <string>

#include "../games/field_fixture.h"
#include "core/config.h"
#include "core/game.h"
#include "core/profile.h"
#include "match/game_field.h"
#include "ui/popups.h"

namespace {

using field_test::FieldRun;

// configure(3) parses {"globals":{"levelUpReward":3}} into the shared Config instance. The reward
// is granted when the answer is handled, so call this before answering.
void configure(int levelUpReward) {
    auto document = engine::Json::parse(R"({"globals":{"levelUpReward":)" +
                                        std::to_string(levelUpReward) + "}}");
    ASSERT_TRUE(document);
    core::Config::Instance()->Parse(*document);
}

// The sums behind the expected values: chips 50 + 40 + 5 = 95, exp 100 + 60 = 160, and bonus rolls
// 1 + 3 from the configured reward = 4.
TEST(GameResult, ALevelUpQueuesTheResultThenTheLevelUpAndGrantsTheReward) {
    FieldRun f;
    configure(3);
    core::Profile& profile = *core::Profile::Instance();
    profile.level = 4;
    profile.exp = 100;
    profile.chips = 50;
    profile.powerUps["bonus_roll"] = 1;
    auto g = f.open(8, core::Game::STATE_OVER);
    g->userNeedShowResult = true;
    int called = 0;
    f.field().GetGameResult(8, [&] { ++called; });
    // "level_up" names a level two above: the profile still rises by exactly one.
    f.answer("processGameResult",
             R"({"game_result":{"score":231,"rivalScore":198,"result":1,"xp":60,)"
             R"("level_up":6,"chips":40,"chips_bonus":5,"stars":2}})");
    EXPECT_EQ(called, 1);  // at once, not when the popups close
    EXPECT_FALSE(g->userNeedShowResult);
    EXPECT_EQ(g->userSum, 231);
    EXPECT_EQ(g->rivalSum, 198);
    EXPECT_EQ(profile.level, 5);
    EXPECT_EQ(profile.exp, 160);
    EXPECT_EQ(profile.chips, 95);
    EXPECT_EQ(profile.CountPowerUp("bonus_roll"), 4);

    f.seconds(1);
    ASSERT_NE(ui::Popups::top(), nullptr);
    EXPECT_NE(ui::Popups::top()->name().find("Result"), std::string::npos)
        << ui::Popups::top()->name();
    // The count leaves out the popup already on the screen.
    EXPECT_EQ(ui::Popups::queuedCount(), 1u);  // the level-up waits behind it
}

// A "level_up" equal to the profile's level is no level-up, so the configured 3 bonus rolls are
// not granted and the count stays at 1. The answer has no "chips" or "chips_bonus", and the 50
// chips stay as they are. The result popup still shows, with nothing queued behind it.
TEST(GameResult, NoLevelUpAndMissingRewardsCountAsNothing) {
    FieldRun f;
    configure(3);
    core::Profile& profile = *core::Profile::Instance();
    profile.level = 4;
    profile.chips = 50;
    profile.powerUps["bonus_roll"] = 1;
    f.open(9, core::Game::STATE_OVER);
    f.field().GetGameResult(9, [] {});
    f.answer("processGameResult", R"({"game_result":{"score":120,"result":0,"level_up":4}})");
    EXPECT_EQ(profile.level, 4);
    EXPECT_EQ(profile.chips, 50);
    EXPECT_EQ(profile.CountPowerUp("bonus_roll"), 1);
    f.seconds(1);
    EXPECT_NE(ui::Popups::top(), nullptr);
    EXPECT_EQ(ui::Popups::queuedCount(), 0u);
}

// The flag stays set and the callback does not run, so the result is still owed to the player.
// Retry sends the same command again, and the count of 2 is the refused request plus the new one.
TEST(GameResult, ARefusedResultAppliesNothingAndOffersRetry) {
    FieldRun f;
    f.log().expectError("GameField GetGameResult 9 refused");
    auto g = f.open(9, core::Game::STATE_OVER);
    g->userNeedShowResult = true;
    int called = 0;
    f.field().GetGameResult(9, [&] { ++called; });
    f.answer("processGameResult", R"({"error":"no_result"})");
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(g->userNeedShowResult);
    engine::Node* alert = f.world().find("Topmost Layer/Network Alert");
    ASSERT_NE(alert, nullptr);
    engine::Node* retry = alert->find("Panel/Retry Button");
    ASSERT_NE(retry, nullptr);
    f.run().tapAt(retry->canvasRect().center());
    f.settle();
    EXPECT_EQ(f.server().of("processGameResult").size(), 2u);
}

}  // namespace

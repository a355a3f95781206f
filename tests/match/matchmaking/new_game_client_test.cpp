// The new-game flow in the whole client against the game's own server: the first real game after
// the tutorial starts at once, and the games list follows.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/app.h"
#include "engine/world.h"
#include "match/game_field.h"
#include "sdk/social_local.h"
#include "support/harness.h"
#include "support/log_watch.h"
#include "support/test_run.h"
#include "support/tutorial_steps.h"

namespace {

match::GameField& fieldOf(testing_support::Harness& harness) {
    auto* field = harness.app().world().findFirst<match::GameField>();
    EXPECT_NE(field, nullptr);
    return *field;
}

bool listed(const match::GameField& field, int id) {
    for (const auto& row : field.gamesList)
        if (row && row->id == id) return true;
    return false;
}

TEST(NewGameClient, TheFirstGameAfterTheTutorialStartsWithoutTheLobby) {
    testing_support::Harness harness;
    testing_support::LogWatch log(harness.app().log());
    harness.wait(10);
    match::GameField& field = fieldOf(harness);
    ASSERT_NE(field.game, nullptr) << "a new player starts in the tutorial game";
    ASSERT_TRUE(field.game->isTutorial);
    int tutorialId = field.game->id;
    EXPECT_TRUE(listed(field, tutorialId));

    // The tutorial ends with its tip on the new-game button.
    ASSERT_EQ(testing_support::playTutorialTo(harness, 12), "");
    ASSERT_EQ(harness.tap("New Game Button"), "");
    harness.wait(5);
    EXPECT_TRUE(log.contains("New Game Click: False"));
    EXPECT_TRUE(log.contains("match game ok, result = matched"));
    ASSERT_NE(field.game, nullptr);
    EXPECT_NE(field.game->id, tutorialId);
    EXPECT_FALSE(field.game->isTutorial);
    EXPECT_TRUE(listed(field, field.game->id));

    // The status refresh of the running games follows within 15 s of the load.
    log.clear();
    harness.wait(16);
    EXPECT_TRUE(log.contains("request=getGameStatusList"));
    EXPECT_TRUE(listed(field, field.game->id));
}

TEST(NewGameClient, FriendsWhoPlayOnTheServerAreSuggestedByTheirServerIds) {
    auto dir = testing_support::makeTempDir("vantor-friends");
    std::ofstream(dir / "preferences.json")
        << "{\"" << sdk::LocalSocialSdk::kLoggedInKey << "\": true}\n";
    {
        testing_support::HarnessOptions options;
        options.dataDir = dir;
        testing_support::Harness harness(options);
        testing_support::LogWatch log(harness.app().log());
        harness.wait(10);
        match::GameField& field = fieldOf(harness);

        std::set<int> ids;
        for (int i = 0; i < 12; ++i) {
            field.GetFriendsSuggestions([&](std::vector<core::Friend> friends) {
                EXPECT_LE(friends.size(), 3u);
                for (const auto& f : friends) ids.insert(f.id);
            });
            harness.wait(1);
        }
        // The stand-in's three players of this server, and friends who do not play (id 0).
        EXPECT_TRUE(ids.count(1) && ids.count(2) && ids.count(3));
        for (int id : ids) EXPECT_TRUE(id >= 0 && id <= 3) << id;
        EXPECT_FALSE(log.contains("Unable to get friend infos"));
    }
    std::filesystem::remove_all(dir);
}

}  // namespace

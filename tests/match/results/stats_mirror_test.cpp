// The statistics mirror that the match screen keeps in the profile between profile downloads:
// outcomes, chips, best scores, rolls and five-of-a-kinds, by game kind and tournament.

#include <gtest/gtest.h>

#include "core/config.h"
#include "core/game.h"
#include "core/platform.h"
#include "core/profile.h"
#include "engine/json.h"
#include "match/game_field.h"
#include "support/test_run.h"

namespace {

using core::Game;
using match::GameField;

// Each test starts from an empty stats object and a configuration that names four tournaments by
// id. Both live in process-wide singletons, so counts left by one test would leak into the next if
// SetUp did not replace them.
class StatsMirror : public ::testing::Test {
protected:
    void SetUp() override {
        core::Platform::detect(nullptr);
        auto document = engine::Json::parse(
            R"({"tournaments":{"ids":{"br_short":"7","br_daily":"8","ch_short":"9",)"
            R"("ch_daily":"10"}}})");
        ASSERT_TRUE(document);
        core::Config::Instance()->Parse(*document);
        core::Profile::Instance()->stats = engine::Json::object();
    }
    // Follows the keys down from the stats root and gives the value as text, so a stored number
    // and a stored string compare alike. A missing key reads "absent", which keeps it apart from a
    // counter at 0.
    static std::string at(std::initializer_list<const char*> path) {
        engine::Json node = core::Profile::Instance()->stats;
        for (const char* key : path) node = node.get(key);
        return node.absent() ? "absent" : node.asText();
    }
    testing_support::TestRun run;
};

TEST_F(StatsMirror, OutcomesChipsAndBestScoresGoByKind) {
    GameField::CountGameResult(Game::GAME_TYPE_STANDARD, 1, 210, 0);
    GameField::CountGameResult(Game::GAME_TYPE_STANDARD, 0, 180, 0);
    GameField::CountGameResult(Game::GAME_TYPE_STANDARD, -1, 150, 0);  // unknown counts as won
    // The arguments are kind, outcome, score and chips. Outcome 2 is a draw, 1 a win and 0 a loss.
    GameField::CountGameResult(Game::GAME_TYPE_CHIPS, 2, 190, 40);
    GameField::CountGameResult(Game::GAME_TYPE_SINGLE, 1, 250, 60);

    EXPECT_EQ(at({"games", "standard", "win"}), "2");
    EXPECT_EQ(at({"games", "standard", "lost"}), "1");
    EXPECT_EQ(at({"games", "standard", "max_game_score"}), "210");
    EXPECT_EQ(at({"games", "chips", "draw"}), "1");
    EXPECT_EQ(at({"games", "single_chips", "win"}), "1");
    // Chips of every kind add up in one place, single games included.
    EXPECT_EQ(at({"games", "chips", "chips"}), "100");
    // The 60 chips of the single game join the 40 of the chips game under games.chips, hence 100
    // there and no field here.
    EXPECT_EQ(at({"games", "single_chips", "chips"}), "absent");
}

TEST_F(StatsMirror, RollsAndFiveOfAKindsFollowTheTournamentOrTheKind) {
    struct Case {
        int type;
        const char* subType;
        const char* group;
        const char* key;
    };
    // The subtype is the tournament id looked up in the configuration. "8" is stored under its
    // configured name br_daily, "9" is configured as ch_short but stored as chips_short, and the
    // unconfigured "99" lands in standard. No two rows share a group and key, so each row counts
    // from nothing.
    const Case cases[] = {
        {Game::GAME_TYPE_STANDARD, "", "games", "standard"},
        {Game::GAME_TYPE_CHIPS, "", "games", "chips"},
        {Game::GAME_TYPE_SINGLE, "", "games", "single_chips"},
        {Game::GAME_TYPE_TORUNAMENT, "8", "tournaments", "br_daily"},
        {Game::GAME_TYPE_TORUNAMENT, "9", "tournaments", "chips_short"},
        {Game::GAME_TYPE_TORUNAMENT, "99", "tournaments", "standard"},
    };
    for (const Case& c : cases) {
        // Two rolls against one five of a kind: a mix-up of the two counters would show.
        GameField::CountRolls(c.type, c.subType);
        GameField::CountRolls(c.type, c.subType);
        GameField::Count5OfKind(c.type, c.subType);
        EXPECT_EQ(at({c.group, c.key, "rolls"}), "2") << c.group << "." << c.key;
        EXPECT_EQ(at({c.group, c.key, "combinations", "5_of_kind"}), "1") << c.key;
    }
}

TEST_F(StatsMirror, TournamentBestScoresKeepTheMaximumAndFallBackToTheDailyClassic) {
    GameField::CountMaxInTournaments("7", 120);
    GameField::CountMaxInTournaments("7", 90);
    // An unknown id falls back to br_daily here, whereas the roll counters put an unknown id under
    // standard.
    GameField::CountMaxInTournaments("unknown", 75);
    EXPECT_EQ(at({"tournaments", "br_short", "max_game_score"}), "120");
    EXPECT_EQ(at({"tournaments", "br_daily", "max_game_score"}), "75");
}

TEST_F(StatsMirror, CountersStoredByTheServerAsTextKeepCounting) {
    auto stats = engine::Json::parse(R"({"games":{"standard":{"win":"41","rolls":"7"}}})");
    ASSERT_TRUE(stats);
    // The counters start as strings. "41" has to be read as a number to give 42; adding to it as
    // text would not.
    core::Profile::Instance()->stats = *stats;
    GameField::CountGameResult(Game::GAME_TYPE_STANDARD, 1, 10, 0);
    GameField::CountRolls(Game::GAME_TYPE_STANDARD, "");
    EXPECT_EQ(at({"games", "standard", "win"}), "42");
    EXPECT_EQ(at({"games", "standard", "rolls"}), "8");
}

}  // namespace

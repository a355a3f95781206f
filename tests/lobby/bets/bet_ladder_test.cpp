// The bet ladder of the chips and single setups: the restore rule, the clamped position, the
// remembered bet, the steps at the ends, the level rule and the bet's text.

#include "lobby/bet_ladder.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/app.h"
#include "engine/json.h"
#include "engine/preferences.h"
#include "support/test_run.h"

namespace {

using lobby::BetLadder;

engine::Json section(const char* text) {
    return *engine::Json::parse(text);
}

const char* kThree =
    R"({"bets":[{"bet":100,"level":1},{"bet":500,"level":3},{"bet":1000,"level":5}]})";

TEST(BetLadder, RestoresTheRememberedBetOntoTheLadder) {
    struct Case {
        const char* stored;  // nullptr: nothing stored
        int index;
        int value;
    };
    const Case cases[] = {
        {nullptr, 1, 100},                     // nothing yet: the first rung
        {"700", 2, 500},                       // not on the ladder: the largest rung below it
        {"50", 1, 100},                        // below every rung
        {"5000", 3, 1000},                     // above every rung
        {"1000", 3, 1000}, {"12abc", 1, 100},  // unreadable values count as absent
        {"", 1, 100},      {"-", 1, 100},
    };
    for (const Case& c : cases) {
        testing_support::TestRun run;
        engine::Preferences& prefs = run.app().preferences();
        if (c.stored != nullptr) prefs.setString("lastChipsBet", c.stored);
        BetLadder ladder(section(kThree), "lastChipsBet");
        ladder.restore();
        EXPECT_EQ(ladder.index(), c.index) << (c.stored ? c.stored : "none");
        EXPECT_EQ(ladder.value(), c.value);
        // The restore writes what it chose.
        EXPECT_EQ(prefs.getString("lastChipsBet"), std::to_string(c.value));
    }
}

TEST(BetLadder, StepsStopAtTheEndsAndTheLevelDecides) {
    testing_support::TestRun run;
    BetLadder ladder(section(kThree), "lastSingleChipsBet");
    ladder.restore();
    EXPECT_FALSE(ladder.step(false));
    EXPECT_EQ(ladder.index(), 1);
    EXPECT_TRUE(ladder.step(true));
    EXPECT_TRUE(ladder.step(true));
    EXPECT_FALSE(ladder.step(true));
    EXPECT_EQ(ladder.value(), 1000);
    EXPECT_EQ(run.app().preferences().getString("lastSingleChipsBet"), "1000");
    EXPECT_FALSE(ladder.allows(4));
    EXPECT_TRUE(ladder.allows(5));
    ladder.setIndex(-3);
    EXPECT_EQ(ladder.index(), 1);
    ladder.setIndex(9);
    EXPECT_EQ(ladder.index(), 3);
}

TEST(BetLadder, AnEmptyLadderHasNoPositionAndAllowsNothing) {
    testing_support::TestRun run;
    for (const char* text : {"{}", R"({"bets":[]})", R"({"bets":"none"})"}) {
        BetLadder ladder(section(text), "lastChipsBet");
        ladder.restore();
        EXPECT_TRUE(ladder.empty()) << text;
        EXPECT_EQ(ladder.index(), 0);
        EXPECT_EQ(ladder.value(), 0);
        EXPECT_FALSE(ladder.allows(99));
        EXPECT_FALSE(ladder.step(true));
        EXPECT_FALSE(run.app().preferences().has("lastChipsBet"));
    }
}

TEST(BetLadder, BetsFromAThousandReadInThousands) {
    EXPECT_EQ(BetLadder::betText(999), "$ 999");
    EXPECT_EQ(BetLadder::betText(1000), "$ 1K");
    EXPECT_EQ(BetLadder::betText(2500), "$ 2K");
}

}  // namespace

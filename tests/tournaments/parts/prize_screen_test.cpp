// The prize screen on its own: the token bar and the set it completes, the bonus rolls shown,
// the place of the token prize, and the Get button.

#include "core/config_palette.h"
#include "tournaments/parts/parts_fixture.h"

namespace parts_test {
namespace {

using tournaments::TournamentPrizeScript;

// Checks a TournamentPrizeScript against the token count stored in the profile and a result passed
// as JSON. The order matters: tokens are stored first, then the type is set, then UpdateResult
// draws the bar, the bonus rolls and the place. The result's token comes on top of the stored
// ones, and a fifth token completes a set whose rolls are added to the amount shown.
constexpr engine::Color kLit = core::rgba(60, 209, 255, 255);

// A token counts as lit by its exact colour, so this holds only for the default look; the other
// editions are checked in the looks test.
int litTokens(TournamentPrizeScript& prize) {
    int lit = 0;
    for (int i = 1; i <= 5; ++i) {
        auto* image =
            prize.node().find("Tokens Prize/Token " + std::to_string(i))->get<engine::Image>();
        if (image->color() == kLit) ++lit;
    }
    return lit;
}

// Rank, score and the single token are fixed; only the two bonus amounts vary.
engine::Json result(int bonusRolls, int vipBonus = 0) {
    return json(R"({"rank":3,"score":410,"reward":{"bonusRolls":)" + std::to_string(bonusRolls) +
                R"(,"bonusRollsBonus":)" + std::to_string(vipBonus) + R"(,"tokens":1}})");
}

TEST(PrizeScreen, TokenBarAndTheSetItCompletes) {
    struct Case {
        const char* type;
        int stored;
        int lit;
        const char* bonus;  // the bonus rolls shown: 10 + 2 of the result, and a completed set
        const char* count;
    };
    // With 4 stored, the new token is the fifth: five are lit and the set adds 1 roll for
    // kShortBr, 12 + 1 = 13, or 5 for kDailyBr, 12 + 5 = 17. Nine stored is one full set and 4
    // more, so it also ends at five lit. The type "short" gets the set of 5.
    for (const Case& c : {Case{kShortBr, 0, 1, "12", "= 1"}, Case{kDailyBr, 0, 1, "12", "= 5"},
                          Case{kShortBr, 4, 5, "13", "= 1"}, Case{kDailyBr, 4, 5, "17", "= 5"},
                          Case{kShortCh, 9, 5, "13", "= 1"}, Case{"short", 4, 5, "17", "= 5"}}) {
        PartsRun run;
        core::Profile::Instance()->SetTournamentTokens(c.type, c.stored);
        auto& prize = run.add<TournamentPrizeScript>("prize_section.xml");
        prize.setType(c.type);
        prize.UpdateResult(result(10, 2));
        SCOPED_TRACE(std::string(c.type) + " with " + std::to_string(c.stored) + " tokens");
        EXPECT_EQ(litTokens(prize), c.lit);
        EXPECT_EQ(text(prize, "Bonus Prize/Amount"), c.bonus);
        EXPECT_EQ(text(prize, "Tokens Prize/Prize Count"), c.count);
        EXPECT_EQ(text(prize, "Place"), "3");
        EXPECT_EQ(text(prize, "Score"), "SCORE 410");
        EXPECT_EQ(text(prize, "Bonus Prize/Title"), "BONUS ROLLS");
    }
}

TEST(PrizeScreen, NoBonusHidesTheBonusRowAndMovesTheTokenPrizeUp) {
    for (bool tablet : {false, true}) {
        PartsRun run({.tablet = tablet});
        auto& prize = run.add<TournamentPrizeScript>("prize_section.xml");
        prize.setType(kShortBr);
        engine::Node* token = prize.node().find("Token Prize");
        prize.UpdateResult(result(0));
        EXPECT_FALSE(shown(prize, "Bonus Prize"));
        // Without the bonus row the token prize sits higher, by 54 units on the phone and 22.1 on
        // the tablet.
        EXPECT_FLOAT_EQ(token->rect().anchoredPosition().y, tablet ? 12.0f : -373.0f);
        // The same part is updated again, so the row must come back and the token prize return to
        // its lower place. One roll also takes the singular title.
        prize.UpdateResult(result(1));
        EXPECT_TRUE(shown(prize, "Bonus Prize"));
        EXPECT_EQ(text(prize, "Bonus Prize/Title"), "BONUS ROLL");
        EXPECT_FLOAT_EQ(token->rect().anchoredPosition().y, tablet ? -10.1f : -427.0f);
        // A result without numbers reads as nothing won.
        prize.UpdateResult(json(R"({"rank":1})"));
        EXPECT_FALSE(shown(prize, "Bonus Prize"));
        // A missing score leaves the caption with nothing after it, not a 0.
        EXPECT_EQ(text(prize, "Score"), "SCORE ");
    }
}

TEST(PrizeScreen, CompletedSetIsNotShownAgainForALaterResult) {
    PartsRun run;
    core::Profile* profile = core::Profile::Instance();
    profile->SetTournamentTokens(kDailyBr, 4);
    auto& prize = run.add<TournamentPrizeScript>("prize_section.xml");
    prize.setType(kDailyBr);
    prize.UpdateResult(result(3));
    // 4 + 1 completes the daily set, worth 5, so the amount below is 3 + 5 = 8.
    EXPECT_EQ(prize.tokenBonusRolls(), 5);
    EXPECT_EQ(text(prize, "Bonus Prize/Amount"), "8");

    // The claim stored the fifth token; the next period's result starts a new set.
    profile->SetTournamentTokens(kDailyBr, 5);
    // Five stored is a full set with nothing over, so the result's token is the first of a new
    // one: one lit, no set rolls, and the amount is the plain 3.
    prize.UpdateResult(result(3));
    EXPECT_EQ(prize.tokenBonusRolls(), 0);
    EXPECT_EQ(litTokens(prize), 1);
    EXPECT_EQ(text(prize, "Bonus Prize/Amount"), "3");
}

TEST(PrizeScreen, GetButtonAndVisibility) {
    PartsRun run;
    auto& prize = run.add<TournamentPrizeScript>("prize_section.xml");
    EXPECT_EQ(text(prize, "Get Button/Text"), "CLAIM");
    EXPECT_EQ(text(prize, "Place Title"), "PLACE");
    prize.setGetEnabled(false);
    EXPECT_FALSE(prize.getEnabled());
    prize.setGetEnabled(true);
    EXPECT_TRUE(prize.getEnabled());
    // The alpha is read with no frame in between, so hiding takes effect at once, and the button
    // stops taking input with it.
    prize.setVisible(false);
    EXPECT_EQ(prize.alpha(), 0);
    EXPECT_FALSE(engine::groupsAllowInput(*prize.node().find("Get Button")));
    prize.setAlpha(0.5f);
    EXPECT_FLOAT_EQ(prize.alpha(), 0.5f);
}

}  // namespace
}  // namespace parts_test

// The panel's claims: a finished tournament's prize (under the id it came with, tokens under the
// current id), a refused claim, a claim answered after the screen closed, and the token set.

#include "panel_fixture.h"

namespace panel_test {
namespace {

using tournaments::TournamentPanelScript;

// Worth 5 + 1 = 6 bonus rolls and one token: a balance of 10 becomes 16 once it is credited.
constexpr const char* kClaimed =
    R"({"ok":true,"tournamentResult":{"rank":2,"reward":{"bonusRolls":5,"bonusRollsBonus":1,"tokens":1}}})";

// The prize arrives in the answer to the request for "short", so the claim must name "short",
// while the token is booked under kShortBr.
TEST(PanelClaim, LegacyPrizeIsClaimedUnderItsIdAndTokensGoToTheCurrentId) {
    PanelRun run;
    TournamentPanelScript& panel = run.addPanel(kShortBr);
    int counters = 0;
    panel.UpdateTopCounters = [&] { ++counters; };
    panel.UpdateFromServer();
    run.answer("getTournament", finished("cfg_sum", 5, 1));
    ASSERT_NE(panel.prize(), nullptr);
    EXPECT_TRUE(panel.prize()->getEnabled());

    panel.GetPrize();
    // Checked before the claim is answered: the button goes off with the call itself, not with the
    // reply.
    EXPECT_FALSE(panel.prize()->getEnabled());
    run.settle();
    auto claims = run.server().of("processTournamentResult");
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].param("tournamentId"), "short");
    EXPECT_EQ(claims[0].param("processTokens"), "1");
    run.answer("processTournamentResult", kClaimed);

    core::Profile* profile = core::Profile::Instance();
    EXPECT_EQ(profile->CountPowerUp("bonus_roll"), 10 + 5 + 1);
    EXPECT_EQ(profile->GetTournamentTokens(kShortBr), 1);
    // The old id must stay at zero, or the token would be counted where the current tournament
    // does not look.
    EXPECT_EQ(profile->GetTournamentTokens("short"), 0);
    EXPECT_FALSE(panel.needToGetPrize());
    EXPECT_EQ(counters, 1);
    // A credited claim also asks for the player's stats, and the reply ends up in the profile.
    ASSERT_EQ(run.server().of("getProfileStats").size(), 1u);
    EXPECT_EQ(run.server().of("getProfileStats")[0].param("profileId"), "77");
    run.answer("getProfileStats", R"({"ok":true,"stats":{"games":12}})");
    EXPECT_EQ(profile->stats.getInt("games"), 12);

    // The refresh after the claim asks the legacy id again, then the current one.
    run.answer("getTournament", kError);
    run.answer("getTournament", running("cfg_sum", 3600));
    // The first "short" is the initial load. The refresh adds the second one, and the error given
    // to it is what makes the panel go on to kShortBr.
    EXPECT_EQ(run.server().tournamentRequests(),
              (std::vector<std::string>{"short", "short", kShortBr}));
    EXPECT_NE(panel.tournamentInfo(), nullptr);
}

TEST(PanelClaim, RefusedClaimLeavesTheResultWaitingAndTheButtonWorking) {
    PanelRun run;
    TournamentPanelScript& panel = run.addPanel(kShortCh);
    panel.UpdateFromServer();
    run.answer("getTournament", finished("cfg_chips", 5, 1));
    panel.GetPrize();
    run.answer("processTournamentResult", R"({"error":"no_result"})");
    // The result must still be waiting after a refusal, otherwise the second try below would have
    // nothing to claim.
    EXPECT_TRUE(panel.needToGetPrize());
    EXPECT_TRUE(panel.prize()->getEnabled());
    EXPECT_EQ(core::Profile::Instance()->CountPowerUp("bonus_roll"), 10);
    // The second try goes under the current id of a chips kind.
    panel.GetPrize();
    run.answer("processTournamentResult", kClaimed);
    // Index 0 is the refused claim, index 1 the repeated one.
    EXPECT_EQ(run.server().of("processTournamentResult")[1].param("tournamentId"), kShortCh);
    // 16 and not 22: the refused claim added nothing, and the accepted one is credited once.
    EXPECT_EQ(core::Profile::Instance()->CountPowerUp("bonus_roll"), 16);
}

TEST(PanelClaim, ClaimAnsweredAfterTheScreenClosedIsStillCredited) {
    PanelRun run;
    TournamentPanelScript& panel = run.addPanel(kDailyCh);
    panel.UpdateFromServer();
    run.answer("getTournament", finished("cfg_chips", 5, 1));
    panel.GetPrize();
    // Lets the claim go out before the screen is destroyed, so that the reply meets a panel that
    // is gone.
    run.settle();
    panel.node().destroy();
    run.frames(1);
    run.answer("processTournamentResult", kClaimed);
    // From here the checks read only the profile and the server, since the panel no longer exists.
    // The credit therefore must not depend on the panel's node.
    EXPECT_EQ(core::Profile::Instance()->CountPowerUp("bonus_roll"), 16);
    EXPECT_EQ(core::Profile::Instance()->GetTournamentTokens(kDailyCh), 1);
    EXPECT_EQ(run.server().of("getProfileStats").size(), 1u);
}

TEST(PanelClaim, TokenSetIsExchangedAndTheButtonStaysOff) {
    PanelRun run;
    core::Profile::Instance()->SetTournamentTokens(kShortCh, 5);
    TournamentPanelScript& panel = run.addPanel(kShortCh);
    panel.UpdateFromServer();
    run.answer("getTournament", running("cfg_chips", 3600));
    ASSERT_NE(panel.tournamentInfo(), nullptr);
    // Switched on by hand, so that the false after the call below is known to come from
    // GetTokenPrize.
    panel.tournamentInfo()->setGetTokenPrizeEnabled(true);

    panel.GetTokenPrize();
    EXPECT_FALSE(panel.tournamentInfo()->getTokenPrizeEnabled());
    // An answer without "tokens" grants nothing and starts no refresh.
    run.answer("processTournamentTokens", R"({"error":"no_tokens"})");
    EXPECT_EQ(core::Profile::Instance()->CountPowerUp("bonus_roll"), 10);
    // The one request is the initial load.
    EXPECT_EQ(run.server().tournamentRequests().size(), 1u);

    // Called directly, so it works although the button is off; after a refusal the exchange can be
    // sent again.
    panel.GetTokenPrize();
    run.settle();
    EXPECT_EQ(run.server().of("processTournamentTokens")[1].param("tournamentId"), kShortCh);
    run.answer("processTournamentTokens", R"({"ok":true,"tokens":-5,"bonusRolls":1})");
    // The refused answer left 10, and this one adds its single bonus roll.
    EXPECT_EQ(core::Profile::Instance()->CountPowerUp("bonus_roll"), 11);
    // The "tokens" of the answer is a change, not a new balance: 5 + (-5) = 0.
    EXPECT_EQ(core::Profile::Instance()->GetTournamentTokens(kShortCh), 0);
    // The second request is the refresh that a successful exchange starts.
    EXPECT_EQ(run.server().tournamentRequests().size(), 2u);
    EXPECT_FALSE(panel.tournamentInfo()->getTokenPrizeEnabled());
}

}  // namespace
}  // namespace panel_test

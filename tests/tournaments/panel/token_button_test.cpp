// The card's token Get button: live only while the player holds a whole token set of the
// tournament, so that a tap never asks the server for an exchange it must refuse.

#include "panel_fixture.h"

namespace panel_test {
namespace {

using tournaments::TournamentPanelScript;

TEST(PanelTokenButton, IsLiveOnlyWithAWholeTokenSet) {
    struct Case {
        int stored;
        bool live;
    };
    for (const Case c : {Case{0, false}, Case{4, false}, Case{5, true}, Case{12, true}}) {
        SCOPED_TRACE(c.stored);
        PanelRun run;
        core::Profile::Instance()->SetTournamentTokens(kShortCh, c.stored);
        TournamentPanelScript& panel = run.addPanel(kShortCh);
        panel.UpdateFromServer();
        run.answer("getTournament", running("cfg_chips", 3600));
        run.seconds(1);  // the card has faded in
        ASSERT_NE(panel.tournamentInfo(), nullptr);
        EXPECT_EQ(panel.tournamentInfo()->getTokenPrizeEnabled(), c.live);
        engine::Node* get = panel.node().find("Sum Info Section/Tokens Prize/Get Button");
        ASSERT_NE(get, nullptr);
        run.tap(*get);
        run.settle();
        EXPECT_EQ(run.server().of("processTournamentTokens").size(), c.live ? 1u : 0u);
    }
}

TEST(PanelTokenButton, TurnsOnWhenARefreshBringsTheSetComplete) {
    PanelRun run;
    core::Profile* profile = core::Profile::Instance();
    profile->SetTournamentTokens(kShortCh, 4);
    TournamentPanelScript& panel = run.addPanel(kShortCh);
    panel.UpdateFromServer();
    run.answer("getTournament", running("cfg_chips", 3600));
    ASSERT_NE(panel.tournamentInfo(), nullptr);
    EXPECT_FALSE(panel.tournamentInfo()->getTokenPrizeEnabled());

    profile->SetTournamentTokens(kShortCh, 5);
    panel.UpdateFromServer();
    run.answer("getTournament", running("cfg_chips", 3600));
    EXPECT_TRUE(panel.tournamentInfo()->getTokenPrizeEnabled());

    // The exchange spends the set; the refresh after it leaves the button off.
    panel.GetTokenPrize();
    run.answer("processTournamentTokens", R"({"ok":true,"tokens":-5,"bonusRolls":1})");
    run.answer("getTournament", running("cfg_chips", 3600));
    EXPECT_EQ(profile->GetTournamentTokens(kShortCh), 0);
    EXPECT_FALSE(panel.tournamentInfo()->getTokenPrizeEnabled());
}

}  // namespace
}  // namespace panel_test

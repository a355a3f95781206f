// The panel's looks on phones and tablets in the three editions: its card, leaderboard and prize
// screen with every text fitting its box. With VANTOR_SHOTS set each is also written to a PNG.

#include <vector>

#include "panel_fixture.h"

namespace panel_test {
namespace {

using tournaments::TournamentPanelScript;

// Every text shown below `root` that does not fit its box or lacks a glyph, as "path: text".
std::vector<std::string> unfitTexts(engine::Node& root) {
    std::vector<engine::Text*> texts;
    root.collect(texts);
    std::vector<std::string> out;
    for (engine::Text* t : texts)
        if (t->node().activeInHierarchy() && !t->text().empty() && t->enabled() &&
            (!t->fits() || t->hasMissingGlyph()))
            out.push_back(t->node().path() + ": " + t->text());
    return out;
}

TEST(PanelLooks, CardAndPrizeFitOnEveryDeviceAndEdition) {
    struct Edition {
        core::ReskinVersion edition;
        const char* name;
    };
    for (bool tablet : {false, true}) {
        for (Edition e : {Edition{core::ReskinVersion::Blue, "blue"},
                          Edition{core::ReskinVersion::Green, "green"},
                          Edition{core::ReskinVersion::Quillmoor, "quillmoor"}}) {
            PanelRun run({tablet, e.edition, e.name});
            const std::string device = tablet ? "tablet" : "phone";
            if (tablet) {
                // The tablet screen holds two panels side by side.
                run.screen().rect().setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                run.screen().rect().setSizeDelta({450, 560});
            }
            TournamentPanelScript& panel = run.addPanel(kShortBr);
            panel.UpdateFromServer();
            run.answer("getTournament", kError);
            run.answer("getTournament", running("cfg_sum", 3 * 3600, 1));
            run.seconds(1);
            EXPECT_EQ(unfitTexts(panel.node()), std::vector<std::string>{}) << device << e.name;
            run.shotIfAsked("panel_card_" + device + "_" + e.name + ".png");

            TournamentPanelScript& daily = run.addPanel(kDailyBr, "Daily");
            daily.UpdateFromServer();
            run.answer("getTournament", finished("cfg_best", 30, 1));
            run.seconds(1);
            panel.node().setActive(false);
            EXPECT_EQ(unfitTexts(daily.node()), std::vector<std::string>{}) << device << e.name;
            run.shotIfAsked("panel_prize_" + device + "_" + e.name + ".png");
        }
    }
}

}  // namespace
}  // namespace panel_test

// The sub-panels inside a real tournament panel, phone and tablet: every text they show fits its
// box. With VANTOR_SHOTS naming a folder the screens are also written there, for looking.

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/backend.h"
#include "engine/world.h"
#include "tournaments/parts/parts_fixture.h"
#include "tournaments/tournament_panel.h"

namespace parts_test {
namespace {

using panel_test::running;

// Texts shown in `sub` (active, opaque, with something to say) that overflow or lack a glyph.
std::vector<std::string> unfit(engine::Node& sub) {
    // collect() also brings in texts that are not on screen, so the loop leaves out inactive nodes
    // and empty strings. What remains is reported as path and text, and an empty list means that
    // everything measured fits.
    std::vector<engine::Text*> texts;
    sub.collect(texts);
    std::vector<std::string> out;
    for (engine::Text* t : texts) {
        if (!t->node().activeInHierarchy() || t->text().empty()) continue;
        if (!t->fits() || t->hasMissingGlyph()) out.push_back(t->node().path() + ": " + t->text());
    }
    return out;
}

void shot(PartsRun& run, const std::string& name) {
    // Without the variable the function returns before it touches the world, so an ordinary run
    // draws no extra frame and writes no files.
    const char* dir = std::getenv("VANTOR_SHOTS");
    if (dir == nullptr || *dir == '\0') return;
    // Marks the world for drawing and runs one frame, so that the pixels read below show the
    // current state.
    run.world().markDirty();
    run.frames(1);
    std::filesystem::create_directories(dir);
    engine::Backend& backend = run.app().backend();
    backend.images().encodePng(backend.graphics().readPixels(),
                               (std::filesystem::path(dir) / name).string());
}

// Builds a full table for measuring: ten top rows with names longer than the 19 characters the
// board keeps, the player's highlighted row at rank 3, and two lower rows so that the separator is
// drawn too.
std::string tableAnswer() {
    std::string top = "[";
    for (int i = 1; i <= 10; ++i) {
        if (i > 1) top += ",";
        top += R"({"rank":)" + std::to_string(i) + R"(,"name":"Marguerite Vandenberghe )" +
               std::to_string(i) + R"(","score":)" + std::to_string(900 - i * 7) +
               R"(,"user_id":)" + std::to_string(i == 3 ? kPlayerId : 500 + i) + "}";
    }
    top += "]";
    return R"({"ok":true,"configId":"cfg_best","tableTop":)" + top +
           R"(,"tableLower":[{"rank":41,"name":"Ann","score":200,"user_id":9},)"
           R"({"rank":42,"name":"Bob","score":199,"user_id":10}],"userInfo":{"rank":3}})";
}

TEST(SubPanelLooks, TextsFitOnPhoneAndTablet) {
    for (bool tablet : {false, true}) {
        PartsRun run({.tablet = tablet});
        if (tablet) {
            // Half the tablet's screen, as the tablet host places its two panels.
            run.world().setCanvas({940, 660}, 0.75f);
            // Keeps the screen to the left half of the canvas, 470 of its 940 units, so texts are
            // measured at the narrow width they really get.
            run.screen().rect().setAnchors({0, 0}, {0.5f, 1});
        }
        const std::string device = tablet ? "tablet" : "phone";
        run.runTournamentGame(kDailyBr);
        auto& panel = run.addPanel(kShortBr);
        auto& scripts = run.server().scripts;
        // The answers have to be in place before UpdateFromServer starts asking.
        scripts["getTournament"] = {R"({"ok":true,"state":0})", running("cfg_best", 3 * 3600, 3)};
        scripts["getTournamentTable"] = {tableAnswer(), tableAnswer(), tableAnswer()};
        panel.UpdateFromServer();
        // The section must be on screen before it is measured: unfit() skips inactive texts, so
        // measuring too early would pass without checking anything.
        run.seconds(1.5);
        engine::Node* card = panel.node().find("Best Info Section");
        // Fatal, since the next line dereferences the node.
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(unfit(*card), std::vector<std::string>()) << device;
        shot(run, device + "_card.png");

        panel.OnRanksClick();
        run.seconds(1);
        engine::Node* top = panel.node().find("Top Table");
        EXPECT_EQ(unfit(*top), std::vector<std::string>()) << device;
        shot(run, device + "_top.png");

        // Stored before the finished panel is updated, so that its token bar has earlier tokens to
        // draw.
        core::Profile::Instance()->SetTournamentTokens(kDailyBr, 2);
        auto& finished = run.addPanel(kDailyBr, "Finished");
        // The first panel stays in the tree, so it is switched off to keep it out of the prize
        // picture.
        panel.node().setActive(false);
        // Replaces the answers set for the first panel.
        scripts["getTournament"] = {panel_test::finished("cfg_sum", 30, 1)};
        finished.UpdateFromServer();
        run.seconds(1);
        engine::Node* prize = finished.node().find("Prize Section");
        EXPECT_EQ(unfit(*prize), std::vector<std::string>()) << device;
        shot(run, device + "_prize.png");
    }
}

TEST(SubPanelLooks, EditionsRestyleTheirParts) {
    using core::Config;
    for (core::ReskinVersion edition :
         {core::ReskinVersion::Green, core::ReskinVersion::Quillmoor}) {
        PartsRun run;
        // The edition is shared state, so it is set after the run is made and before a part is
        // added that reads it.
        Config::SetReskinVersion(edition);
        const bool qm = edition == core::ReskinVersion::Quillmoor;
        SCOPED_TRACE(qm ? "quillmoor" : "green");

        auto& card = run.add<tournaments::TournamentInfoScript>("info_sum.xml");
        // Read before setType, which applies the edition's look, so this is still the template's
        // size. Afterwards Quillmoor must be 5 larger and Green unchanged.
        const float titleSize = card.node().find("Place 1/Title")->get<engine::Text>()->fontSize();
        card.setType(kShortBr);
        engine::Node* row = card.node().find("Place 1");
        EXPECT_EQ(row->find("Title")->get<engine::Text>()->color(),
                  Config::TournamentInfoPlaceTitleColor);
        // The two backgrounds are swapped in different ways: the Quillmoor one by activating its
        // node, the plain one by disabling its image component.
        EXPECT_EQ(row->find("QM Bkg")->activeSelf(), qm);
        EXPECT_EQ(row->find("Bkg")->get<engine::Image>()->enabled(), !qm);
        EXPECT_FLOAT_EQ(row->find("Title")->get<engine::Text>()->fontSize(),
                        titleSize + (qm ? 5 : 0));

        // One stored token and the one from the result make two, so below token 2 must be lit and
        // token 3 not.
        core::Profile::Instance()->SetTournamentTokens(kShortBr, 1);
        auto& prize = run.add<tournaments::TournamentPrizeScript>("prize_section.xml");
        prize.setType(kShortBr);
        prize.UpdateResult(json(R"({"rank":1,"score":5})"));
        // An empty `child` gives the image on the token node itself, "/QM Token" the one on its
        // child.
        auto tokenImage = [&prize](int i, const char* child) {
            engine::Node* n = prize.node().find("Tokens Prize/Token " + std::to_string(i) + child);
            return n->get<engine::Image>();
        };
        if (qm) {
            // Quillmoor shows a lit token by enabling a separate image, while Green colours the
            // token's own image.
            EXPECT_TRUE(tokenImage(2, "/QM Token")->enabled());
            EXPECT_FALSE(tokenImage(3, "/QM Token")->enabled());
        } else {
            EXPECT_EQ(tokenImage(2, "")->color(), Config::BrightGreenColor);
            EXPECT_EQ(tokenImage(3, "")->color(), Config::EvenDarkerGreenColor);
        }

        auto& top = run.add<tournaments::TournamentTopScript>("top_table.xml");
        top.type = kShortBr;
        run.server().scripts["getTournamentTable"] = {
            R"({"configId":"c","tableTop":[{"rank":1,"name":"A","score":9,"user_id":77}]})"};
        top.UpdateRanks(false);
        run.settle();
        auto* name = top.node().find("Table/Line 1/Full Name")->get<engine::Text>();
        // The only row belongs to the signed-in player, so it takes the highlight colour of the
        // edition.
        EXPECT_EQ(name->color(), Config::TournamentTopHighlightedLineColor);
        if (qm) {
            EXPECT_FLOAT_EQ(name->fontSize(), 37);
        }
        EXPECT_FALSE(run.log().contains("Unable to find text"));
    }
}

}  // namespace
}  // namespace parts_test

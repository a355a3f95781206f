// The score-sheet mode over the whole client on phones and tablets of the three editions: the
// scene's mode button, and the sheet filled from a game, on the screen with every text fitting
// its box.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "core/config.h"
#include "core/game.h"
#include "core/profile.h"
#include "engine/app.h"
#include "engine/json.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/world.h"
#include "match/ar_mode.h"
#include "match/game_field.h"
#include "match/paper_3d.h"
#include "sheet_run.h"
#include "support/client_steps.h"
#include "support/harness.h"
#include "ui/popups.h"

namespace {

using testing_support::Harness;
using testing_support::HarnessOptions;
using testing_support::waitFor;

// The client with its match screen up and the game on it.
std::unique_ptr<Harness> started(bool tablet, app::EditionId edition, const char* locale) {
    HarnessOptions options;
    options.tablet = tablet;
    options.edition = edition;
    options.locale = locale;
    auto h = std::make_unique<Harness>(options);
    // The check is an EXPECT because a function that returns a value cannot hold a gtest ASSERT.
    // If the start times out, the failure is recorded and the caller still gets the harness.
    EXPECT_TRUE(waitFor(*h, 20, testing_support::startedUp));
    return h;
}

// Walks the button through off, on and off again, once on a phone and once on a tablet. The off
// position is read after the mode has been on, so the test proves that the icon comes back and not
// merely where it starts.
TEST(ScoreSheetButton, TheCloseMarkShowsAndTheIconMovesWithTheMode) {
    struct Case {
        bool tablet;
        float off, on;
        const char* label;  // the German client's label: the tablet's static texts name it
    };
    for (const Case c :
         {Case{false, 25.3f, 13.8f, "SCORE SHEET"}, Case{true, 0, -9, "SPIELBLOCK"}}) {
        SCOPED_TRACE(c.tablet ? "tablet" : "phone");
        auto h = started(c.tablet, app::EditionId::Blue, "de_DE");
        engine::Node* fixed = h->app().world().find("GameField Container/Fixed Container");
        ASSERT_NE(fixed, nullptr);
        engine::Node* button = fixed->find("AR Button");
        ASSERT_NE(button, nullptr);
        // Nothing opens the mode: the button waits hidden, its component not yet created.
        EXPECT_FALSE(button->activeSelf());
        // Activation has to come before the component is fetched, since the component exists from
        // that point on. The checks that follow then see the button as it looks before the mode
        // has been set either way.
        button->setActive(true);
        auto* mode = button->get<match::ARButton>();
        ASSERT_NE(mode, nullptr);
        engine::Node& icon = *button->find("Icon");
        engine::Node& close = *button->find("Image");
        engine::Text& text = *button->find("Icon/Text")->get<engine::Text>();
        EXPECT_EQ(text.color(), core::Config::ARButtonTextColor);
        EXPECT_FALSE(close.activeSelf());

        mode->setIsARMode(true);
        EXPECT_TRUE(mode->IsARMode());
        EXPECT_TRUE(close.activeSelf());
        EXPECT_FLOAT_EQ(icon.rect().anchoredPosition().x, c.on);
        mode->setIsARMode(false);
        EXPECT_FALSE(mode->IsARMode());
        EXPECT_FALSE(close.activeSelf());
        EXPECT_FLOAT_EQ(icon.rect().anchoredPosition().x, c.off);

        // Both cases run with the de_DE locale, yet after localizing the phone is expected to read
        // "SCORE SHEET" and the tablet "SPIELBLOCK".
        match::GameField::getInstance()->localizeUI();
        EXPECT_EQ(text.text(), c.label);
    }
}

struct Look {
    bool tablet;
    app::EditionId edition;
    const char* locale;
};

// Carries no state of its own. It exists so that one test body runs once per Look, each run with a
// client started for that device, edition and language.
class ScoreSheetLook : public ::testing::TestWithParam<Look> {};

// Every shown text below the object that overflows its box or lacks a glyph.
void collectMisfits(const engine::Node& node, std::vector<std::string>& out) {
    // Returning here drops the whole subtree, so a text under a hidden parent is not reported even
    // if it is active itself.
    if (!node.activeSelf()) return;
    if (const auto* text = node.get<engine::Text>()) {
        // Path and text both go into the list, so a failed run names the object and the words that
        // did not fit.
        if (!text->fits() || text->hasMissingGlyph())
            out.push_back(node.path() + " \"" + text->text() + "\"");
    }
    for (std::size_t i = 0; i < node.childCount(); ++i) collectMisfits(*node.child(i), out);
}

TEST_P(ScoreSheetLook, AFilledSheetFitsOnTheScreen) {
    const Look look = GetParam();
    auto h = started(look.tablet, look.edition, look.locale);
    engine::World& world = h->app().world();

    // A game half played, the player's turn with a full house on the table.
    sheet_test::Record record;
    // The record's defaults come from the small field run. This run has the full client, so the
    // player and the turn must both be set to the id of its own profile for the game to be on the
    // player's turn.
    record.playerId = record.nextTurn = core::Profile::Instance()->id;
    // Both names are long enough to be shortened on the sheet: "Christopher Jones" becomes
    // "Christoph", and the eleven letters of "Alexandrina" are cut to nine.
    record.userName = "Christopher Jones";
    record.rivalName = "Alexandrina";
    record.dice = R"(["4","4","4","2","2"])";
    // The upper scores make 3+6+9+12+15+24 = 69, past the 63 that earns the upper bonus, so the
    // sums get wide numbers as well. The full house stays unwritten, which leaves it free to be
    // chosen below.
    record.userCells = R"({"upper_1s":3,"upper_2s":6,"upper_3s":9,"upper_4s":12,"upper_5s":15,)"
                       R"("upper_6s":{"score":24,"bonus":50},"5_of_kind":50,"chance":27})";
    record.rivalCells = R"({"upper_1s":2,"upper_3s":12,"upper_5s":20,"3_of_kind":21,)"
                        R"("small_straight":30,"large_straight":40})";
    core::Game game;
    auto doc = engine::Json::parse(record.json(9));
    ASSERT_TRUE(doc.has_value());
    // The record is wrapped in an outer object, as the server sends it, so the game itself is
    // taken from under "game".
    ASSERT_TRUE(game.Parse((*doc)["game"]));

    // The sheet where a host of the mode puts it.
    engine::Node* canvas = world.addRoot("3D World");
    canvas->rect().stretch();
    for (const char* name : {"Paper", "Canvas"}) {
        canvas = canvas->addChild(name);
        canvas->rect().stretch();
    }
    // The loop leaves canvas at the innermost node, "Canvas", so its parent is "Paper", and that
    // is where the component belongs.
    canvas->parent()->add<match::Paper3D>();
    canvas->addChild(h->app().content().instantiate("templates/match/ar_sheet.xml"));
    h->frames(1);
    engine::Node* placed = world.find(match::ARGameField::PATH);
    ASSERT_NE(placed, nullptr);
    auto& sheet = *placed->get<match::ARGameField>();
    sheet.UpdateFromGame(game);
    // The sheet is drawn first and the category chosen afterwards. Three fours and two twos make a
    // full house, so its row must show 25.
    sheet.CellClick("full_house", game);
    h->wait(0.5);

    EXPECT_EQ(sheet.selectedCell(), "full_house");
    EXPECT_EQ(placed->find("AR Table/full_house/Player/Score")->get<engine::Text>()->text(), "25");
    std::vector<std::string> misfits;
    collectMisfits(*placed, misfits);
    EXPECT_TRUE(misfits.empty()) << ::testing::PrintToString(misfits);
    // Fitting texts do not prove that the sheet itself is on the screen. Its box is compared with
    // the canvas size on all four sides, and touching an edge still passes.
    const engine::Rect box = placed->canvasRect();
    const engine::Vec2 screen = world.canvasSize();
    EXPECT_GE(box.x, 0);
    EXPECT_GE(box.y, 0);
    EXPECT_LE(box.x + box.w, screen.x);
    EXPECT_LE(box.y + box.h, screen.y);
}

// Each edition appears once as a phone and once as a tablet. The languages vary along with them,
// so the glyph check also meets Cyrillic and Chinese text.
INSTANTIATE_TEST_SUITE_P(Screens, ScoreSheetLook,
                         ::testing::Values(Look{false, app::EditionId::Blue, "en_US"},
                                           Look{false, app::EditionId::Green, "ru_RU"},
                                           Look{false, app::EditionId::Quillmoor, "de_DE"},
                                           Look{true, app::EditionId::Blue, "fr_FR"},
                                           Look{true, app::EditionId::Green, "zh_CN"},
                                           Look{true, app::EditionId::Quillmoor, "en_US"}));

}  // namespace

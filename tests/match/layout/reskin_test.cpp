// The match screen's restyle per edition: Blue keeps the scene, Green recolours it from the
// palette, Quillmoor also swaps its twins and moves the board.

#include "layout_fixture.h"

namespace layout_test {
namespace {

using core::Config;
using core::ReskinVersion;

// Compares without a tolerance, which suits colours that are copied from the palette or left
// untouched. A colour that was blended or computed could fail here by a rounding error.
bool same(engine::Color a, engine::Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Texts and pictures whose colour the restyle of the other editions sets.
const char* const kRecoloured[] = {
    "GameField/Background",
    "Menu Section/New Game Button/Text",
    "Menu Section/Br Amount",
    "Players Section/Player Score",
    "Players Section/Rival Info/Rival Name",
    "Grid/upper_3s/Title",
    "Grid/Bonus/1_bonus",
    "Grid/Lower Total/2_lower_total",
    "Roll Button/Roll Title",
    "Dice Place/Your Move Tip",
};

// The scene's colours are recorded first and compared by index afterwards, so the two loops must
// go through kRecoloured in the same order. A path missing from the scene fails the test inside
// picture().
TEST(Reskin, BlueKeepsEverySceneColourButTheCamera) {
    for (bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        LayoutRun run(options(tablet));
        std::vector<engine::Color> before;
        for (const char* path : kRecoloured) before.push_back(run.picture(path).color());
        // The canvas is painted black beforehand, so that finding the camera colour afterwards
        // shows Reskin set it and the scene did not already have it.
        run.picture("Canvas").setColor({0, 0, 0, 1});
        run.field().Reskin();
        EXPECT_TRUE(same(run.picture("Canvas").color(), Config::CameraBkgColor));
        for (std::size_t i = 0; i < before.size(); ++i)
            EXPECT_TRUE(same(run.picture(kRecoloured[i]).color(), before[i])) << kRecoloured[i];
        EXPECT_TRUE(run.node("Menu Section/Ch Amount").activeSelf());
        EXPECT_TRUE(run.node("Forfeit Button").activeSelf());
    }
}

TEST(Reskin, ChipsDisabledHidesBothChipsObjects) {
    LayoutRun run;
    // The configuration is loaded after the run is built and before Reskin reads it. A failed
    // ASSERT inside loadConfig leaves only that function, so the checks below would still run.
    LayoutRun::loadConfig(R"({"globals": {"chipsEnabled": 0}})");
    run.field().Reskin();
    engine::Node& menu = run.node("Menu Section");
    EXPECT_FALSE(menu.childNamed("Ch Amount")->activeSelf());
    EXPECT_FALSE(menu.childNamed("Ch Icon")->activeSelf());
    // The neighbouring counter has to stay visible, which shows that only the two chips objects
    // are hidden and not the whole menu.
    EXPECT_TRUE(menu.childNamed("Br Amount")->activeSelf());
}

// One object of each group is compared with its palette entry, in both scenes. Most paths are
// shared by the phone and the tablet, but the menu's background is not.
TEST(Reskin, GreenRecoloursFromThePalette) {
    for (bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        LayoutRun run(options(tablet, ReskinVersion::Green));
        run.field().Reskin();
        EXPECT_TRUE(same(run.picture("GameField").color(), Config::BkgColorGreen));
        EXPECT_TRUE(same(run.picture("Menu Section/New Game Button/Text").color(),
                         Config::TopMenuTextColor));
        EXPECT_TRUE(same(run.picture("Grid/upper_3s/Title").color(), Config::CellTitleColor));
        EXPECT_TRUE(same(run.picture("Grid/chance/Player Points/Score").color(),
                         Config::CellPlayerScoreColor));
        EXPECT_TRUE(same(run.picture("Grid/Upper Subtotal/2_upper_subtotal").color(),
                         Config::RivalScoreColor));
        EXPECT_TRUE(
            same(run.picture("Players Section/Timer/Bkg").color(), Config::LightYellowColor));
        EXPECT_TRUE(
            same(run.picture("Roll Button/Count/Text").color(), Config::RollButtonCounterColor));
        // The badge under the counter keeps its own colour, so the number reads on it.
        EXPECT_FALSE(
            same(run.picture("Roll Button/Count").color(), Config::RollButtonCounterColor));
        // Here the picture itself is switched off, and not its object, so enabled() is checked in
        // place of activeSelf().
        EXPECT_FALSE(run.picture("Menu Section/Purple Thing").enabled());
        // The tablet scene keeps the menu's background under a separate panel object, while the
        // phone has it inside the menu section.
        const char* panel = tablet ? "Top Panels Bkg/Menu Bkg" : "Menu Section/Bkg";
        EXPECT_TRUE(same(run.picture(panel).color(), Config::MenuBkgColor));
        // The Quillmoor twins stay hidden.
        EXPECT_FALSE(run.node("Players Section").childNamed("QM Forfeit Button")->activeSelf());
        EXPECT_FALSE(run.node("GameField").childNamed("QM Background")->activeSelf());
    }
}

// The title, die and font size are read before the restyle because they are moved by an amount and
// not to a fixed value. Those checks still hold if the scene's own numbers change; the section
// offsets and the bonus size are absolute.
TEST(Reskin, QuillmoorPhoneSwapsTwinsAndMovesTheBoard) {
    LayoutRun run(options(false, ReskinVersion::Quillmoor));
    const engine::Vec2 title = run.pos("Grid/upper_1s/Title");
    const engine::Vec2 die = run.pos("Grid/upper_1s/Die_1s");
    const float size = run.text("Grid/upper_1s/Title").fontSize();
    run.field().Reskin();
    engine::Node& players = run.node("Players Section");
    // Each twin has to be swapped as a pair: if only one side changed, both buttons would show at
    // once or neither would.
    EXPECT_FALSE(players.childNamed("Forfeit Button")->activeSelf());
    EXPECT_TRUE(players.childNamed("QM Forfeit Button")->activeSelf());
    engine::Node& newGame = run.node("New Game Button");
    EXPECT_FALSE(newGame.childNamed("Icon")->activeSelf());
    EXPECT_TRUE(newGame.childNamed("QM Icon")->activeSelf());
    EXPECT_TRUE(run.node("Dice Section").childNamed("QM Bkg")->activeSelf());
    EXPECT_FALSE(run.node("GameField").childNamed("Background")->activeSelf());
    EXPECT_EQ(players.rect().anchoredPosition().y, -110);
    const engine::RectTransform& table = run.node("Table Section").rect();
    EXPECT_NEAR(table.offsetMax().y, -218, 0.001f);
    // 293.8 has no exact float form, so the table's offsets are compared with a small tolerance.
    EXPECT_NEAR(table.offsetMin().y, 293.8f, 0.001f);
    engine::Node& row = run.node("Grid/upper_1s");
    // In this edition a row shows its background in place of its dividing line.
    EXPECT_TRUE(row.childNamed("Bkg")->activeSelf());
    EXPECT_FALSE(row.childNamed("Line")->activeSelf());
    // The title moves by 80 and the die by 30, so the gap between them changes by 50 and the two
    // cannot share one shift.
    EXPECT_EQ(run.pos("Grid/upper_1s/Title").x, title.x + 80);
    EXPECT_EQ(run.pos("Grid/upper_1s/Die_1s").x, die.x + 30);
    EXPECT_EQ(run.text("Grid/upper_1s/Title").fontSize(), size + 4);
    EXPECT_EQ(run.text("Grid/Bonus/1_bonus").fontSize(), 43);
    EXPECT_EQ(run.text("Players Section/Timer/Text").font(), "quillmoor");
}

// The tablet board has its own numbers: a title moves right by 28 and down by 7, where the phone
// test expects 80 to the right. The border and grid are shown on top of that.
TEST(Reskin, QuillmoorTabletShowsTheTableBorderAndGrid) {
    LayoutRun run(options(true, ReskinVersion::Quillmoor));
    const engine::Vec2 title = run.pos("Grid/3_of_kind/Title");
    run.field().Reskin();
    engine::Node& fixed = run.node("Fixed Container");
    EXPECT_TRUE(fixed.childNamed("Table Border")->activeSelf());
    EXPECT_TRUE(fixed.childNamed("Table Grid")->activeSelf());
    EXPECT_EQ(run.pos("Players Section").y, -66);
    EXPECT_EQ(run.pos("Grid/3_of_kind/Title").x, title.x + 28);
    EXPECT_EQ(run.pos("Grid/3_of_kind/Title").y, title.y - 7);
    EXPECT_TRUE(run.node("Players Section").childNamed("QM Forfeit Button")->activeSelf());
}

// The narrowed title boxes of Quillmoor's tablet board would shrink each title on its own: the
// titles of a column keep one size, and a long one takes two lines rather than a smaller size.
TEST(Reskin, QuillmoorTabletTitlesOfAColumnShareOneSize) {
    LayoutRun run(options(true, ReskinVersion::Quillmoor));
    run.field().Reskin();
    // The groups follow the columns of the board, and sizes are compared only within a group, so
    // two columns may differ. No group may be empty, since its first row provides the expected
    // size.
    const std::vector<std::vector<const char*>> columns = {
        {"upper_1s", "upper_2s", "upper_3s", "upper_4s", "upper_5s", "upper_6s"},
        {"3_of_kind", "4_of_kind", "full_house", "small_straight", "large_straight", "5_of_kind",
         "chance"},
        {"Upper Subtotal", "Bonus", "Lower Total"},
    };
    for (const std::vector<const char*>& column : columns) {
        // Takes the size actually drawn, after any shrinking to fit, from the first row of the
        // column.
        const float size =
            run.text(std::string("Grid/") + column.front() + "/Title").shownFontSize();
        for (const char* row : column) {
            SCOPED_TRACE(row);
            const engine::Text& title = run.text(std::string("Grid/") + row + "/Title");
            EXPECT_FLOAT_EQ(title.shownFontSize(), size);
            // The set size must equal the drawn one, so the shared size is stored in each title
            // and does not come from shrinking. Together with fits() this means the text has room
            // at that size.
            EXPECT_FLOAT_EQ(title.fontSize(), size);
            EXPECT_TRUE(title.fits());
        }
    }
    // This long title shows the other half of the rule: it wraps to two lines and keeps the size
    // of its column.
    EXPECT_EQ(run.text("Grid/large_straight/Title").lineCount(), 2);
}

}  // namespace
}  // namespace layout_test

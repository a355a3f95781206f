// The score board: one side of a category row (score, preview, chosen cell, bonus badge and the
// columns of solo and two-player games), the sums with the upper bonus, the players' labels,
// the stars, the moves progress and the last-move markers.

#include <gtest/gtest.h>

#include "core/config.h"
#include "engine/graphic.h"
#include "engine/slider.h"
#include "match/board_screen.h"

namespace {

using board_test::Screen;

// The two colours share their red, green and blue and differ in alpha alone: a preview is drawn at
// 38 of 255, about 15 percent.
constexpr engine::Color kWritten = core::rgba(128, 209, 255, 255);
constexpr engine::Color kPreview = core::rgba(128, 209, 255, 38);

// Score, bonus, hideBkg and isPreview are passed to UpdateCell; the fields after them are what the
// row must then show.
struct CellCase {
    const char* what;
    int score;
    int bonus;
    bool hideBkg;
    bool isPreview;
    const char* text;
    const engine::Color* color;  // nullptr: the text is empty, its colour does not matter
    bool badge;
    float scoreY;
    bool background;
};

// The cases redraw the same row on one screen, so each also proves that the traces of the one
// before are gone. The badge and raised score of "written with bonus", for instance, must be
// undone by the preview that follows.
TEST(ScoreBoard, PlayerSideShowsScorePreviewAndBonusBadgeByCase) {
    Screen screen;
    screen.game();
    // Blue phone offsets: score y 2 (24 with a bonus, 20 over the background).
    const CellCase cases[] = {
        {"written", 12, 0, true, false, "12", &kWritten, false, 2, false},
        {"written with bonus", 50, 100, true, false, "50", &kWritten, true, 24, false},
        {"preview", 9, 0, false, true, "9", &kPreview, false, 2, true},
        {"preview of 0 stays blank", 0, 0, false, true, "", nullptr, false, 2, true},
        {"preview never shows the badge", 50, 100, false, true, "50", &kPreview, false, 2, true},
        {"chosen 0 shows in full colour", 0, 0, false, false, "0", &kWritten, false, 2, true},
        {"chosen with bonus over the background", 50, 100, false, false, "50", &kWritten, true, 20,
         true},
    };
    const std::string row =
        "GameField/GameField Container/Fixed Container/Table Section/Grid/chance/";
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The flags after the id mean, in order: solo layout, rival's side, and whether there is a
        // score to show. After the background flag, score and bonus comes the pulse, which is off
        // here, and then the preview flag.
        screen.field().UpdateCell("chance", false, false, true, c.hideBkg, c.score, c.bonus, false,
                                  c.isPreview);
        engine::Text& score = screen.text(row + "Player Points/Score");
        EXPECT_EQ(score.text(), c.text);
        if (c.color != nullptr) {
            EXPECT_EQ(score.color(), *c.color);
        }
        EXPECT_EQ(screen.at(row + "Player Bonus").activeSelf(), c.badge);
        // The height follows the badge and not the bonus number: a preview with a bonus of 100
        // hides the badge and stays at 2.
        EXPECT_FLOAT_EQ(score.node().rect().anchoredPosition().y, c.scoreY);
        EXPECT_EQ(screen.at(row + "Player Points/Background").activeSelf(), c.background);
    }
    // Same arguments as "chosen 0 shows in full colour" except for the third flag. With it false
    // there is no score, so the text is empty instead of "0".
    screen.field().UpdateCell("chance", false, false, false, false, 0, 0, false, false);
    EXPECT_EQ(screen.text(row + "Player Points/Score").text(), "");
}

TEST(ScoreBoard, RivalSideAndTheColumnsOfSoloAndTwoPlayerGames) {
    Screen screen;
    screen.game();
    const std::string row = "GameField/GameField Container/Fixed Container/Table Section/Grid/";
    auto& field = screen.field();
    // The second flag turns the same call to the rival's side. Its bonus lifts the score to 24,
    // just as on the player's side.
    field.UpdateCell("upper_4s", false, true, true, true, 16, 2, false, false);
    EXPECT_EQ(screen.text(row + "upper_4s/Rival Score").text(), "16");
    EXPECT_TRUE(screen.at(row + "upper_4s/Rival Bonus").activeSelf());
    EXPECT_FLOAT_EQ(screen.at(row + "upper_4s/Rival Score").rect().anchoredPosition().y, 24);
    EXPECT_FLOAT_EQ(screen.at(row + "upper_4s/Rival Score").rect().anchoredPosition().x, -75);
    // The two-player columns stand at -75 for the rival and -196 for the player; the solo layout
    // further down expects the player at -130.
    EXPECT_FLOAT_EQ(screen.at(row + "upper_4s/Player Points").rect().anchoredPosition().x, -196);
    // Without a score the call has to clear both the 16 and the badge left by the call before.
    field.UpdateCell("upper_4s", false, true, false, true, 0, 0, false, false);
    EXPECT_EQ(screen.text(row + "upper_4s/Rival Score").text(), "");
    EXPECT_FALSE(screen.at(row + "upper_4s/Rival Bonus").activeSelf());

    // A solo game has no rival column; on phones the stars move with the player's column.
    field.UpdateCell("5_of_kind", true, false, true, true, 50, 0, false, false);
    EXPECT_FALSE(screen.at(row + "5_of_kind/Rival Score").activeSelf());
    EXPECT_FALSE(screen.at(row + "5_of_kind/Rival Last Move").activeSelf());
    EXPECT_FLOAT_EQ(screen.at(row + "5_of_kind/Player Points").rect().anchoredPosition().x, -130);
    EXPECT_EQ(screen.at(row + "5_of_kind/Star").rect().anchoredPosition(), (engine::Vec2{160, 0}));
    // The call named 5_of_kind alone, yet the star of large_straight is expected at the solo
    // position too.
    EXPECT_EQ(screen.at(row + "large_straight/Star").rect().anchoredPosition(),
              (engine::Vec2{160, 0}));
    // Back to two players on the same row: the rival's score must reappear and the star return
    // from 160 to 88. The layout therefore has to be set in both directions, not just when a game
    // turns solo.
    field.UpdateCell("5_of_kind", false, false, true, true, 50, 0, false, false);
    EXPECT_TRUE(screen.at(row + "5_of_kind/Rival Score").activeSelf());
    EXPECT_EQ(screen.at(row + "5_of_kind/Star").rect().anchoredPosition(), (engine::Vec2{88, 0}));
}

// On this screen a bonus leaves the score at height 2, where the Blue phone raises it to 24; the
// badge takes its own offset instead. The score colour comes from the configuration.
TEST(ScoreBoard, TabletAndQuillmoorTakeTheirOwnOffsets) {
    Screen screen({core::ReskinVersion::Quillmoor, true});
    screen.game();
    const std::string row =
        "GameField/GameField Container/Fixed Container/Table Section/Grid/chance/";
    screen.field().UpdateCell("chance", false, false, true, true, 30, 5, false, false);
    EXPECT_FLOAT_EQ(screen.at(row + "Player Bonus").rect().anchoredPosition().y, -11);
    EXPECT_FLOAT_EQ(screen.at(row + "Player Points/Score").rect().anchoredPosition().y, 2);
    EXPECT_FLOAT_EQ(screen.at(row + "Player Bonus").rect().anchoredPosition().x, 123.95f);
    EXPECT_EQ(screen.text(row + "Player Points/Score").color(), core::Config::CellPlayerScoreColor);
}

TEST(ScoreBoard, WrittenScorePulsesAndComesBack) {
    Screen screen;
    screen.game();
    engine::Node& score = screen.at(
        "GameField/GameField Container/Fixed Container/Table Section/Grid/upper_3s/Player Points/Score");
    // The flag before the last one starts the pulse. The score grows to about one and a half times
    // its size by 0.3 seconds and must be back at exactly 1 by 0.65, or the text would stay
    // enlarged.
    screen.field().UpdateCell("upper_3s", false, false, true, true, 9, 0, true, false);
    screen.seconds(0.3);
    EXPECT_NEAR(score.rect().scale().x, 1.5f, 0.02f);
    screen.seconds(0.35);
    EXPECT_FLOAT_EQ(score.rect().scale().x, 1);
}

TEST(ScoreBoard, UpperBonusCountsTheScoresAloneAndSumsAddTheBonuses) {
    Screen screen;
    // The game is changed after the screen has taken it, and UpdateScore is expected to read the
    // changed cells.
    auto game = screen.game();
    // 62 in the upper scores, lifted above 63 only by the per-category bonuses: no upper bonus.
    game->userCells = {{"upper_1s", 2},  {"upper_2s", 4},  {"upper_3s", 9}, {"upper_4s", 12},
                       {"upper_5s", 15}, {"upper_6s", 20}, {"chance", 22},  {"5_of_kind", 50}};
    // Bonuses are kept in a map apart from the scores, which is what lets the upper bonus ignore
    // them while the sums add them.
    game->userCellBonuses = {{"upper_6s", 5}, {"5_of_kind", 100}};
    // Exactly 63: the bonus.
    game->rivalCells = {{"upper_1s", 3},  {"upper_2s", 6},  {"upper_3s", 9},
                        {"upper_4s", 12}, {"upper_5s", 15}, {"upper_6s", 18}};
    screen.field().UpdateScore();
    // The player's upper sum is 62 + 5 = 67 with no upper bonus, and the lower one is 22 + 50 +
    // 100 = 172, so the total is 239. The rival has 63 + 35 + 0 = 98.
    EXPECT_EQ(screen.text("1_upper_subtotal").text(), "67");
    EXPECT_EQ(screen.text("1_bonus").text(), "0");
    EXPECT_EQ(screen.text("1_lower_total").text(), "172");
    EXPECT_EQ(screen.text("Players Section/Player Score").text(), "239");
    EXPECT_EQ(screen.text("2_upper_subtotal").text(), "63");
    EXPECT_EQ(screen.text("2_bonus").text(), "35");
    EXPECT_EQ(screen.text("2_lower_total").text(), "0");
    EXPECT_EQ(screen.text("Players Section/Rival Score").text(), "98");
    EXPECT_TRUE(screen.text("2_bonus").enabled());
    EXPECT_EQ(screen.at("1_bonus").rect().anchoredPosition(), (engine::Vec2{-196, 2.3f}));
    // With two players the total hangs from its right edge; the solo game moves this pivot to the
    // middle.
    EXPECT_FLOAT_EQ(screen.at("Players Section/Player Score").rect().pivot().x, 1);
}

// The rival's sums are hidden by disabling their text components, so the test asks enabled() and
// not whether the objects are active. The player's sums move to -130, the solo column of the
// category rows.
TEST(ScoreBoard, SoloGameHidesTheRivalSumsAndCentresTheTotal) {
    Screen screen;
    screen.game(core::Game::GAME_TYPE_SINGLE);
    screen.field().UpdateScore();
    for (const char* path :
         {"2_upper_subtotal", "2_lower_total", "2_bonus", "Players Section/Rival Score"})
        EXPECT_FALSE(screen.text(path).enabled()) << path;
    EXPECT_EQ(screen.at("1_lower_total").rect().anchoredPosition(), (engine::Vec2{-130, 2.3f}));
    engine::RectTransform& total = screen.at("Players Section/Player Score").rect();
    EXPECT_EQ(total.pivot(), (engine::Vec2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(total.anchoredPosition().x, 0);
}

// The two labels are shortened differently. The player's first name is cut to ten letters without
// a mark, "ALEXANDRIN", while the rival's eleven letters become six and two dots, "BARTHO..".
// Seven characters, as in "Marta77", stay whole.
TEST(ScoreBoard, NamesAreCutOnPhonesUpperCasedAndReplacedForTemporaryPlayers) {
    Screen screen;
    auto game = screen.game();
    auto& field = screen.field();
    const std::string players = "GameField/GameField Container/Fixed Container/Players Section/";
    // A first name of "PLAYER" becomes "GUEST" when the last name is a number such as 4821; with
    // "Smith" it stays as it is. The Cyrillic rival name is expected in Latin capitals.
    const struct {
        const char* first;
        const char* last;
        const char* rival;
        const char* playerLabel;
        const char* rivalLabel;
    } cases[] = {
        {"Alexandrina", "Smith", "Bartholomew", "ALEXANDRIN", "BARTHO.."},
        {"Ann", "Lee", "Marta77", "ANN", "MARTA77"},
        {"PLAYER", "4821", "Олег", "GUEST", "OLEG"},
        {"PLAYER", "Smith", "Ann", "PLAYER", "ANN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rival);
        // The player's label is built from the profile and the rival's from the game, so both are
        // changed before the names are drawn again.
        screen.profile().firstName = c.first;
        screen.profile().lastName = c.last;
        game->rivalName = c.rival;
        field.UpdateNames();
        EXPECT_EQ(screen.text(players + "Player Info/Player Name").text(), c.playerLabel);
        EXPECT_EQ(screen.text(players + "Rival Info/Rival Name").text(), c.rivalLabel);
        EXPECT_FLOAT_EQ(screen.text(players + "Rival Info/Rival Name").fontSize(), 30);
        EXPECT_FLOAT_EQ(screen.at(players + "Rival Info").rect().anchoredPosition().x, 157);
    }
    // In a solo game the rival's label carries the localized title of the free game in its own
    // colour, whatever rival name the game still holds.
    game->type = core::Game::GAME_TYPE_SINGLE;
    // The last case left "PLAYER" in the profile, so a long ordinary name is put back before the
    // solo layout is checked.
    screen.profile().firstName = "Alexandrina";
    field.UpdateNames();
    EXPECT_EQ(screen.text(players + "Rival Info/Rival Name").text(),
              core::Loc::str("newGame_freeGameTitle", true));
    EXPECT_EQ(screen.text(players + "Rival Info/Rival Name").color(), core::rgba(0, 194, 243, 255));
    EXPECT_FLOAT_EQ(screen.text(players + "Player Info/Player Name").fontSize(), 24);
    EXPECT_FLOAT_EQ(screen.at(players + "Player Info").rect().anchoredPosition().x, -80);
}

TEST(ScoreBoard, StarsMovesProgressAndLastMoveMarkers) {
    Screen screen;
    auto game = screen.game(core::Game::GAME_TYPE_TORUNAMENT);
    auto& field = screen.field();
    const std::string grid = "GameField/GameField Container/Fixed Container/Table Section/Grid/";
    // Four cells are written in total, three by the player and one by the rival. The player's zero
    // counts as a written cell for the progress although it earns no star.
    game->userCells = {{"5_of_kind", 50}, {"large_straight", 0}, {"chance", 20}};
    game->rivalCells = {{"large_straight", 40}};
    field.UpdateStars();
    // A star has two pictures, and exactly one of them is expected to show: the active one for a
    // score above zero, the normal one otherwise.
    EXPECT_TRUE(screen.at(grid + "5_of_kind/Star/Active").activeSelf());
    EXPECT_FALSE(screen.at(grid + "5_of_kind/Star/Normal").activeSelf());
    // A zero never lights a star, nor does the rival's score.
    EXPECT_FALSE(screen.at(grid + "large_straight/Star/Active").activeSelf());
    EXPECT_TRUE(screen.at(grid + "large_straight/Star/Normal").activeSelf());

    field.UpdateMovesProgress();
    auto* bar = screen.at("GameField/Moves Progress").get<engine::Slider>();
    EXPECT_FLOAT_EQ(bar->value(), 8);  // four written categories, doubled in a solo game
    // The cells stay the same and just the type changes, so the drop from 8 to 4 comes from the
    // doubling alone.
    game->type = core::Game::GAME_TYPE_STANDARD;
    field.UpdateMovesProgress();
    EXPECT_FLOAT_EQ(bar->value(), 4);

    // A marker shows by its picture; the column layout keeps its object shown.
    auto marked = [&](const std::string& path) {
        engine::Node& node = screen.at(path);
        auto* picture = node.get<engine::Graphic>();
        // Asks for the object's own active flag, not for visibility through its parents, so the
        // markers can still be read once the whole screen is hidden. An object without a picture
        // counts as unmarked.
        return node.activeSelf() && picture != nullptr && picture->enabled();
    };
    field.SetCellLastMove("chance", "rival");
    EXPECT_TRUE(marked(grid + "chance/Rival Last Move"));
    EXPECT_FALSE(marked(grid + "chance/Player Last Move"));
    // Marking one side has to clear the other, since a category shows its last move for one player
    // at a time; "none" clears the mark.
    field.SetCellLastMove("chance", "player");
    EXPECT_TRUE(marked(grid + "chance/Player Last Move"));
    EXPECT_FALSE(marked(grid + "chance/Rival Last Move"));
    field.SetCellLastMove("chance", "none");
    EXPECT_FALSE(marked(grid + "chance/Player Last Move"));
    // A two-player row drawn after its marker was set keeps what the marker says: only the row
    // of the last move is marked.
    field.SetCellLastMove("chance", "rival");
    field.SetCellLastMove("upper_1s", "none");
    for (const char* id : {"chance", "upper_1s"}) {
        // Each row is drawn for the rival and then for the player, both in the two-player layout
        // that keeps the marker objects shown. Neither call may switch a picture on or off, or
        // upper_1s would appear marked as well.
        field.UpdateCell(id, false, true, true, true, 5, 0, false, false);
        field.UpdateCell(id, false, false, true, true, 5, 0, false, false);
    }
    EXPECT_TRUE(marked(grid + "chance/Rival Last Move"));
    EXPECT_FALSE(marked(grid + "upper_1s/Rival Last Move"));
    EXPECT_FALSE(marked(grid + "upper_1s/Player Last Move"));
    // Hidden screen: the markers stay as they are.
    field.SetCellLastMove("chance", "player");
    // With the screen inactive the next call must leave the picture alone, so the player's marker
    // set just before is still there afterwards.
    screen.at("GameField").setActive(false);
    field.SetCellLastMove("chance", "none");
    EXPECT_TRUE(marked(grid + "chance/Player Last Move"));
}

}  // namespace

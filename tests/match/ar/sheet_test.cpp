// The score sheet drawn from games loaded through the server: the players' names, both sides of
// every category with their bonus marks, the columns of solo and two-player games, the sums with
// the upper bonus, the preview of the chosen category, and picking on the sheet and the board.

#include <gtest/gtest.h>

#include <string>

#include "core/localization.h"
#include "sheet_run.h"

namespace {

using sheet_test::Record;
using sheet_test::SheetRun;

const std::string kPlayersSection = "AR Players Section/";

TEST(ScoreSheet, NamesAreCutToAWordAndTenCharactersByCase) {
    struct Case {
        int type;
        const char* userName;
        const char* rivalName;
        const char* player;
        const char* rival;
    };
    const Case cases[] = {
        {0, "Robin", "Marta", "Robin", "Marta"},
        // Without a blank the player's name shows whole, however long.
        {0, "Bartholomew", "Marta", "Bartholomew", "Marta"},
        {0, "Anna Maria", "Marta", "Anna", "Marta"},
        {0, "Maximilian Li", "Marta", "Maximilian", "Marta"},
        {0, "Christopher Jones", "Marta", "Christoph", "Marta"},
        // The rival's name: ten characters whole, eleven cut to nine, by characters.
        {0, "Robin", "Jacqueline", "Robin", "Jacqueline"},
        {0, "Robin", "Jacquelines", "Robin", "Jacquelin"},
        {0, "Robin", "Александра", "Robin", "Александра"},
        {0, "Robin", "Александрина", "Robin", "Александр"},
        // Tournament and single games show no names.
        {core::Game::GAME_TYPE_TORUNAMENT, "Robin", "Marta", "", ""},
        {core::Game::GAME_TYPE_SINGLE, "Robin Hood", "Marta", "", ""},
    };
    SheetRun s;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.userName) + " / " + c.rivalName);
        Record r;
        r.type = c.type;
        r.userName = c.userName;
        r.rivalName = c.rivalName;
        if (c.type == core::Game::GAME_TYPE_TORUNAMENT) {
            // A tournament game completes itself from the tournament, not the rival.
            const int id = 100 + static_cast<int>(&c - cases);
            s.field().LoadGame(
                id, [](bool) {}, false);
            s.run().answer("loadGame", r.json(id));
            s.run().answer("getTournament", R"({"configId":"daily"})");
            s.sheet().UpdateFromGame(s.game());
        } else {
            s.load(r);
        }
        EXPECT_EQ(s.text(kPlayersSection + "Player Name"), c.player);
        EXPECT_EQ(s.text(kPlayersSection + "Rival Name"), c.rival);
    }
}

TEST(ScoreSheet, ShowsBothSidesAndTheSumsWithTheUpperBonusFromScoresAlone) {
    SheetRun s;
    Record r;
    // The player's upper scores make 63 exactly; the rival's 62, with a 50 bonus on top.
    r.userCells = R"({"upper_1s":3,"upper_2s":6,"upper_3s":9,"upper_4s":12,"upper_5s":15,)"
                  R"("upper_6s":18,"3_of_kind":20,"5_of_kind":50,)"
                  R"("chance":{"score":22,"bonus":50}})";
    r.rivalCells = R"({"upper_1s":2,"upper_2s":6,"upper_3s":9,"upper_4s":12,"upper_5s":15,)"
                   R"("upper_6s":{"score":18,"bonus":50},"full_house":25})";
    s.load(r);

    const std::string row = "AR Table/";
    EXPECT_EQ(s.text(row + "upper_3s/Player/Score"), "9");
    EXPECT_EQ(s.text(row + "upper_1s/Rival/Score"), "2");
    EXPECT_EQ(s.text(row + "full_house/Player/Score"), "");
    EXPECT_EQ(s.text(row + "full_house/Rival/Score"), "25");
    EXPECT_EQ(s.text(row + "4_of_kind/Rival/Score"), "");
    // A score with a bonus shows the mark and makes room for it.
    EXPECT_EQ(s.text(row + "chance/Player/Score"), "22");
    EXPECT_TRUE(s.shown(row + "chance/Player/Bonus"));
    EXPECT_FLOAT_EQ(s.x(row + "chance/Player/Score"), -37);
    EXPECT_TRUE(s.shown(row + "upper_6s/Rival/Bonus"));
    EXPECT_FLOAT_EQ(s.x(row + "upper_6s/Rival/Score"), -37);
    EXPECT_FALSE(s.shown(row + "upper_6s/Player/Bonus"));
    EXPECT_FLOAT_EQ(s.x(row + "upper_6s/Player/Score"), 0);

    // Upper: the sum with its bonuses; the 35 counts the scores alone (63 against 62).
    struct Sum {
        const char* row;
        const char* player;
        const char* rival;
    };
    const Sum sums[] = {{"Upper Subtotal", "63", "112"},
                        {"Bonus", "35", "0"},
                        {"Lower Subtotal", "142", "25"},
                        {"Total", "240", "137"}};
    for (const Sum& sum : sums) {
        SCOPED_TRACE(sum.row);
        EXPECT_EQ(s.text(row + sum.row + "/Player/Score"), sum.player);
        EXPECT_EQ(s.text(row + sum.row + "/Rival/Score"), sum.rival);
    }

    EXPECT_EQ(s.text(kPlayersSection + "Title"), "VANTOR SCORE SHEET");
    EXPECT_EQ(s.text(row + "small_straight/Title"), "SMALL STRAIGHT");
    EXPECT_EQ(s.text(row + "Lower Subtotal/Title"), "LOWER SECTION");
    // The labels follow the language at every redraw.
    core::Localization::Instance()->load("de");
    s.sheet().UpdateFromGame(s.game());
    EXPECT_EQ(s.text(kPlayersSection + "Title"), "VANTOR SPIELBLOCK");
    EXPECT_EQ(s.text(row + "Total/Title"), "GESAMT");
    core::Localization::Instance()->load("en");
}

TEST(ScoreSheet, ASoloGameHasOneColumnInTheMiddleAndNoRivalSums) {
    struct Case {
        int type;
        bool solo;
    };
    SheetRun s;
    for (const Case c :
         {Case{core::Game::GAME_TYPE_SINGLE, true}, Case{core::Game::GAME_TYPE_STANDARD, false}}) {
        SCOPED_TRACE(c.type);
        Record r;
        r.type = c.type;
        r.userCells = R"({"upper_2s":{"score":4,"bonus":50}})";
        r.rivalCells = R"({"upper_2s":6})";
        s.load(r);
        const float playerX = c.solo ? 142.5f : 75.1f;
        for (const char* row : {"upper_2s", "chance", "Upper Subtotal", "Total"}) {
            SCOPED_TRACE(row);
            EXPECT_FLOAT_EQ(s.x(std::string("AR Table/") + row + "/Player"), playerX);
        }
        EXPECT_EQ(s.shown("AR Table/upper_2s/Rival"), !c.solo);
        EXPECT_EQ(s.shown("AR Table/chance/Rival"), !c.solo);
        EXPECT_EQ(s.shown("AR Table/Total/Rival/Score"), !c.solo);
        EXPECT_EQ(s.shown("AR Table/Players Line"), !c.solo);
        EXPECT_EQ(s.text("AR Table/upper_2s/Player/Score"), "4");
        EXPECT_EQ(s.text("AR Table/Upper Subtotal/Player/Score"), "54");
    }
}

TEST(ScoreSheet, PreviewsTheCategoryChosenOnTheBoard) {
    SheetRun s;
    Record r;
    r.dice = R"(["6","6","6","6","6"])";
    r.userCells = R"({"5_of_kind":50})";
    s.load(r);
    EXPECT_FALSE(s.sheet().selectedCell().has_value());

    struct Case {
        const char* id;
        const char* score;
        bool bonus;
    };
    // A five of a kind after a scored one: every other category gets the 50 on top, and a
    // category it does not fit scores the number 0, never blank.
    for (const Case c : {Case{"full_house", "0", true}, Case{"upper_6s", "30", true},
                         Case{"4_of_kind", "30", true}}) {
        SCOPED_TRACE(c.id);
        s.field().CellClick(s.boardScore(c.id));
        ASSERT_EQ(s.field().getSelectedCellName(), c.id);
        s.sheet().UpdateFromGame(s.game());
        EXPECT_EQ(s.sheet().selectedCell(), c.id);
        EXPECT_EQ(s.text(std::string("AR Table/") + c.id + "/Player/Score"), c.score);
        EXPECT_EQ(s.shown(std::string("AR Table/") + c.id + "/Player/Bonus"), c.bonus);
    }
    // The category chosen before is blank again after the redraw.
    EXPECT_EQ(s.text("AR Table/full_house/Player/Score"), "");
    EXPECT_EQ(s.text("AR Table/upper_6s/Player/Score"), "");
    // The sums count written categories only.
    EXPECT_EQ(s.text("AR Table/Lower Subtotal/Player/Score"), "50");
}

TEST(ScoreSheet, ATapOnARowPicksTheCategoryOnTheSheetAndTheBoard) {
    SheetRun s;
    Record r;
    r.dice = R"(["3","5","3","5","3"])";
    r.userCells = R"({"chance":19})";
    s.load(r);

    s.tapRow("full_house");
    EXPECT_EQ(s.sheet().selectedCell(), "full_house");
    EXPECT_EQ(s.text("AR Table/full_house/Player/Score"), "25");
    EXPECT_EQ(s.field().getSelectedCellName(), "full_house");
    EXPECT_EQ(s.boardText("full_house"), "25");

    s.tapRow("upper_3s");
    EXPECT_EQ(s.sheet().selectedCell(), "upper_3s");
    EXPECT_EQ(s.text("AR Table/upper_3s/Player/Score"), "9");
    EXPECT_EQ(s.text("AR Table/full_house/Player/Score"), "");
    EXPECT_EQ(s.field().getSelectedCellName(), "upper_3s");
    // The board previews every free category; only the chosen one is in full colour.
    EXPECT_EQ(s.boardText("3_of_kind"), "19");
}

TEST(ScoreSheet, ATapOnAFilledRowBeforeTheRollOrOnTheRivalsTurnChangesNothing) {
    struct Case {
        const char* what;
        const char* dice;
        int nextTurn;
        const char* row;
    };
    const Case cases[] = {
        {"a filled row", R"(["2","2","2","3","3"])", sheet_test::kPlayerId, "chance"},
        {"before the first roll", "[]", sheet_test::kPlayerId, "full_house"},
        {"the rival's turn", R"(["2","2","2","3","3"])", 5, "full_house"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SheetRun s;
        Record r;
        r.dice = c.dice;
        r.nextTurn = c.nextTurn;
        r.userCells = R"({"chance":12})";
        s.load(r);
        const std::string before = s.text(std::string("AR Table/") + c.row + "/Player/Score");
        const std::string boardBefore = s.boardText(c.row);
        s.tapRow(c.row);
        EXPECT_FALSE(s.sheet().selectedCell().has_value());
        EXPECT_EQ(s.text(std::string("AR Table/") + c.row + "/Player/Score"), before);
        EXPECT_FALSE(s.field().getSelectedCellName().has_value());
        EXPECT_EQ(s.boardText(c.row), boardBefore);
    }
}

}  // namespace

// Answers that come back after the player opened another game change nothing on the screen, a
// roll answer that is not a throw counts as refused, and no handler needs a game to be loaded.

#include <gtest/gtest.h>

#include <string>

#include "../games/field_fixture.h"
#include "core/game.h"
#include "match/game_field.h"
#include "ui/popups.h"

namespace {

using field_test::FieldRun;
using field_test::kPlayerId;

// A running two-player game record as "loadGame" carries it.
std::string record(int id, int nextTurn = kPlayerId) {
    return R"({"game":{"id":)" + std::to_string(id) + R"(,"userId":)" + std::to_string(kPlayerId) +
           R"(,"rivalId":5,"nextTurn":)" + std::to_string(nextTurn) +
           R"(,"state":1,"type":0,"rivalName":"Marta","roll":{"try":0,"dice":[]},)"
           R"("userCells":{},"rivalCells":{}}})";
}

TEST(StaleAnswers, ARollAndAPickChangeOnlyTheGameTheyWereSentFor) {
    FieldRun f;
    match::GameField& field = f.field();
    auto first = f.open(1);
    field.MakeRoll(false);
    EXPECT_TRUE(field.isRollInProgress());
    auto second = f.open(2);
    f.answer("roll", R"({"tries":1,"dice":["6","6","6","6","6"]})");
    EXPECT_TRUE(second->roll.dice.empty());
    EXPECT_EQ(second->roll.tries, 0);
    EXPECT_FALSE(field.isRollInProgress());

    // A pick sent for the second game, answered once the first is back on the screen.
    engine::Node row("full_house");
    engine::Node* score = row.addChild("Player Points")->addChild("Score");
    second->roll.dice = {2, 2, 2, 3, 3};
    field.selectedCell = score;
    field.Submit();
    f.open(1);
    first = field.game;
    f.answer("pickCell", R"({"score":25,"bonus":0,"isOver":false,"winnerId":0})");
    EXPECT_TRUE(first->userCells.empty());
    EXPECT_TRUE(second->userCells.empty());
    EXPECT_EQ(first->nextTurn, kPlayerId);
}

TEST(StaleAnswers, AStatusOrAResultForAnEarlierGameIsLeftAlone) {
    FieldRun f;
    match::GameField& field = f.field();
    f.open(1, core::Game::STATE_RUNNING, 0, false);
    field.CheckGameStatus();
    auto second = f.open(2, core::Game::STATE_RUNNING, 0, false);
    f.answer("getGameStatus", R"({"gameInfo":{"state":2,"winnerId":5,"nextTurn":5}})");
    EXPECT_EQ(second->state, core::Game::STATE_RUNNING);
    EXPECT_EQ(second->winnerId, 0);
    EXPECT_TRUE(f.server().of("processGameResult").empty());

    int called = 0;
    f.open(3, core::Game::STATE_OVER);
    field.GetGameResult(3, [&] { ++called; });
    auto fourth = f.open(4, core::Game::STATE_OVER);
    f.answer("processGameResult", R"({"game_result":{"score":210,"result":1,"xp":40}})");
    EXPECT_EQ(called, 0);
    EXPECT_EQ(fourth->userSum, 0);
    f.settle();
    EXPECT_EQ(ui::Popups::shownCount() + ui::Popups::queuedCount(), 0u);
}

TEST(StaleAnswers, OnlyTheLastLoadAskedForIsShown) {
    FieldRun f;
    match::GameField& field = f.field();
    int redraws = 0;
    auto count = [&](bool) { ++redraws; };
    field.LoadGame(1, count, false);
    field.LoadGame(2, count, false);
    // The queue sends one at a time: the earlier load's answer comes while the later one waits.
    f.answer("loadGame", record(1));
    EXPECT_EQ(field.game, nullptr);
    f.answer("loadGame", record(2));
    ASSERT_NE(field.game, nullptr);
    EXPECT_EQ(field.game->id, 2);
    EXPECT_EQ(field.gameId, 2);

    // Each load asks for the rival's statistics; only the answer for the game on the screen
    // completes it and redraws.
    auto stats = f.server().of("getProfileStats");
    ASSERT_EQ(stats.size(), 1u);
    f.answer("getProfileStats", R"({"stats":{},"chips":10,"level":6})");
    EXPECT_EQ(field.game->rivalLevel, 6);
    EXPECT_EQ(redraws, 1);

    // A follow-up that arrives once another game is on the screen changes nothing.
    field.LoadGame(3, count, false);
    f.answer("loadGame", record(3));
    auto other = f.open(4);
    f.answer("getProfileStats", R"({"stats":{},"chips":10,"level":9})");
    EXPECT_EQ(field.game, other);
    EXPECT_NE(other->rivalLevel, 9);
    EXPECT_EQ(redraws, 1);
}

TEST(StaleAnswers, ARefusedOrUnreadableLoadOffersRetryAndKeepsTheGame) {
    FieldRun f;
    match::GameField& field = f.field();
    f.log().expectError("Game.Parse: the record cannot be read");
    auto shown = f.open(1);
    for (const char* answer :
         {R"({"error":"unknown_game"})", R"({"game":{"id":9,"roll":{"try":0,"dice":["x"]}}})"}) {
        SCOPED_TRACE(answer);
        f.log().expectError("GameField LoadGame 9 refused");
        field.LoadGame(
            9, [](bool) {}, true);
        EXPECT_TRUE(ui::Popups::loadingShown());
        f.answer("loadGame", answer);
        EXPECT_FALSE(ui::Popups::loadingShown());
        EXPECT_EQ(field.game, shown);
        EXPECT_FALSE(field.isGameLoading());
        engine::Node* alert = f.world().find("Topmost Layer/Network Alert");
        ASSERT_NE(alert, nullptr);
        const std::size_t before = f.server().of("loadGame").size();
        engine::Node* retry = alert->find("Panel/Retry Button");
        ASSERT_NE(retry, nullptr);
        f.run().tapAt(retry->canvasRect().center());
        f.settle();
        EXPECT_EQ(f.server().of("loadGame").size(), before + 1);
        f.answer("loadGame", record(1));
        f.answer("getProfileStats", R"({"stats":{}})");
        shown = field.game;
        EXPECT_EQ(shown->id, 1);
    }
}

TEST(Turn, ARollAnswerThatIsNotAThrowCountsAsRefused) {
    for (const char* dice : {R"(["1","2","3","4"])", R"(["1","2","3","4","7"])",
                             R"(["1","2","3","4","0"])", R"("12345")"}) {
        SCOPED_TRACE(dice);
        FieldRun f;
        match::GameField& field = f.field();
        auto g = f.open(1);
        f.log().expectError("Error sending roll request.");
        field.MakeRoll(false);
        f.answer("roll", std::string(R"({"tries":1,"dice":)") + dice + "}");
        EXPECT_TRUE(g->roll.dice.empty());
        EXPECT_FALSE(field.isRollInProgress());
        // The screen re-synchronises through the start-up chain behind the loading overlay.
        EXPECT_TRUE(ui::Popups::loadingShown());
    }
}

TEST(Turn, TheRollRequestNamesTheDiceNotHeldAndTheFourthRollsBonus) {
    FieldRun f;
    match::GameField& field = f.field();
    auto g = f.open(1);
    field.diceState = {true, false, true, false, false};
    field.MakeRoll(false);
    f.settle();
    auto rolls = f.server().of("roll");
    ASSERT_EQ(rolls.size(), 1u);
    EXPECT_EQ(rolls[0].param("indices"), "1_3_4");
    EXPECT_FALSE(rolls[0].has("powerups"));
    EXPECT_EQ(g->roll.tries, 1);  // one ahead of the server until its answer
    f.answer("roll", R"({"tries":1,"dice":["1","2","3","4","5"]})");

    // The fourth roll spends a bonus roll at once; all five held sends nothing.
    core::Profile::Instance()->powerUps["bonus_roll"] = 2;
    g->roll.tries = 3;
    field.diceState = {false, false, false, false, false};
    field.MakeRoll(false);
    f.settle();
    rolls = f.server().of("roll");
    ASSERT_EQ(rolls.size(), 2u);
    EXPECT_EQ(rolls[1].param("indices"), "0_1_2_3_4");
    EXPECT_EQ(rolls[1].param("powerups"), "bonus_roll");
    EXPECT_EQ(core::Profile::Instance()->CountPowerUp("bonus_roll"), 1);
    f.answer("roll", R"({"tries":4,"dice":["1","2","3","4","5"]})");
    field.diceState = {true, true, true, true, true};
    field.MakeRoll(false);
    f.settle();
    EXPECT_EQ(f.server().of("roll").size(), 2u);
}

TEST(Turn, NoHandlerNeedsALoadedGame) {
    FieldRun f;
    match::GameField& field = f.field();
    ASSERT_EQ(field.game, nullptr);
    engine::Node die("Die 3");
    field.DieClick(die);
    field.RollButtonClick();
    field.MakeRoll(false);
    field.CellClick(nullptr);
    field.Submit();
    field.CheckGameStatus();
    field.RefreshCurrentGameIfNeeded();
    field.UpdateAllCells();
    field.UpdateScore();
    field.UpdateNames();
    field.UpdateInfoSection(true);
    field.UpdateRollButton(false);
    field.UpdateDice(false, false, nullptr);
    field.UpdateLvlAndExp();
    field.UpdateGameTimer();
    field.OnLoadGame(true);
    f.settle();
    for (const char* command : {"roll", "pickCell", "getGameStatus"})
        EXPECT_TRUE(f.server().of(command).empty()) << command;
    EXPECT_EQ(field.diceState[2], true);  // a hold needs no game
}

}  // namespace

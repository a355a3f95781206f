// The dice: drawing the throw, the staggered drop of the re-rolled dice and when the roll's
// completion comes, the combination banners, the flight into a category, and the roll and play
// buttons for each situation of a turn.

#include <gtest/gtest.h>

#include "core/config.h"
#include "engine/animator.h"
#include "engine/toggle.h"
#include "match/board_screen.h"
#include "match/roll_button.h"

namespace {

using board_test::Screen;

// Ends in a slash so that a child's name can be appended directly. It starts at "GameField", which
// Screen::node() looks for at any depth.
const std::string kDice = "GameField/GameField Container/Fixed Container/Dice Section/";

// Takes 1 to 5, whereas roll.dice and diceState count from 0: die(2) goes with diceState[1].
std::string die(int n) {
    return kDice + "Dice Place/Die " + std::to_string(n);
}

// A running game of the player's move, with the dice section shown as the redraw shows it.
std::shared_ptr<core::Game> dealt(Screen& screen, std::vector<int> dice) {
    auto game = screen.game();
    // The controller already holds this game, so the dice are written through the shared pointer,
    // before the redraw that shows the section.
    game->roll.dice = std::move(dice);
    screen.field().UpdateInfoSection(false);
    return game;
}

// The seconds from now until `done` turns true, in frames of the simulated clock.
double secondsUntil(Screen& screen, const bool& done, double limit = 5) {
    // `done` is a reference, so a callback's write is seen after the frame that made it. The
    // default limit allows 300 frames; if none brings the callback the result is -1, which fails
    // the callers' time checks. At least one frame runs, so a flag already true gives 1/60.
    for (int frame = 1; frame <= static_cast<int>(limit * 60); ++frame) {
        screen.frames(1);
        if (done) return frame / 60.0;
    }
    return -1;
}

TEST(Dice, NoDiceOnTheTableShowsTheTipAndNeverCallsBack) {
    Screen screen;
    // The game is left without a throw; the other dice tests fill roll.dice first.
    screen.game();
    bool called = false;
    screen.field().UpdateDice(false, true, [&] { called = true; });
    // Well past the half second after which the callback comes when there are dice to draw but
    // none to drop, so a late call would be caught.
    screen.seconds(2);
    EXPECT_FALSE(called);
    EXPECT_TRUE(screen.at(kDice + "Dice Place/Your Move Tip").activeSelf());
    for (int n = 1; n <= 5; ++n) EXPECT_FALSE(screen.at(die(n)).activeSelf());
}

TEST(Dice, FacesHoldsAndTheDimmingOfTheDiceARollWillChange) {
    Screen screen;
    auto game = screen.game();
    game->roll.dice = {4, 4, 4, 6, 6};
    auto& field = screen.field();
    // Holds the three fours and leaves the two sixes free, so one draw shows both looks.
    field.diceState = {true, true, true, false, false};
    // The first argument asks for the dimming of the free dice, the second for the animated throw.
    // Without animation the faces can be checked with no frame run.
    field.UpdateDice(true, false, nullptr);
    EXPECT_FALSE(screen.at(kDice + "Dice Place/Your Move Tip").activeSelf());
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        engine::Image& face = screen.image(die(n) + "/Background");
        EXPECT_TRUE(screen.at(die(n)).activeSelf());
        EXPECT_EQ(face.sprite(), n <= 3 ? "die_4" : "die_6");
        // Held dice 1 to 3 stay at full strength; free dice 4 and 5 are drawn at half.
        EXPECT_FLOAT_EQ(face.fadeAlpha(), n <= 3 ? 1 : 0.5f);
        EXPECT_TRUE(screen.at(die(n)).get<engine::Toggle>()->interactable());
    }
    // The rival's move: the dice cannot be held.
    game->nextTurn = game->rivalId;
    // The holds are unchanged, yet without the dimming flag free die 5 returns to full strength,
    // so the draw does not keep the earlier fade.
    field.UpdateDice(false, false, nullptr);
    EXPECT_FALSE(screen.at(die(1)).get<engine::Toggle>()->interactable());
    EXPECT_FLOAT_EQ(screen.image(die(5) + "/Background").fadeAlpha(), 1);
}

TEST(Dice, ReRolledDiceDropOneAfterAnotherAndTheRollEndsHalfASecondLater) {
    Screen screen;
    auto game = dealt(screen, {2, 3, 5, 1, 6});
    auto& field = screen.field();
    // Dice 1 and 3 are held, so 2, 4 and 5 drop, in that order.
    field.diceState = {true, false, true, false, false};
    bool done = false;
    field.UpdateDice(false, true, [&] { done = true; });
    // Die 2 starts at once, die 4 at 0.1333 s and die 5 at 0.2667 s; the held dice stay.
    EXPECT_FLOAT_EQ(screen.at(die(2)).rect().anchoredPosition().y, 100);
    // A single frame is enough to leave the start height of 100 but not to land, since a drop
    // takes 0.2 s, or 12 frames.
    screen.frames(1);
    EXPECT_LT(screen.at(die(2)).rect().anchoredPosition().y, 100);
    EXPECT_GT(screen.at(die(2)).rect().anchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(screen.at(die(1)).rect().anchoredPosition().y, 0);
    // Six more frames make seven, about 0.117 s, just short of die 4's start at 0.133 s, so it
    // must still wait at the top.
    screen.seconds(0.1);
    EXPECT_FLOAT_EQ(screen.at(die(4)).rect().anchoredPosition().y, 100);
    // While a die tumbles its Animation child replaces the Background; a held die keeps its face.
    EXPECT_TRUE(screen.at(die(2) + "/Animation").activeSelf());
    EXPECT_FALSE(screen.at(die(2) + "/Background").activeSelf());
    EXPECT_TRUE(screen.at(die(1) + "/Background").activeSelf());
    const double rest = secondsUntil(screen, done);
    // Adds the seven frames already run to the rest. The last die starts at 0.2667 s, drops for
    // 0.2 s and is followed by the half-second pause, 0.967 s in all; the tolerance is a little
    // over two frames.
    EXPECT_NEAR(0.1 + 1 / 60.0 + rest, 0.2667 + 0.2 + 0.5, 0.04);
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        EXPECT_FLOAT_EQ(screen.at(die(n)).rect().anchoredPosition().y, 0);
        EXPECT_FLOAT_EQ(screen.image(die(n) + "/Background").fadeAlpha(), 1);
        // The tumbling clip has ended and given the face back.
        EXPECT_TRUE(screen.at(die(n) + "/Background").activeSelf());
        EXPECT_FALSE(screen.at(die(n) + "/Animation").activeSelf());
    }
}

TEST(Dice, ATapOnADieHoldsItThroughItsToggle) {
    Screen screen;
    dealt(screen, {2, 3, 5, 1, 6});
    auto& field = screen.field();
    // Drawn without animation, so the dice lie still when the tap position is taken from them.
    field.UpdateDice(false, false, nullptr);
    screen.frames(1);
    auto* toggle = screen.at(die(2)).get<engine::Toggle>();
    // The tap goes through the run's input at the die's centre on the canvas, so it tests the path
    // from the touch to diceState and not just the toggle's own state.
    screen.run().tapAt(screen.at(die(2)).canvasRect().center());
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(field.diceState[1]);
    EXPECT_FLOAT_EQ(screen.image(die(2) + "/Checkmark").fadeAlpha(), 1);
    // A second tap on the same spot releases the die, in the toggle and in the controller's list
    // alike.
    screen.run().tapAt(screen.at(die(2)).canvasRect().center());
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(field.diceState[1]);
}

TEST(Dice, AllHeldNothingMovesAndTheCallbackComesAfterHalfASecond) {
    Screen screen;
    auto game = dealt(screen, {2, 3, 5, 1, 6});
    // With no die to drop only the closing pause remains, so the callback comes after 0.5 s
    // instead of the 0.967 s of three dropping dice.
    screen.field().diceState = {true, true, true, true, true};
    bool done = false;
    screen.field().UpdateDice(false, true, [&] { done = true; });
    EXPECT_NEAR(secondsUntil(screen, done), 0.5, 0.03);
    EXPECT_FALSE(screen.at(die(3) + "/Animation").activeSelf());
}

TEST(Dice, TutorialDiceTumbleInPlaceWithoutTheDrop) {
    Screen screen;
    auto game = dealt(screen, {2, 3, 5, 1, 6});
    // Set before the draw, which is where the tutorial's different animation is chosen.
    game->isTutorial = true;
    screen.field().UpdateDice(false, true, nullptr);
    // After two frames an ordinary first die would still be in the air, as its drop takes 12, so a
    // height of 0 here shows that there was no drop.
    screen.frames(2);
    EXPECT_FLOAT_EQ(screen.at(die(1)).rect().anchoredPosition().y, 0);
    EXPECT_TRUE(screen.at(die(1) + "/Animation").activeSelf());
}

TEST(Dice, FiveOfAKindPlaysItsBannerWithStarsAndOnlyAfterAnAnimatedDraw) {
    Screen screen;
    auto game = screen.game();
    game->roll.dice = {6, 6, 6, 6, 6};
    // All dice are held to leave out the drops, so the banner follows the half-second pause
    // directly.
    screen.field().diceState = {true, true, true, true, true};
    const std::string effects = "Canvas/Effects/";
    bool done = false;
    screen.field().UpdateDice(false, true, [&] { done = true; });
    screen.seconds(0.5);
    // Two frames beyond the pause, so the check does not hang on the exact frame in which the
    // banner starts.
    screen.frames(2);
    EXPECT_TRUE(screen.at(effects + "Vantor Effect").activeSelf());
    EXPECT_FALSE(screen.at(effects + "Straight Effect").activeSelf());
    // The copies share the template's name and parent; counting only active ones leaves the hidden
    // template out.
    int stars = 0;
    engine::Node& layer = screen.at("Canvas/Effects");
    for (std::size_t i = 0; i < layer.childCount(); ++i)
        if (layer.child(i)->name() == "Particle Star" && layer.child(i)->activeSelf()) ++stars;
    EXPECT_EQ(stars, 30);
    const double left = secondsUntil(screen, done);
    // With the 32 frames already run this makes about 2.78 s from draw to callback: the callback
    // waits for the banner to end, not just for the pause.
    EXPECT_NEAR(left, 2.25, 0.05);
    EXPECT_FALSE(screen.at(effects + "Vantor Effect").activeSelf());
    // Counted one frame after the callback, by when the thirty copies have left the layer. This
    // count takes inactive nodes too, so copies that were merely hidden would show up.
    screen.frames(1);
    stars = 0;
    for (std::size_t i = 0; i < layer.childCount(); ++i)
        if (layer.child(i)->name() == "Particle Star") ++stars;
    EXPECT_EQ(stars, 1);  // only the hidden template is left

    // A redraw of the same throw plays no banner.
    done = false;
    // The dice are the same five sixes; only the animation flag differs, and the callback still
    // comes after the pause.
    screen.field().UpdateDice(false, false, [&] { done = true; });
    EXPECT_NEAR(secondsUntil(screen, done), 0.5, 0.03);
    EXPECT_FALSE(screen.at(effects + "Vantor Effect").activeSelf());
}

TEST(Dice, LargeStraightPlaysTheStraightBannerAndAnUnknownEffectDoesNothing) {
    Screen screen;
    auto game = screen.game();
    game->roll.dice = {2, 3, 4, 5, 6};
    screen.field().diceState = {true, true, true, true, true};
    bool done = false;
    screen.field().UpdateDice(false, true, [&] { done = true; });
    // 36 frames, six past the pause, so the banner is already up.
    screen.seconds(0.6);
    EXPECT_TRUE(screen.at("Canvas/Effects/Straight Effect").activeSelf());
    EXPECT_FALSE(screen.at("Canvas/Effects/Vantor Effect").activeSelf());
    EXPECT_GT(secondsUntil(screen, done), 2);

    bool called = false;
    // An unknown name never calls back, so code that continues in the callback must pass a name
    // showEffect knows. The three seconds waited exceed the length of the known banners.
    screen.field().showEffect("fireworks", [&] { called = true; });
    screen.seconds(3);
    EXPECT_FALSE(called);
}

TEST(Dice, FlightGoesDieByDieInTheOrderOfTheSectionAndEndsWhereItStarted) {
    // One upper and one lower category, because the flight order differs. Each gets a new Screen,
    // as a flight leaves the faces faded out.
    for (const char* cell : {"upper_3s", "chance"}) {
        SCOPED_TRACE(cell);
        Screen screen;
        auto game = screen.game();
        game->roll.dice = {1, 2, 3, 4, 5};
        screen.field().UpdateDice(false, false, nullptr);
        std::vector<engine::Vec2> start;
        // Taken from a draw without animation, so these are resting places; start[n - 1] belongs
        // to die n.
        for (int n = 1; n <= 5; ++n) start.push_back(screen.at(die(n)).rect().anchoredPosition());
        bool done = false;
        screen.field().SendDiceFlyingTo(cell, [&] { done = true; });
        screen.frames(2);
        // Upper categories take die 1 first, lower ones die 5 first.
        const int first = std::string(cell) == "chance" ? 5 : 1;
        // The other end of the row: 6 - 1 = 5 and 6 - 5 = 1. After two frames the first die has
        // moved and the last has not, which shows both the stagger and its direction.
        const int last = 6 - first;
        EXPECT_NE(screen.at(die(first)).rect().anchoredPosition(), start[first - 1]);
        EXPECT_EQ(screen.at(die(last)).rect().anchoredPosition(), start[last - 1]);
        // Adds back the two frames run before the clock was read, so the 1.26 s covers the whole
        // flight.
        EXPECT_NEAR(secondsUntil(screen, done) + 2 / 60.0, 1.26, 0.04);
        for (int n = 1; n <= 5; ++n) {
            // Place and size are restored but the face stays transparent: the dice are ready for
            // the next draw, which has to bring the faces back.
            EXPECT_EQ(screen.at(die(n)).rect().anchoredPosition(), start[n - 1]);
            EXPECT_FLOAT_EQ(screen.at(die(n)).rect().scale().x, 1);
            EXPECT_NEAR(screen.image(die(n) + "/Background").fadeAlpha(), 0, 1e-4);
        }
    }
}

// One row of the table: the state of the turn, then what must be seen. buyAndVideo and powerUps
// each stand for a pair of buttons that appear together.
struct ButtonCase {
    const char* what;
    int tries;
    bool ourMove;
    int bonusRolls;
    bool roll, buyAndVideo, powerUps;
    bool interactable;
    const char* counter;
};

TEST(RollButtons, WhatTheTurnShowsForEachSituation) {
    Screen screen;
    auto game = screen.game();
    auto& field = screen.field();
    core::Config::Instance()->globals["fifthRollPerGame"] = engine::Json(1);
    core::Config::Instance()->globals["resetTurnPerGame"] = engine::Json(1);
    // For the first three rolls the counter shows 3 - tries, so 2 tries give "1". At 3 tries it
    // shows the bonus rolls owned, and at 4 tries it is "0" even with five of them left.
    const ButtonCase cases[] = {
        {"first roll", 0, true, 0, true, false, false, true, "3"},
        {"third roll", 2, true, 0, true, false, false, true, "1"},
        {"fourth roll with bonus rolls", 3, true, 5, true, false, false, true, "5"},
        {"fourth roll without, videos available", 3, true, 0, false, true, false, true, "0"},
        {"every roll used", 4, true, 5, false, false, true, false, "0"},
        {"rival's move", 1, false, 5, false, false, true, false, "2"},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one Screen, so each sets tries, the move and the bonus rolls; a value
        // left out would come from the case before.
        game->roll.tries = c.tries;
        game->nextTurn = c.ourMove ? game->userId : game->rivalId;
        screen.profile().powerUps["bonus_roll"] = c.bonusRolls;
        field.UpdateRollButton(false);
        EXPECT_EQ(screen.at(kDice + "Roll Button").activeSelf(), c.roll);
        EXPECT_EQ(screen.at(kDice + "Buy BR Button").activeSelf(), c.buyAndVideo);
        EXPECT_EQ(screen.at(kDice + "Video For BR Button").activeSelf(), c.buyAndVideo);
        EXPECT_EQ(screen.at(kDice + "Fifth Roll Button").activeSelf(), c.powerUps);
        EXPECT_EQ(screen.at(kDice + "Reset Turn Button").activeSelf(), c.powerUps);
        auto* button = screen.at(kDice + "Roll Button").get<match::RollButton>();
        EXPECT_EQ(button->interactable(), c.interactable);
        // Checked for hidden buttons as well, since the lookup finds inactive nodes and the button
        // is updated either way.
        EXPECT_EQ(screen.text(kDice + "Roll Button/Count/Text").text(), c.counter);
        // Depends on the fourth roll and the player's move, not on owning a bonus roll: the case
        // with none left still counts as one.
        EXPECT_EQ(button->bonusRoll(), c.tries == 3 && c.ourMove);
        EXPECT_EQ(screen.at(kDice + "Roll Button/Bonus Title").activeSelf(), button->bonusRoll());
        EXPECT_EQ(screen.at(kDice + "Roll Button/Roll Title").activeSelf(), !button->bonusRoll());
    }
}

TEST(RollButtons, BonusCounterHighlightSpinnerAndTheFifthRollFrame) {
    Screen screen;
    auto game = screen.game();
    auto& field = screen.field();
    engine::Image& highlight = screen.image(kDice + "Roll Button/Bonus Highlight");
    engine::Text& counter = screen.text(kDice + "Roll Button/Count/Text");
    game->roll.tries = 3;
    // Above what the counter can show: 1500 becomes "999+" in the smaller size 28. The next update
    // with 1 must set the size back to 42.
    screen.profile().powerUps["bonus_roll"] = 1500;
    field.UpdateRollButton(false);
    EXPECT_EQ(counter.text(), "999+");
    EXPECT_FLOAT_EQ(counter.fontSize(), 28);
    EXPECT_TRUE(highlight.enabled());
    screen.profile().powerUps["bonus_roll"] = 1;
    field.UpdateRollButton(false);
    EXPECT_EQ(counter.text(), "1");
    EXPECT_FLOAT_EQ(counter.fontSize(), 42);
    EXPECT_TRUE(highlight.enabled());

    // The roll is in flight: the spinner turns in the counter's place.
    screen.profile().powerUps["bonus_roll"] = 0;
    game->roll.tries = 4;
    // The argument says that a roll is in flight. It keeps the button shown but locked at 4 tries,
    // where an ordinary update hides it.
    field.UpdateRollButton(true);
    engine::Node& spinner = screen.at(kDice + "Roll Button/Roll Progress Indicator");
    EXPECT_TRUE(screen.at(kDice + "Roll Button").activeSelf());
    EXPECT_TRUE(spinner.activeSelf());
    EXPECT_FALSE(screen.at(kDice + "Roll Button/Count").activeSelf());
    EXPECT_FALSE(screen.at(kDice + "Roll Button").get<match::RollButton>()->interactable());
    screen.seconds(0.25);
    EXPECT_NE(spinner.rect().rotation(), 0);

    // After the roll: no bonus roll left, the power-ups; the fifth roll used up switches its
    // frame off.
    core::Config::Instance()->globals["fifthRollPerGame"] = engine::Json(1);
    // One use against a limit of one: the button stays in view but is locked, and its frame goes
    // off.
    game->userFifthRollCount = 1;
    field.UpdateRollButton(false);
    EXPECT_FALSE(spinner.activeSelf());
    EXPECT_TRUE(screen.at(kDice + "Fifth Roll Button").activeSelf());
    EXPECT_FALSE(screen.at(kDice + "Fifth Roll Button").get<engine::Button>()->interactable());
    EXPECT_FALSE(screen.image(kDice + "Fifth Roll Button/Frame").enabled());
    // Read after the spinner was hidden; the same angle a quarter second later shows that the
    // turning has stopped and does not go on unseen.
    const float turned = spinner.rect().rotation();
    screen.seconds(0.25);
    EXPECT_FLOAT_EQ(spinner.rect().rotation(), turned);
}

TEST(RollButtons, PlayButtonOnlyWhileACategoryIsChosen) {
    Screen screen;
    auto game = screen.game();
    game->roll.dice = {1, 2, 3, 4, 5};
    auto& field = screen.field();
    auto* play = screen.at(kDice + "Play Button").get<engine::Button>();
    field.UpdatePlayButton();
    EXPECT_FALSE(play->interactable());
    // The choice is held as the score node inside the row, not as the row or its id.
    field.selectedCell = &screen.at(
        "GameField/GameField Container/Fixed Container/Table Section/Grid/chance/Player Points/Score");
    field.UpdatePlayButton();
    EXPECT_TRUE(play->interactable());
}

}  // namespace

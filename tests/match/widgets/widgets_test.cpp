// The match widgets: the info strip in place of the dice (results, the rival's move,
// invitations, the tournament line) and its one-press buttons, the level and experience lines,
// the game timer, the score-cell pointer driven by real taps and drags, the tablet's table
// lines, the power-up cell and the chat's date row.

#include <gtest/gtest.h>

#include <chrono>

#include "core/config.h"
#include "core/utils_clock.h"
#include "core/utils_format.h"
#include "engine/renderer.h"
#include "engine/toggle.h"
#include "match/board_screen.h"
#include "match/chat_date_item.h"
#include "match/info_section_script.h"
#include "match/powerup_cell.h"
#include "match/table_grid.h"

namespace {

using board_test::Screen;

// The trailing slash lets part names be appended directly; the strip itself is also looked up by
// this same string.
const std::string kStrip = "GameField/GameField Container/Fixed Container/Info Section/";
const std::string kPlayers = "GameField/GameField Container/Fixed Container/Players Section/";

// Reads the component's own enabled flag. Whether a whole node is visible is asked through
// screen.shown instead.
bool on(engine::Graphic& g) {
    return g.enabled();
}

// All cases run on one Screen, so every redraw must also undo what the previous one left: the
// skull of the lost game goes away again, and so does the rematch button in the chips case that
// follows it.
TEST(InfoStrip, FinishedGamesShowTheirResultStarsOrSkullsAndTheRematchButton) {
    Screen screen;
    auto game = screen.game();
    game->state = core::Game::STATE_OVER;
    game->rematchAvailable = true;
    // The winner's id picks the look. A draw shares the stars and the colour of a win, and both
    // offer to play again, while a loss offers a rematch. The chips row has no button although
    // rematchAvailable stays true, so the game type overrules that flag.
    const struct {
        int winner;  // 10: the player, 20: the rival, 0: a draw
        int type;
        const char* title;
        bool stars;
        const char* rematch;  // nullptr: no rematch button
    } cases[] = {
        {10, core::Game::GAME_TYPE_STANDARD, "infoSection_youWon", true, "infoSection_playAgain"},
        {0, core::Game::GAME_TYPE_STANDARD, "infoSection_draw", true, "infoSection_playAgain"},
        {20, core::Game::GAME_TYPE_STANDARD, "infoSection_youLost", false, "infoSection_rematch"},
        {10, core::Game::GAME_TYPE_CHIPS, "infoSection_youWon", true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        game->winnerId = c.winner;
        game->type = c.type;
        screen.field().UpdateInfoSection(false);
        EXPECT_TRUE(screen.shown(kStrip));
        EXPECT_FALSE(screen.shown("GameField/GameField Container/Fixed Container/Dice Section"));
        engine::Text& title = screen.text(kStrip + "Title");
        EXPECT_TRUE(on(title));
        EXPECT_EQ(title.text(), core::Loc::str(c.title, true));
        EXPECT_EQ(title.color(),
                  c.stars ? core::rgba(31, 210, 255, 255) : core::rgba(255, 76, 76, 255));
        EXPECT_EQ(on(screen.image(kStrip + "Title/Left Star")), c.stars);
        EXPECT_EQ(on(screen.image(kStrip + "Title/Right Skull")), !c.stars);
        EXPECT_EQ(screen.shown(kStrip + "Rematch Button"), c.rematch != nullptr);
        if (c.rematch != nullptr) {
            EXPECT_EQ(screen.text(kStrip + "Rematch Button/Text").text(),
                      core::Loc::str(c.rematch, true));
            // The title stands at -61 when the button is there and at -138 when it is not, so the
            // strip moves it by 77 units to make room.
            EXPECT_FLOAT_EQ(title.node().rect().anchoredPosition().y, -61);
        } else {
            EXPECT_FLOAT_EQ(title.node().rect().anchoredPosition().y, -138);
        }
        EXPECT_FALSE(screen.shown(kStrip + "Accept"));
    }
    // A finished tournament game says so and offers the tournaments, never a result line.
    game->type = core::Game::GAME_TYPE_TORUNAMENT;
    // The game is still over, won by the player and open to a rematch from the last case. Only the
    // type has changed, so the type alone must suppress the result title and the button.
    screen.field().UpdateInfoSection(false);
    EXPECT_FALSE(on(screen.text(kStrip + "Title")));
    EXPECT_TRUE(on(screen.text(kStrip + "Tournament/Text")));
    EXPECT_EQ(screen.text(kStrip + "Tournament/Text").text(),
              core::Loc::str("tournament_info_gameFinished", true));
    EXPECT_TRUE(screen.shown(kStrip + "Tournament/Button"));
    EXPECT_FALSE(screen.shown(kStrip + "Rematch Button"));
}

// State and isOurInvitation together choose the line. The same STATE_INVITATION asks for an answer
// when the invitation is the rival's, and only reports waiting when it is the player's own.
TEST(InfoStrip, InvitationsAndTheRivalsMoveAndTheSwapWithTheDice) {
    Screen screen;
    auto game = screen.game();
    auto& field = screen.field();
    const struct {
        int state;
        bool ours;
        const char* line;
        bool answer;
    } cases[] = {
        {core::Game::STATE_INVITATION, false, "infoSection_youWereInvitedBy", true},
        {core::Game::STATE_INVITATION, true, "infoSection_waitingForResponse", false},
        {core::Game::STATE_MATCHING, true, "infoSection_invitationDeclined", false},
        {core::Game::STATE_INVITATION_EXPIRED, false, "infoSection_invitationDeclined", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        game->state = c.state;
        game->isOurInvitation = c.ours;
        field.UpdateInfoSection(false);
        EXPECT_EQ(screen.text(kStrip + "Invitation Text").text(), core::Loc::str(c.line, true));
        EXPECT_EQ(screen.shown(kStrip + "Accept"), c.answer);
        EXPECT_EQ(screen.shown(kStrip + "Decline"), c.answer);
        // The name appears only next to an invitation that can be answered. The first case fills
        // it in, so the later ones prove that the text is emptied again.
        EXPECT_EQ(screen.text(kStrip + "Invitation Name").text(), c.answer ? "MARTA" : "");
        EXPECT_FALSE(on(screen.text(kStrip + "Title")));
    }

    game->state = core::Game::STATE_RUNNING;
    // In a running game nextTurn decides between the two sections: the rival's id keeps the strip,
    // the player's id swaps in the dice.
    game->nextTurn = game->rivalId;
    field.UpdateInfoSection(false);
    EXPECT_EQ(screen.text(kStrip + "Title").text(), core::Loc::str("infoSection_theirMove", true));
    EXPECT_TRUE(screen.shown(kStrip));

    // The player's move: the dice section fades in where the strip was.
    game->nextTurn = game->userId;
    field.UpdateInfoSection(true);
    const std::string dice = "GameField/GameField Container/Fixed Container/Dice Section";
    EXPECT_TRUE(screen.shown(dice));
    EXPECT_FALSE(screen.shown(kStrip));
    engine::Image& play = screen.image(dice + "/Play Button/Pill");
    // After 0.4 s the fade is under way, and the wide bounds leave its exact curve open. After
    // 0.85 s in all it must have reached full opacity.
    screen.seconds(0.4);
    EXPECT_GT(play.fadeAlpha(), 0.2f);
    EXPECT_LT(play.fadeAlpha(), 0.8f);
    screen.seconds(0.45);
    EXPECT_FLOAT_EQ(play.fadeAlpha(), 1);
    // Shown already: the next redraw changes nothing.
    field.UpdateInfoSection(true);
    EXPECT_FLOAT_EQ(play.fadeAlpha(), 1);
}

TEST(InfoStrip, AnswerButtonsSwitchThemselvesOffOnTheFirstPress) {
    Screen screen;
    auto game = screen.game();
    game->state = core::Game::STATE_INVITATION;
    game->isOurInvitation = false;
    screen.field().UpdateInfoSection(false);
    auto* strip = screen.at(kStrip).get<match::InfoSectionScript>();
    int accepted = 0;
    // The handler only counts and leaves the game as it was, so no redraw caused by an answer can
    // be what switches the buttons off; the strip does that itself.
    strip->OnAcceptInvitation = [&] { ++accepted; };
    screen.frames(1);
    auto* accept = screen.at(kStrip + "Accept").get<engine::Button>();
    auto* decline = screen.at(kStrip + "Decline").get<engine::Button>();
    EXPECT_EQ(screen.text(kStrip + "Accept/Text").text(),
              core::Loc::str("infoSection_acceptButton", true));
    // Both taps hit the same spot. The second finds the button no longer interactable, so the
    // count stays at 1. Decline goes off along with Accept, which keeps one invitation from being
    // both accepted and declined.
    screen.run().tapAt(screen.at(kStrip + "Accept").canvasRect().center());
    screen.run().tapAt(screen.at(kStrip + "Accept").canvasRect().center());
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(accept->interactable());
    EXPECT_FALSE(decline->interactable());
}

TEST(GameTimer, RemainingTimeInTheLargestUnitAndTheCircle) {
    Screen screen;
    auto game = screen.game();
    auto& field = screen.field();
    using std::chrono::seconds;
    // A unit is used only when more than one of it is left: 61 s reads "1m" but exactly 60 s still
    // reads "60s". The remainder is dropped, so 5 hours and 10 seconds read "5h", and a time
    // already past reads "0s". A fill of 0 in the table does not mean an empty circle; it sends
    // the check to the branches below.
    const struct {
        std::int64_t left;
        const char* text;
        float fill;
    } cases[] = {
        {73 * 3600, "3d", 1},  // capped at the 72 hours of a standard game
        {5 * 3600 + 10, "5h", 0}, {61, "1m", 0}, {60, "60s", 0}, {-30, "0s", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        game->setEndTime(core::DateTimeNullable(core::QX::Utils::LocalNow() + seconds(c.left)));
        field.UpdateGameTimer();
        EXPECT_TRUE(screen.shown(kPlayers + "Timer"));
        EXPECT_FALSE(screen.shown(kPlayers + "Forfeit Button"));
        EXPECT_EQ(screen.text(kPlayers + "Timer/Text").text(), c.text);
        const float fill = screen.image(kPlayers + "Timer/Circle").fillAmount();
        if (c.fill == 1) {
            EXPECT_FLOAT_EQ(fill, 1);
        } else if (c.left <= 0) {
            EXPECT_FLOAT_EQ(fill, 0);
        } else {
            // 259200 is 72 hours in seconds, the full circle of a standard game. Five hours and 10
            // seconds give 18010 / 259200, about 0.069.
            EXPECT_NEAR(fill, static_cast<float>(c.left) / 259200, 1e-4);
        }
        EXPECT_EQ(screen.image(kPlayers + "Timer/Circle").color(), core::Config::BrightBlueColor);
    }
    // Only the turn changes here; the end time is still the past one of the last case. The colour
    // therefore follows whose move it is, blue for the player and red for the rival, and not how
    // little time is left.
    game->nextTurn = game->rivalId;
    field.UpdateGameTimer();
    EXPECT_EQ(screen.image(kPlayers + "Timer/Circle").color(), core::Config::RedColor);

    // Once the game is over the button takes the timer's place, except in a single game, which
    // shows neither.
    game->state = core::Game::STATE_OVER;
    field.UpdateGameTimer();
    EXPECT_FALSE(screen.shown(kPlayers + "Timer"));
    EXPECT_TRUE(screen.shown(kPlayers + "Forfeit Button"));
    game->type = core::Game::GAME_TYPE_SINGLE;
    field.UpdateGameTimer();
    EXPECT_FALSE(screen.shown(kPlayers + "Timer"));
    EXPECT_FALSE(screen.shown(kPlayers + "Forfeit Button"));
}

TEST(GameTimer, ChipsGamesTakeTheirLengthFromTheConfiguration) {
    Screen screen;
    auto game = screen.game(core::Game::GAME_TYPE_CHIPS);
    // The length is in seconds, so 30 minutes left of 3600 s fill half the circle. Measured
    // against the 72 hours of a standard game the same time would fill less than one hundredth.
    core::Config::Instance()->globals["chipsGameTime"] = engine::Json(3600);
    game->setEndTime(
        core::DateTimeNullable(core::QX::Utils::LocalNow() + std::chrono::minutes(30)));
    screen.field().UpdateGameTimer();
    EXPECT_EQ(screen.text(kPlayers + "Timer/Text").text(), "30m");
    EXPECT_NEAR(screen.image(kPlayers + "Timer/Circle").fillAmount(), 0.5f, 1e-3);
}

TEST(LevelLines, ExperienceTopLevelAndTheRivalLineOfEachGameType) {
    Screen screen;
    auto game = screen.game();
    auto* config = core::Config::Instance();
    // The index in this list is the level, and exp is the total needed to reach it. At level 1
    // with 140 points the line shows 140 - 100 = 40 gained out of the 300 - 100 = 200 between
    // levels 1 and 2.
    config->levels = {engine::Json::parse(R"({"exp":0})").value(),
                      engine::Json::parse(R"({"exp":100})").value(),
                      engine::Json::parse(R"({"exp":300})").value()};
    auto& profile = screen.profile();
    profile.level = 1;
    profile.exp = 140;
    game->rivalLevel = 5;
    screen.field().UpdateLvlAndExp();
    EXPECT_EQ(screen.text(kPlayers + "Player Info/Player Level").text(), "1 LEVEL");
    EXPECT_EQ(screen.text(kPlayers + "Player Info/Player Exp").text(), "40 / 200 XP");
    EXPECT_EQ(screen.text(kPlayers + "Rival Info/Rival Level").text(), "5 LEVEL");
    // The top level reads a full bar: the same number twice.
    profile.level = 2;
    profile.exp = 900;
    screen.field().UpdateLvlAndExp();
    EXPECT_EQ(screen.text(kPlayers + "Player Info/Player Exp").text(), "200 / 200 XP");

    game->type = core::Game::GAME_TYPE_SINGLE;
    // The goal is stored as text in the record and still has to reach the line. rivalLevel keeps
    // its 5, so it is the game type that puts the goal in its place.
    game->singleGameGoal = engine::Json::parse(R"({"goalScore":"180"})").value();
    screen.field().UpdateLvlAndExp();
    EXPECT_EQ(screen.text(kPlayers + "Rival Info/Rival Level").text(), "Goal: 180");

    game->type = core::Game::GAME_TYPE_TORUNAMENT;
    game->setEndTime(core::DateTimeNullable(core::QX::Utils::LocalNow() + std::chrono::hours(2)));
    screen.field().UpdateLvlAndExp();
    // The expected text uses the same time formatter as the clock helpers, so this checks that the
    // prefix and the tournament's end time are joined, not how the time is worded.
    EXPECT_EQ(screen.text(kPlayers + "Rival Info/Rival Level").text(),
              core::Loc::str("tournament_timeLeft") +
                  core::QX::Utils::GetTimeLeftString(game->endTime()));
    // An end time two hours ago replaces the countdown with the finished text.
    game->setEndTime(core::DateTimeNullable(core::QX::Utils::LocalNow() - std::chrono::hours(2)));
    screen.field().UpdateLvlAndExp();
    EXPECT_EQ(screen.text(kPlayers + "Rival Info/Rival Level").text(),
              core::Loc::str("tournament_finished"));
}

TEST(PlayerPoints, ATapChoosesTheCategoryAndADragOverTheBoardDoesNot) {
    Screen screen;
    auto game = screen.game();
    // Three threes and two twos make a full house, whose fixed score is the 25 expected below.
    game->roll.dice = {3, 3, 3, 2, 2};
    auto& field = screen.field();
    screen.frames(2);
    const std::string grid = "GameField/GameField Container/Fixed Container/Table Section/Grid/";
    engine::Node& points = screen.at(grid + "full_house/Player Points");

    // A drag that starts on the cell scrolls the board and chooses nothing.
    auto& backend = screen.run().backend();
    auto& renderer = screen.app().renderer();
    // Injected events carry pixels, while node rectangles are in canvas units, so the centre is
    // converted first. tapAt further down takes the canvas position as it is.
    const engine::Vec2 from = renderer.canvasToPixels().apply(points.canvasRect().center());
    const engine::Vec2 to = from + engine::Vec2{0, 120};
    backend.inject({engine::InputEvent::Type::PointerMove, from, {}, {}, {}});
    // Press, move and release each get a frame of their own, so the input code sees a pointer that
    // travels 120 pixels while held down. The release comes far from where the press began and
    // must not count as a tap.
    backend.inject({engine::InputEvent::Type::PointerDown, from, {}, {}, {}});
    screen.frames(1);
    backend.inject({engine::InputEvent::Type::PointerMove, to, {}, {}, {}});
    screen.frames(1);
    backend.inject({engine::InputEvent::Type::PointerUp, to, {}, {}, {}});
    screen.frames(1);
    EXPECT_FALSE(field.selectedCell);

    screen.seconds(1);  // the board settles back
    screen.run().tapAt(points.canvasRect().center());
    ASSERT_TRUE(field.selectedCell);
    // The field keeps hold of the Score child and not of the tapped cell node, so code that
    // compares selectedCell must compare it with that child.
    EXPECT_EQ(field.selectedCell.get(), points.find("Score"));
    // The chosen category shows its score in full colour, the others their faded previews.
    EXPECT_EQ(screen.text(grid + "full_house/Player Points/Score").text(), "25");
    EXPECT_EQ(screen.text(grid + "full_house/Player Points/Score").color(),
              core::rgba(128, 209, 255, 255));
    // Same colour as the chosen score, but with an alpha of 38 out of 255, about 15 percent.
    EXPECT_EQ(screen.text(grid + "upper_3s/Player Points/Score").color(),
              core::rgba(128, 209, 255, 38));
}

TEST(TableGrid, RowsAndLinesFollowTheTablesSize) {
    Screen screen({core::ReskinVersion::Blue, true});
    engine::Node* table = screen.world().addRoot("Table");
    table->rect().setSizeDelta({441, 289});
    // The two images start the wrong way round on purpose: the grid must turn the background's
    // image on and the table's own image off.
    table->addChild("Background")->add<engine::Image>()->setEnabled(false);
    // Four of the table's rows are enough, because a row is placed by its name and not by its
    // position among the children.
    for (const char* name : {"upper_1s", "Bonus", "3_of_kind", "Lower Total"}) {
        engine::Node* row = table->addChild(name);
        row->rect().setAnchors({0, 1}, {0, 1});
    }
    table->add<engine::Image>();
    table->add<match::TableGrid>();
    screen.frames(2);
    engine::Node& background = *table->find("Background");
    EXPECT_FALSE(table->get<engine::Image>()->enabled());
    EXPECT_TRUE(background.get<engine::Image>()->enabled());
    // One line between the columns, seven between the rows of each column.
    EXPECT_EQ(background.childCount(), 1u + 2 * 7);
    // 289 / 8 = 36.125 rounds to 36; 441 / 2 = 220.5 to the even 220.
    EXPECT_EQ(background.find("Vertical Line 0")->rect().anchoredPosition(),
              (engine::Vec2{220, -3}));
    // The last line of the right column: 7 rows of 36 put it at -252, and it starts one unit past
    // the vertical line at 220.
    EXPECT_EQ(background.find("Horizontal Line 16")->rect().anchoredPosition(),
              (engine::Vec2{221, -252}));
    EXPECT_EQ(background.find("Horizontal Line 16")->get<engine::Image>()->color(),
              match::TableGrid::LineColor);
    // Bonus takes the eighth row of its column, below 7 rows of 36, so it lies at -254 with the
    // offset of 2. The row checked next is the first of its column and has only that offset.
    EXPECT_FLOAT_EQ(table->find("Bonus")->rect().anchoredPosition().y, -(36 * 7 + 2));
    EXPECT_FLOAT_EQ(table->find("3_of_kind")->rect().anchoredPosition().y, -2);
    EXPECT_EQ(table->find("Lower Total")->rect().size(), (engine::Vec2{220, 36}));

    // A new size is picked up by the next frame without any call: 600 / 2 = 300 and 400 / 8 = 50.
    // The count stays at 15, so the existing lines are moved and no second set is added.
    table->rect().setSizeDelta({600, 400});
    screen.frames(1);
    EXPECT_EQ(background.childCount(), 15u);
    EXPECT_EQ(table->find("Lower Total")->rect().size(), (engine::Vec2{300, 50}));
}

TEST(SmallParts, PowerupCellAndChatDateRow) {
    Screen screen;
    engine::Node* toggle = screen.world().addRoot("Power Up");
    toggle->add<engine::Toggle>();
    engine::Node* mark = toggle->addChild("Checkmark");
    mark->add<engine::Image>();
    for (const char* part : {"Counter Background 2d", "Counter", "Icon"}) toggle->addChild(part);
    screen.frames(1);
    // The cell is bound to its node by path, so the toggle, the checkmark image, the counter parts
    // and the icon are all put in place before it is made.
    match::PowerupCell cell("Power Up");
    // A disabled cell cannot be pressed, hides its counter and fades its checkmark out completely;
    // enabling it makes the toggle usable again.
    cell.setEnabled(false);
    EXPECT_FALSE(toggle->get<engine::Toggle>()->interactable());
    EXPECT_FALSE(toggle->find("Counter")->activeSelf());
    EXPECT_FLOAT_EQ(mark->get<engine::Image>()->fadeAlpha(), 0);
    cell.setEnabled(true);
    EXPECT_TRUE(toggle->get<engine::Toggle>()->interactable());
    EXPECT_TRUE(toggle->find("Icon")->activeSelf());

    engine::Node* row = screen.world().addRoot("Date Row");
    // The row starts only 10 high, less than one line of text, so the height checked at the end
    // must come from the item.
    row->rect().setSizeDelta({300, 10});
    engine::Node* text = row->addChild("Text");
    text->rect().stretch();
    auto* label = text->add<engine::Text>();
    label->setWrap(true);
    label->setFontSize(30);
    auto* item = row->add<match::ChatDateItem>();
    // A date in local time without a zone, so the weekday does not depend on where the test runs.
    // The 15 hours must leave no trace in the text.
    const core::DateTime date =
        std::chrono::local_days{std::chrono::year{2026} / 12 / 29} + std::chrono::hours(15);
    item->setTime(date);
    EXPECT_EQ(label->text(), "Tuesday, 29 December 2026");
    EXPECT_GT(item->height(), 30);  // two lines at this width
    EXPECT_FLOAT_EQ(row->rect().size().y, item->height());
}

}  // namespace

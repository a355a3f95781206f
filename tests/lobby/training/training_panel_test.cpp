// The training panel on a phone: what a first use and the stored values show, the layout of the
// dice, holds and rolls with their drop, the slider, reopening after a restart, the counters with
// and without chips, and the editions' looks.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/config_palette.h"
#include "training_fixture.h"

namespace {

using namespace training_test;

constexpr float kScreen = 750;
constexpr float kDie = 110;

// The left edge of die `i` (0-based) of `n` centred on the screen.
float slot(int i, int n) {
    // Six dice take 660 of the 750 units and leave 45 on either side, so slot(0, 6) is 45 and
    // slot(5, 6) is 595. A single die starts at 320.
    return (kScreen - kDie * static_cast<float>(n)) / 2 + kDie * i;
}

std::string faceName(int face) {
    return "die_" + std::to_string(face);
}

// Goes through all six dice, not just those in play: the first n must be active, in place and
// showing their face, the rest switched off. Nodes are numbered from 1 and faces from 0, so
// faces[0] belongs to Die 1. The vector needs at least n entries; those beyond n are ignored.
void expectRow(TrainingRun& run, int n, const std::vector<int>& faces) {
    for (int i = 0; i < 6; ++i) {
        engine::Node& die = run.die(i + 1);
        SCOPED_TRACE("die " + std::to_string(i + 1));
        EXPECT_EQ(die.activeSelf(), i < n);
        if (i >= n) continue;
        EXPECT_FLOAT_EQ(die.rect().anchoredPosition().x, slot(i, n));
        EXPECT_FLOAT_EQ(die.rect().anchoredPosition().y, 0);
        EXPECT_EQ(run.face(i + 1), faceName(faces[static_cast<std::size_t>(i)]));
    }
}

// The default options leave both keys absent, so the count of 6 and the faces 1 to 6 are the
// panel's own defaults. The count is also written to the preferences at once, before any input
// from the player.
TEST(TrainingPanel, FirstUseShowsSixDiceInOrderWithItsTexts) {
    TrainingRun run;
    EXPECT_EQ(run.panel().diceCount(), 6);
    expectRow(run, 6, {1, 2, 3, 4, 5, 6});
    EXPECT_FLOAT_EQ(run.node("Bet Panel/Bet Slider").get<engine::Slider>()->value(), 6);
    EXPECT_EQ(run.stored(Panel::kDiceCountKey), "6");
    EXPECT_EQ(run.text("Header/Title"), "TRAINING");
    EXPECT_EQ(run.text("Roll Button"), "ROLL");
    EXPECT_EQ(run.text("Menu Section/Back Button/Text"), "BACK");
    EXPECT_EQ(run.text("Bet Panel/Tip"), "HOW MANY DICE TO ROLL");
    EXPECT_TRUE(run.rollInteractable());
}

// What is stored decides the count and the faces; what the panel could not have written counts
// as absent, and a count out of range is clamped.
TEST(TrainingPanel, StoredValuesAreReadOrTakenAsAbsent) {
    struct Case {
        const char* count;
        const char* roll;
        int n;
        std::vector<int> faces;
    };
    // A whole number outside 1 to 6 moves to the nearer end, so "9" gives 6 while "0" and "-3"
    // give 1. Text that is not a whole number gives the default 6: "3.5" does not become 3. Stray
    // commas around six good faces do no harm, but a 7 among them brings back 1 to 6 for the whole
    // roll, not just for that die.
    const Case cases[] = {
        {"1", "3,1,6,2,2,5", 1, {3, 1, 6, 2, 2, 5}},
        {"4", ",6,6,1,2,3,4,", 4, {6, 6, 1, 2, 3, 4}},
        {"9", "7,1,1,1,1,1", 6, {1, 2, 3, 4, 5, 6}},
        {"0", "1,2,3", 1, {1, 2, 3, 4, 5, 6}},
        {"-3", "1,2,3,4,5,6,1", 1, {1, 2, 3, 4, 5, 6}},
        {"abc", "one,two", 6, {1, 2, 3, 4, 5, 6}},
        {"3.5", ",,", 6, {1, 2, 3, 4, 5, 6}},
        {"", "", 6, {1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("count '") + c.count + "', roll '" + c.roll + "'");
        TrainingOptions o;
        o.diceCount = c.count;
        o.lastRoll = c.roll;
        TrainingRun run(o);
        EXPECT_EQ(run.panel().diceCount(), c.n);
        EXPECT_FLOAT_EQ(run.node("Bet Panel/Bet Slider").get<engine::Slider>()->value(),
                        static_cast<float>(c.n));
        // The corrected count replaces the stored text, so "9" reads "6" afterwards.
        EXPECT_EQ(run.stored(Panel::kDiceCountKey), std::to_string(c.n));
        expectRow(run, c.n, c.faces);
    }
}

// With three dice in play and all of them held, a tap still makes a roll: it draws faces for the
// hidden dice 4 to 6 and stores them.
TEST(TrainingPanel, RollWithEveryDieInPlayHeldMovesNothing) {
    TrainingOptions o;
    o.diceCount = "3";
    o.lastRoll = "6,5,4,1,1,1";
    TrainingRun run(o);
    for (int i = 1; i <= 3; ++i) run.tap(run.die(i));
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(run.held(i));

    std::set<std::string> rolls;
    for (int roll = 0; roll < 4; ++roll) {
        run.tapRoll();
        // Nothing drops: the button takes the next tap at once.
        EXPECT_TRUE(run.rollInteractable());
        EXPECT_FALSE(run.panel().animating());
        expectRow(run, 3, {6, 5, 4, 1, 1, 1});
        const std::string stored = run.stored(Panel::kLastRollKey);
        // The first six characters are the three held faces with their commas; the rest belongs to
        // the hidden dice and may differ from roll to roll.
        ASSERT_EQ(stored.substr(0, 6), "6,5,4,");
        rolls.insert(stored);
        for (int i = 1; i <= 3; ++i) EXPECT_TRUE(run.die(i).find("Background")->activeSelf());
    }
    // The dice out of play, not held, got new faces each time.
    EXPECT_GT(rolls.size(), 1u);
}

// Every die starts on 2, so any other digit at the places of the held dice 2 and 4 would betray a
// change. Held dice take no turn in the drop: dice 1, 3 and 5 fall in that order.
TEST(TrainingPanel, UnheldDiceDropOneAfterAnotherAndOnlyTheyChange) {
    TrainingOptions o;
    o.diceCount = "5";
    o.lastRoll = "2,2,2,2,2,2";
    TrainingRun run(o);
    run.tap(run.die(2));
    run.tap(run.die(4));

    run.tapRoll();  // press and release: the roll starts on the release's frame
    EXPECT_FALSE(run.rollInteractable());
    EXPECT_TRUE(run.panel().animating());
    const std::string stored = run.stored(Panel::kLastRollKey);
    // Six digits and five commas make 11 characters, and die i stands at index (i - 1) * 2: die 2
    // at index 2, die 4 at index 6.
    ASSERT_EQ(stored.size(), 11u);
    EXPECT_EQ(stored[2], '2');
    EXPECT_EQ(stored[6], '2');
    for (int held : {2, 4}) {
        EXPECT_FLOAT_EQ(run.die(held).rect().anchoredPosition().y, 0);
        EXPECT_EQ(run.face(held), "die_2");
        EXPECT_TRUE(run.die(held).find("Background")->activeSelf());
    }
    // The shown faces are the stored ones at once.
    for (int i : {1, 3, 5})
        EXPECT_EQ(run.face(i), faceName(stored[static_cast<std::size_t>((i - 1) * 2)] - '0'));

    // A tap while the dice fall is ignored.
    run.tapRoll();
    // Even an ignored tap spends two frames, one for the press and one for the release. The wait
    // below takes them off its 0.2 s, or the positions would be read too late.
    EXPECT_EQ(run.stored(Panel::kLastRollKey), stored);

    // At 0.2 s after the start the first has landed, the second is on its way and the third
    // (starting at 0.2667 s) still waits above, transparent, with its face showing.
    run.seconds(0.2 - 2.0 / 60);
    EXPECT_NEAR(run.die(1).rect().anchoredPosition().y, 0, 0.01);
    // Die 2 is held, so the second die to fall is die 3. The loose bounds ask only that it is
    // somewhere between the starting height of 100 and the row at 0.
    const float second = run.die(3).rect().anchoredPosition().y;
    EXPECT_GT(second, 1);
    EXPECT_LT(second, 100);
    EXPECT_FLOAT_EQ(run.die(5).rect().anchoredPosition().y, 100);
    EXPECT_FLOAT_EQ(run.die(5).find("Background")->get<engine::Image>()->fadeAlpha(), 0);
    EXPECT_FALSE(run.die(1).find("Background")->activeSelf());
    EXPECT_TRUE(run.die(1).find("Animation")->activeSelf());
    EXPECT_FALSE(run.rollInteractable());

    // This brings the time to 0.5 s after the start, enough for die 5, which set off at 0.2667 s,
    // to land.
    run.seconds(0.3);
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(run.die(i).rect().anchoredPosition().y, 0);
        EXPECT_FLOAT_EQ(run.die(i).find("Background")->get<engine::Image>()->fadeAlpha(), 1);
    }
    EXPECT_TRUE(run.rollInteractable());
    EXPECT_FALSE(run.panel().animating());
    EXPECT_TRUE(run.held(2));
    EXPECT_TRUE(run.held(4));

    // The tumbles end and the faces come back.
    run.seconds(0.5);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(run.die(i).find("Background")->activeSelf());
        EXPECT_FALSE(run.die(i).find("Animation")->activeSelf());
    }
    // Holds stay between rolls.
    run.tapRoll();
    run.seconds(0.8);
    EXPECT_EQ(run.face(2), "die_2");
    EXPECT_EQ(run.face(4), "die_2");
}

// Two runs share one data folder, each in a scope of its own, so the first is gone before the
// second reads what it stored.
TEST(TrainingPanel, SliderReleasesHoldsAndTheCountSurvivesARestart) {
    const std::filesystem::path data = testing_support::makeTempDir("vantor-training");
    std::string faces;
    {
        TrainingOptions o;
        o.dataDir = data;
        TrainingRun run(o);
        run.tap(run.die(1));
        run.tap(run.die(6));
        run.tapRoll();
        run.seconds(1);
        ASSERT_TRUE(run.held(1));
        run.slideTo(2);
        EXPECT_EQ(run.panel().diceCount(), 2);
        // All six are checked because die 6 is out of play at a count of 2, and its hold has to go
        // as well.
        for (int i = 1; i <= 6; ++i) EXPECT_FALSE(run.held(i));
        EXPECT_EQ(run.stored(Panel::kDiceCountKey), "2");
        // Taken before the last two slides. The second run must show these same faces, dice 3 and
        // 4 included, although those were hidden at counts 2 and 1: moving the slider does not
        // roll.
        faces = run.stored(Panel::kLastRollKey);
        run.slideTo(1);
        run.slideTo(4);
        EXPECT_EQ(run.panel().diceCount(), 4);
    }
    {
        TrainingOptions o;
        o.dataDir = data;
        TrainingRun run(o);
        std::vector<int> shown;
        for (std::size_t i = 0; i < faces.size(); i += 2) shown.push_back(faces[i] - '0');
        expectRow(run, 4, shown);
    }
    std::filesystem::remove_all(data);
}

// Without chips no edition shows the chips counter, and the bonus rolls are centred.
TEST(TrainingPanel, CountersWithAndWithoutChips) {
    for (auto edition :
         {core::ReskinVersion::Blue, core::ReskinVersion::Green, core::ReskinVersion::Quillmoor}) {
        for (bool chips : {true, false}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(edition)) + (chips ? " chips" : ""));
            TrainingOptions o;
            o.edition = edition;
            o.chips = chips;
            o.bonusRolls = 12345;
            o.chipsAmount = 4321;
            TrainingRun run(o);
            // Grouped in threes by a narrow space.
            EXPECT_EQ(run.text("Menu Section/Br Amount"), "12\u2006345");
            engine::Node& icon = run.node("Menu Section/Br Icon");
            engine::Node& amount = run.node("Menu Section/Br Amount");
            const float textWidth = amount.get<engine::Text>()->preferredWidth();
            EXPECT_EQ(run.node("Menu Section/Ch Icon").activeSelf(), chips);
            EXPECT_EQ(run.node("Menu Section/Ch Amount").activeSelf(), chips);
            const float x = icon.rect().anchoredPosition().x;
            EXPECT_FLOAT_EQ(amount.rect().anchoredPosition().x, x + 70 - 5);
            if (!chips) {
                // Icon and amount are centred as one group, the text counting for at least 105.
                // With a text 90 wide the group is 175 and x is 287.5.
                EXPECT_FLOAT_EQ(x, (kScreen - (70 + std::max(105.0f, textWidth))) / 2);
                continue;
            }
            EXPECT_EQ(run.text("Menu Section/Ch Amount"), "$ 4\u2006321");
            engine::Node& chIcon = run.node("Menu Section/Ch Icon");
            engine::Node& chAmount = run.node("Menu Section/Ch Amount");
            const float chText = chAmount.get<engine::Text>()->preferredWidth();
            // Unlike the centred layout, this one adds 10 to the text before comparing it with
            // 105: a text of 90 gives 105, one of 100 gives 110.
            const float slotW = std::max(105.0f, textWidth + 10);
            // The whole group is set against the right edge with 20 units to spare. With texts 90
            // and 80 wide the slot is 105 and x is 750 - 295 - 20 = 435; the chips icon stands at
            // 605 and its amount at 650, ending at 730.
            EXPECT_FLOAT_EQ(x, kScreen - (70 + slotW + 40 + chText) - 20);
            EXPECT_FLOAT_EQ(chIcon.rect().anchoredPosition().x,
                            amount.rect().anchoredPosition().x + slotW);
            EXPECT_FLOAT_EQ(chAmount.rect().anchoredPosition().x,
                            chIcon.rect().anchoredPosition().x + 45);
            // The counters follow the profile every frame.
            core::Profile::Instance()->chips = 5;
            run.frames(1);
            EXPECT_EQ(run.text("Menu Section/Ch Amount"), "$ 5");
            // The counters stay clear of the way back.
            EXPECT_GT(icon.canvasRect().x,
                      run.node("Menu Section/Back Button").canvasRect().xMax());
        }
    }
}

TEST(TrainingPanel, EditionsShowTheirOwnLook) {
    struct Case {
        core::ReskinVersion edition;
        const char* name;
        const char* locale;
    };
    const Case cases[] = {
        {core::ReskinVersion::Blue, "blue", "en"},
        {core::ReskinVersion::Green, "green", "de"},
        {core::ReskinVersion::Quillmoor, "quillmoor", "ru"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrainingOptions o;
        o.edition = c.edition;
        o.locale = c.locale;
        TrainingRun run(o);
        const bool qm = c.edition == core::ReskinVersion::Quillmoor;
        const bool plain = c.edition == core::ReskinVersion::Blue;
        EXPECT_EQ(run.node("QM Background").activeSelf(), qm);
        EXPECT_EQ(run.node("Top Bkg").activeSelf(), !qm);
        EXPECT_EQ(run.node("Header/QM Ribbon").activeSelf(), qm);
        EXPECT_EQ(run.node("Header/Ribbon").activeSelf(), !qm);
        EXPECT_EQ(run.node("Menu Section/Back Button/QM Icon").activeSelf(), qm);
        EXPECT_EQ(run.node("Bet Panel/Bet Slider/QM Background").activeSelf(), qm);
        EXPECT_EQ(run.node("Bet Panel/Bet Slider/Background").activeSelf(), !qm);
        // Here the Image component is switched, not the node, and the split is a different one:
        // Green goes without it just as Quillmoor does, so the check needs plain and not !qm.
        EXPECT_EQ(run.node("Menu Section/Purple Thing").get<engine::Image>()->enabled(), plain);
        auto* title = run.node("Header/Title").get<engine::Text>();
        if (qm) {
            EXPECT_FLOAT_EQ(title->fontSize(), 40);
            EXPECT_FLOAT_EQ(run.node("Header/Tip").rect().anchoredPosition().y, -297);
            EXPECT_FLOAT_EQ(run.node("Bet Panel/Tip").get<engine::Text>()->fontSize(), 42);
            EXPECT_EQ(run.node("Menu Section/Br Amount").get<engine::Text>()->font(), "quillmoor");
        }
        if (c.edition == core::ReskinVersion::Green) {
            EXPECT_EQ(title->color(), core::Config::ClassicGameScreenTitleColor);
            EXPECT_EQ(run.text("Header/Title"), "TRAINING");
            EXPECT_EQ(run.text("Roll Button"), "WÜRFELN");
        }
        if (qm) {
            // Quillmoor keeps the texts' own case.
            EXPECT_EQ(run.text("Roll Button"), "Бросить");
        }
        // A roll shows in every edition.
        run.tap(run.die(3));
        run.tapRoll();
        // The first picture is taken 0.15 s after the tap, while dice are still falling. The
        // further second covers the drop and the tumbles, so the later picture shows the panel at
        // rest.
        run.seconds(0.15);
        run.shotIfAsked(std::string("training_") + c.name + "_" + c.locale + "_rolling.png");
        run.seconds(1);
        EXPECT_TRUE(run.rollInteractable());
        run.shotIfAsked(std::string("training_") + c.name + "_" + c.locale + ".png");
    }
}

}  // namespace

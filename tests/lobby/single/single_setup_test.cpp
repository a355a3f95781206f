// The single game setup on the phone panel and the tablet screen: the goal tiles' prizes as the
// bet moves, the remembered goal, the phone's carousel, the tablet's goal toggles, Play's start
// (with the goal's score) or shop, a running single game, configurations with other than five
// goals, the tablet's back key and the editions' looks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/chips/setup_fixture.h"
#include "lobby/new_game_single_panel.h"
#include "lobby/single_game_screen.h"
#include "lobby/single_player_goal.h"

namespace {

using namespace setup_test;

// Drives the single game setup through taps and drags, and checks what the player sees, what is
// stored and which events come out. A View holds the node paths of one layout, so most tests run
// one body over both phone and tablet. SingleRun builds the chosen layout from SetupOptions, which
// must be complete before it is constructed because the stored goal, chips and configuration are
// read from them. Taps then change the bet or goal, and Play ends in run.raised as a (bet, score)
// pair or a shop request. Goals are counted from 0 in the preferences but from 1 in the tile
// names, so stored goal 2 is the tile "Goal 3".
struct View {
    bool tablet;
    std::string panel;
    std::string play;
    std::string tiles;  // a tile's path without its number
    const char* name;
};
// The tile prefix ends in a space so that a number can be appended directly: on the tablet, tile 3
// is "Container/Goals Panel/Goal 3". The carousel test takes entry 0 as the phone and the tablet
// toggle test takes entry 1 as the tablet, so the order matters.
const View kViews[] = {
    {false, "Bet Panel", "Play Button", "Goals Panel/Goals/Goal ", "phone"},
    {true, "Container/Bet Panel", "Container/Play Button", "Container/Goals Panel/Goal ", "tablet"},
};

// Both templates go to the base run, and options.tablet decides which one is brought up. The
// accessors look nodes up afresh at each call and keep no pointers between steps.
class SingleRun : public SetupRun {
public:
    explicit SingleRun(SetupOptions options = {})
        : SetupRun("templates/lobby/single_panel.xml", "templates/lobby/single_game_screen.xml",
                   options) {
        // The tablet screen is opened through its own Show function, while the phone panel is a
        // component that has to be given its popup and initialised by hand.
        if (options.tablet) {
            showTabletSingle(lobby::SingleGameScreen::Show);
        } else {
            panel().popup = popup();
            panel().Init();  // as the lobby does each time it shows the panel
            frames(1);
        }
    }
    lobby::NewGameSinglePanel& panel() { return component<lobby::NewGameSinglePanel>(); }
    // A missing tile is recorded as a failure, but the test goes on with a shared empty tile,
    // since a reference has to be returned. Later values read from that tile then say nothing
    // about the layout.
    lobby::SinglePlayerGoal& tile(const View& v, int number) {
        auto* t = node(v.tiles + std::to_string(number)).get<lobby::SinglePlayerGoal>();
        EXPECT_NE(t, nullptr);
        static lobby::SinglePlayerGoal none;
        return t ? *t : none;
    }
    // Reads five tiles whatever the configuration, so it suits the default one, which has five
    // goals.
    std::vector<std::string> prizes(const View& v) {
        std::vector<std::string> out;
        for (int i = 1; i <= 5; ++i) out.push_back(text(v.tiles + std::to_string(i) + "/Prize"));
        return out;
    }
    // A tile without a Toggle reads as off, so an expected "off" says little unless another tile
    // is also expected to be on.
    bool on(const View& v, int number) {
        auto* t = node(v.tiles + std::to_string(number)).get<engine::Toggle>();
        return t != nullptr && t->isOn();
    }
};

// Gives default options for the layout; tests that need more change the returned copy before
// building the run.
SetupOptions at(const View& v) {
    SetupOptions o;
    o.tablet = v.tablet;
    return o;
}

TEST(SingleSetup, EveryTileShowsWhatItWinsOnTheBet) {
    for (const View& v : kViews) {
        SCOPED_TRACE(v.name);
        SingleRun run(at(v));
        EXPECT_EQ(run.text(v.tiles + "1/Goal"), "SCORE 150");
        EXPECT_EQ(run.text(v.tiles + "5/Goal"), "SCORE 350");
        EXPECT_EQ(run.prizes(v), (std::vector<std::string>{"+25", "+50", "+100", "+200", "+400"}));
        // The number behind the text: a bet of 100 wins 50 on the second tile, shown as "+50".
        EXPECT_FLOAT_EQ(run.tile(v, 2).Prize(), 50);
        run.tap(v.panel + "/Bet Plus Button");
        EXPECT_EQ(run.stored("lastSingleChipsBet"), "500");
        // The prizes scale with the bet: five times the bet turns +25 into +125 and +400 into
        // +2000.
        EXPECT_EQ(run.prizes(v),
                  (std::vector<std::string>{"+125", "+250", "+500", "+1000", "+2000"}));
        run.dragSlider(v.panel, 1, 4);
        EXPECT_EQ(run.prizes(v)[0], "+25");
        // The chips icon and the prize stand centred together in the tile.
        engine::Node& tile = run.node(v.tiles + "1");
        const engine::Rect icon = tile.find("ChIcon")->canvasRect();
        const engine::Rect prize = tile.find("Prize")->canvasRect();
        // The icon ends 5 units before the prize text begins, and the next check wants equal space
        // left of the icon and right of the text. Both are measured after the bet has changed
        // twice, so the pair must have been placed for the current text.
        EXPECT_NEAR(prize.x - icon.xMax(), 5, 0.01);
        EXPECT_NEAR(icon.x - tile.canvasRect().x, tile.canvasRect().xMax() - prize.xMax(), 0.01);
    }
}

// Whole gains read whole, a fraction only where there is one; from a thousand the compact form.
// The single-precision noise of a multiplier does not show.
TEST(SingleSetup, PrizesReadWholeOrCompact) {
    struct Case {
        float prize;
        const char* text;
    };
    const Case cases[] = {{25, "+25"},
                          {2.5f, "+2.5"},
                          {999, "+999"},
                          {1500, "+1500"},
                          {12345, "+12\u2006345"},
                          {1.2f * 100 - 100, "+20"},
                          {1.15f * 10 - 10, "+1.5"}};
    for (const Case& c : cases) {
        EXPECT_EQ(lobby::SinglePlayerGoal::prizeText(c.prize), c.text) << c.prize;
    }
}

// The goal last chosen comes back; anything that is no goal's position counts as the first.
TEST(SingleSetup, TheRememberedGoalIsChosenAgain) {
    struct Case {
        const char* stored;  // nullptr: absent
        int goal;
    };
    // With five goals the valid positions are 0 to 4, so 4 is the last one accepted, while 7 and
    // -1 fall outside on either side.
    const Case cases[] = {{nullptr, 0}, {"3", 3}, {"4", 4}, {"7", 0}, {"-1", 0}, {"abc", 0}};
    for (const View& v : kViews) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(v.name) + " " + (c.stored ? c.stored : "none"));
            SetupOptions o = at(v);
            // Text that is no number has to be stored as a string, as std::stoi would throw on it
            // before the run even began.
            if (c.stored && std::string(c.stored) == "abc") {
                o.stored = {{"lastChipsGoal", c.stored}};
            } else if (c.stored) {
                o.storedInts = {{"lastChipsGoal", std::stoi(c.stored)}};
            }
            SingleRun run(o);
            for (int i = 1; i <= 5; ++i) {
                // The tablet marks the choice by its toggle. The phone marks it by position and
                // alpha: the chosen tile is opaque at the centre and the others are transparent.
                if (v.tablet) {
                    EXPECT_EQ(run.on(v, i), i - 1 == c.goal) << i;
                } else {
                    EXPECT_FLOAT_EQ(run.tile(v, i).alpha(), i - 1 == c.goal ? 1 : 0) << i;
                    // Tiles stand 255 apart around the chosen one. With goal 3 chosen, tile 1 is
                    // at 255 * (0 - 3) = -765, tile 4 at 0 and tile 5 at 255.
                    EXPECT_FLOAT_EQ(
                        run.node(v.tiles + std::to_string(i)).rect().anchoredPosition().x,
                        255.0f * static_cast<float>(i - 1 - c.goal));
                }
            }
            run.tap(v.play);
            ASSERT_EQ(run.raised.singleGames.size(), 1u);
            // The default scores rise by 50 from 150, so goal 3 sends 150 + 50 * 3 = 300 with the
            // bet of 100.
            EXPECT_EQ(run.raised.singleGames[0], (std::pair<int, int>{100, 150 + 50 * c.goal}));
        }
    }
}

TEST(SingleSetup, TheCarouselSlidesOneGoalAtATime) {
    View v = kViews[0];
    SingleRun run(at(v));
    EXPECT_FALSE(run.interactable("Goals Panel/Left Arrow"));
    EXPECT_TRUE(run.interactable("Goals Panel/Right Arrow"));

    run.tap("Goals Panel/Right Arrow");
    EXPECT_TRUE(run.panel().goalsTweening());
    // The goal and its preference change at the tap, not when the slide ends, so a slide cut short
    // would still leave the new choice stored.
    EXPECT_EQ(run.panel().goal(), 1);
    EXPECT_EQ(run.app().preferences().getInt("lastChipsGoal", -1), 1);
    run.tap("Goals Panel/Right Arrow");  // while it slides: ignored
    EXPECT_EQ(run.panel().goal(), 1);
    // 0.3 seconds outlasts a slide; without this wait the next arrow tap would be ignored.
    run.seconds(0.3);
    EXPECT_FALSE(run.panel().goalsTweening());
    EXPECT_FLOAT_EQ(run.node(v.tiles + "2").rect().anchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(run.node(v.tiles + "1").rect().anchoredPosition().x, -255);
    EXPECT_FLOAT_EQ(run.tile(v, 2).alpha(), 1);
    EXPECT_FLOAT_EQ(run.tile(v, 1).alpha(), 0);
    EXPECT_TRUE(run.interactable("Goals Panel/Left Arrow"));

    // From goal 1 three taps reach goal 4; the other two check that the carousel stops there and
    // does not wrap round to the first goal.
    for (int i = 0; i < 5; ++i) {
        run.tap("Goals Panel/Right Arrow");
        run.seconds(0.3);
    }
    EXPECT_EQ(run.panel().goal(), 4);  // the last goal: the right arrow does nothing more
    EXPECT_FALSE(run.interactable("Goals Panel/Right Arrow"));
    EXPECT_FLOAT_EQ(run.node(v.tiles + "5").rect().anchoredPosition().x, 0);
    run.tap("Goals Panel/Left Arrow");
    run.seconds(0.3);
    EXPECT_EQ(run.panel().goal(), 3);

    // The next show starts from the goal chosen last; Play sends its score.
    run.panel().Init();
    run.frames(1);
    EXPECT_EQ(run.panel().goal(), 3);
    EXPECT_FLOAT_EQ(run.node(v.tiles + "4").rect().anchoredPosition().x, 0);
    run.tap(v.play);
    EXPECT_EQ(run.raised.singleGames, (std::vector<std::pair<int, int>>{{100, 300}}));
}

// A bet above the player's level switches Play off and, on the phone, freezes the goals.
TEST(SingleSetup, ABetAboveTheLevelFreezesTheChoice) {
    // The stored bet is kept even though it is too high for the player, so the setup opens
    // blocked. One step down is enough to bring Play back.
    for (const View& v : kViews) {
        SCOPED_TRACE(v.name);
        SetupOptions o = at(v);
        o.stored = {{"lastSingleChipsBet", "1000"}};
        SingleRun run(o);
        EXPECT_FALSE(run.interactable(v.play));
        // Tapped although it is disabled, to check that a tap raises nothing as well as that the
        // button looks switched off.
        run.tap(v.play);
        EXPECT_TRUE(run.raised.singleGames.empty());
        if (!v.tablet) {
            run.tap("Goals Panel/Right Arrow");
            EXPECT_EQ(run.panel().goal(), 0);
        }
        run.tap(v.panel + "/Bet Minus Button");
        EXPECT_TRUE(run.interactable(v.play));
    }
}

TEST(SingleSetup, TheTabletSendsTheScoreOfTheGoalToggledOn) {
    View v = kViews[1];
    SingleRun run(at(v));
    run.tap(v.tiles + "2");
    EXPECT_TRUE(run.on(v, 2));
    EXPECT_FALSE(run.on(v, 1));
    EXPECT_EQ(run.app().preferences().getInt("lastChipsGoal", -1), 1);
    // On the tablet screen goal() gives the score, here 200, whereas on the phone panel it gives
    // the position, which would be 1.
    EXPECT_EQ(run.component<lobby::SingleGameScreen>().goal(), 200);
    run.tap(v.play);
    EXPECT_EQ(run.raised.singleGames, (std::vector<std::pair<int, int>>{{100, 200}}));
}

TEST(SingleSetup, TooFewChipsOpensTheShopUnlessAGameRuns) {
    for (const View& v : kViews) {
        for (bool running : {false, true}) {
            SCOPED_TRACE(std::string(v.name) + (running ? " running" : ""));
            SetupOptions o = at(v);
            // 50 is less than the bet of 100, so a new game cannot be paid for.
            o.chips = 50;
            o.singleGameActive = running;
            SingleRun run(o);
            run.tap(v.play);
            // A running game raises the same event as a new one, with the current bet and score:
            // 100 and 150.
            if (running) {
                // Play resumes the running game whatever the chips.
                EXPECT_EQ(run.raised.singleGames, (std::vector<std::pair<int, int>>{{100, 150}}));
                EXPECT_TRUE(run.raised.shops.empty());
            } else {
                EXPECT_TRUE(run.raised.singleGames.empty());
                EXPECT_EQ(run.raised.shops, std::vector<std::string>{"chips"});
            }
        }
    }
}

TEST(SingleSetup, ARunningGameLocksTheChoices) {
    for (const View& v : kViews) {
        // The run without a game is the control: the same nodes must give the opposite answers, so
        // a wrong path or a control that is always off cannot pass as locked.
        for (bool running : {false, true}) {
            SCOPED_TRACE(std::string(v.name) + (running ? " running" : ""));
            SetupOptions o = at(v);
            o.singleGameActive = running;
            // A middle goal keeps both arrows usable when no game runs; at position 0 the left
            // arrow would be off anyway, and at 4 the right one.
            o.storedInts = {{"lastChipsGoal", 2}};
            SingleRun run(o);
            EXPECT_EQ(run.text(v.play + "/Text"), running ? "CONTINUE GAME" : "PLAY");
            EXPECT_EQ(run.interactable(v.panel + "/Bet Minus Button"), !running);
            EXPECT_EQ(run.interactable(v.panel + "/Bet Plus Button"), !running);
            EXPECT_EQ(run.interactable(v.panel + "/Bet Slider"), !running);
            EXPECT_TRUE(run.interactable(v.play));
            for (int i = 1; i <= 5; ++i) {
                engine::Node& tile = run.node(v.tiles + std::to_string(i));
                // The two looks swap, so exactly one of them is active on each tile.
                EXPECT_EQ(tile.find("Disabled")->activeSelf(), running);
                EXPECT_EQ(tile.find("Background")->activeSelf(), !running);
                if (v.tablet) {
                    EXPECT_EQ(tile.get<engine::Toggle>()->interactable(), !running);
                }
            }
            if (!v.tablet) {
                EXPECT_EQ(run.interactable("Goals Panel/Left Arrow"), !running);
                EXPECT_EQ(run.interactable("Goals Panel/Right Arrow"), !running);
            }
            // Taps on the locked choices change nothing.
            run.tap(v.panel + "/Bet Plus Button");
            // On the tablet tile 4 is not the chosen one, so a toggle that still worked would
            // store 3 in place of 2.
            run.tap(v.tiles + (v.tablet ? "4" : "3"));
            if (!v.tablet) run.tap("Goals Panel/Right Arrow");
            // Leaves time for a slide to finish, should a tap have started one.
            run.seconds(0.3);
            if (running) {
                EXPECT_EQ(run.stored("lastSingleChipsBet"), "100");
                EXPECT_EQ(run.app().preferences().getInt("lastChipsGoal", -1), 2);
            }
        }
    }
}

// Fewer than five goals hide the tiles left over; more than five show the first five. Without
// goals there is nothing to play for.
TEST(SingleSetup, ConfigurationsWithOtherThanFiveGoals) {
    // Both longer lists have one bet of 100 at level 1, so Play is held back neither by level nor
    // by a choice of bets, and only the number of goals differs.
    const char* three = R"({"single_game_chips": {"bets": [{"bet": 100, "level": 1}],
        "goals": [{"goalScore": 150, "reward": {"chipsK": 2}},
                  {"goalScore": 200, "reward": {"chipsK": 3}},
                  {"goalScore": 250, "reward": {"chipsK": 4}}]}})";
    const char* seven = R"({"single_game_chips": {"bets": [{"bet": 100, "level": 1}],
        "goals": [{"goalScore": 110, "reward": {"chipsK": 2}},
                  {"goalScore": 120, "reward": {"chipsK": 2}},
                  {"goalScore": 130, "reward": {"chipsK": 2}},
                  {"goalScore": 140, "reward": {"chipsK": 2}},
                  {"goalScore": 150, "reward": {"chipsK": 2}},
                  {"goalScore": 160, "reward": {"chipsK": 2}},
                  {"goalScore": 170, "reward": {"chipsK": 2}}]}})";
    // The "goals" key is absent altogether, not an empty list.
    const char* none = R"({"single_game_chips": {"bets": [{"bet": 100, "level": 1}]}})";
    for (const View& v : kViews) {
        SCOPED_TRACE(v.name);
        {
            SetupOptions o = at(v);
            o.config = three;
            o.storedInts = {{"lastChipsGoal", 4}};  // no such goal any more: the first
            SingleRun run(o);
            for (int i = 1; i <= 5; ++i)
                EXPECT_EQ(run.node(v.tiles + std::to_string(i)).activeSelf(), i <= 3) << i;
            if (!v.tablet) {
                // Starting from the first goal, two taps reach the third and the other two must do
                // nothing: the carousel ends at the last configured goal, not at the fifth tile.
                for (int i = 0; i < 4; ++i) {
                    run.tap("Goals Panel/Right Arrow");
                    run.seconds(0.3);
                }
                EXPECT_EQ(run.panel().goal(), 2);
                EXPECT_FALSE(run.interactable("Goals Panel/Right Arrow"));
            } else {
                run.tap(v.tiles + "3");
            }
            run.tap(v.play);
            // Both layouts end on the third goal, whose score is 250.
            EXPECT_EQ(run.raised.singleGames, (std::vector<std::pair<int, int>>{{100, 250}}));
        }
        {
            SetupOptions o = at(v);
            o.config = seven;
            SingleRun run(o);
            for (int i = 1; i <= 5; ++i)
                EXPECT_TRUE(run.node(v.tiles + std::to_string(i)).activeSelf());
            // The fifth score of this list is 150, while the default configuration shows 350
            // there, so the text also proves that this configuration was used.
            EXPECT_EQ(run.text(v.tiles + "5/Goal"), "SCORE 150");
        }
        {
            SetupOptions o = at(v);
            o.config = none;
            SingleRun run(o);
            // Without goals Play is off, and its tap opens no shop either, unlike the case of too
            // few chips.
            EXPECT_FALSE(run.interactable(v.play));
            run.tap(v.play);
            EXPECT_TRUE(run.raised.singleGames.empty());
            EXPECT_TRUE(run.raised.shops.empty());
        }
    }
}

TEST(SingleSetup, TheTabletScreenIgnoresTheBackKey) {
    SetupOptions o;
    o.tablet = true;
    SingleRun run(o);
    ASSERT_NE(run.view(), nullptr);
    EXPECT_EQ(run.view()->name(), "Single Game Screen");
    // Only the start of the logged line is checked; the width after it is left open.
    EXPECT_TRUE(run.log().contains("!!! AlignTopCounters menuWidth = "));
    run.back();
    // Long enough for a closing move to show, had the back key started one; the screen must still
    // exist and rest at 0.
    run.seconds(1);
    ASSERT_NE(run.view(), nullptr);
    EXPECT_FLOAT_EQ(run.view()->rect().anchoredPosition().x, 0);
    run.tap("Menu Section/Close Button");
    run.seconds(1);
    EXPECT_EQ(run.view(), nullptr);
    // Once the screen has closed, the lobby is back at its resting place and the view is gone.
    EXPECT_FLOAT_EQ(run.lobby().rect().anchoredPosition().x, 0);
}

TEST(SingleSetup, EditionsShowTheirOwnLook) {
    for (const View& v : kViews) {
        for (const Look& c : kLooks) {
            for (bool running : {false, true}) {
                SCOPED_TRACE(std::string(v.name) + " " + c.name + (running ? " running" : ""));
                SetupOptions o = at(v);
                o.edition = c.edition;
                o.locale = c.locale;
                o.singleGameActive = running;
                // Makes tile 2 the chosen one, which on the phone is the tile at the centre.
                o.storedInts = {{"lastChipsGoal", 1}};
                SingleRun run(o);
                const bool qm = c.edition == ReskinVersion::Quillmoor;
                engine::Node& tile = run.node(v.tiles + "2");
                // The tile holds both icons and the edition switches between them, so each check
                // also guards against both showing at once.
                EXPECT_EQ(tile.find("QM ChIcon")->activeSelf(), qm);
                EXPECT_EQ(tile.find("ChIcon")->activeSelf(), !qm);
                if (qm) {
                    auto* goal = tile.find("Goal")->get<engine::Text>();
                    EXPECT_EQ(goal->font(), "quillmoor");
                    // The edition's goal text has its own size in each layout: 17 on the tablet
                    // and 35 on the phone.
                    EXPECT_FLOAT_EQ(goal->fontSize(), v.tablet ? 17 : 35);
                }
                // Every text fits its box in every language.
                EXPECT_EQ(lobby_test::unfitTexts(*run.view()), std::vector<std::string>{});
                run.seconds(0.2);  // the controls' looks fade to their states
                // The name carries the layout, look, locale and running state, so the pictures of
                // different combinations do not overwrite one another.
                run.shotIfAsked(std::string("single_") + v.name + "_" + c.name + "_" + c.locale +
                                (running ? "_running" : "") + ".png");
            }
        }
    }
}

}  // namespace

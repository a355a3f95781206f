// The chips game setup on the phone panel and the tablet screen: the remembered bet, the level
// that gates Play, stepping and dragging along the ladder, Play's start or shop, an empty
// ladder, the tablet's slide and back key, the counters without chips and the editions' looks.

#include <gtest/gtest.h>

#include <string>

#include "core/config_palette.h"
#include "lobby/chips_game_screen.h"
#include "lobby/new_game_chips_panel.h"
#include "setup_fixture.h"

namespace {

using namespace setup_test;

// The paths that differ between the two views.
struct View {
    bool tablet;
    std::string panel;
    // A full path from the view, not from the panel, because the hint lies inside the bet panel on
    // the phone but beside it on the tablet.
    std::string hint;
    std::string play;
    const char* name;
};
const View kViews[] = {
    {false, "Bet Panel", "Bet Panel/Requirement Text", "Play Button", "phone"},
    {true, "Container/Bet Panel", "Container/Tip", "Container/Play Button", "tablet"},
};

class ChipsRun : public SetupRun {
public:
    // The base writes the configuration, the profile and the stored bets before any view exists,
    // so the view reads them when it starts. On the phone it also instantiates the panel and runs
    // one frame; on the tablet it only keeps the template's path.
    explicit ChipsRun(SetupOptions options = {})
        : SetupRun("templates/lobby/chips_panel.xml", "templates/lobby/chips_game_screen.xml",
                   options) {
        if (options.tablet)
            showTablet(lobby::ChipsGameScreen::Show);
        else
            component<lobby::NewGameChipsPanelScript>().popup = popup();
    }
    // Counted from 1, so on the default ladder 1 is the bet of 100 and 4 the bet of 2500.
    int index() {
        return tablet() ? component<lobby::ChipsGameScreen>().betIndex()
                        : component<lobby::NewGameChipsPanelScript>().betIndex();
    }
};

SetupOptions on(const View& v) {
    SetupOptions o;
    o.tablet = v.tablet;
    return o;
}

TEST(ChipsSetup, TheRememberedBetLandsOnTheLadder) {
    struct Case {
        const char* stored;  // nullptr: nothing stored
        int index;
        const char* text;
        const char* after;
    };
    // The bet 2500 shows that the text and the stored value differ: the label drops the part below
    // a thousand and reads "$ 2K", while the preference keeps "2500". A stored 700 falls to the
    // rung of 500, and 999999 to the last rung.
    const Case cases[] = {
        {nullptr, 1, "$ 100", "100"}, {"700", 2, "$ 500", "500"},    {"50", 1, "$ 100", "100"},
        {"2500", 4, "$ 2K", "2500"},  {"999999", 4, "$ 2K", "2500"}, {"abc", 1, "$ 100", "100"},
        {"7 00", 1, "$ 100", "100"},  {"", 1, "$ 100", "100"},
    };
    for (const View& v : kViews) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(v.name) + " " + (c.stored ? c.stored : "none"));
            SetupOptions o = on(v);
            // A null leaves the key absent, which is a different start from the stored empty
            // string of the last case, though both end on the first rung.
            if (c.stored) o.stored = {{"lastChipsBet", c.stored}};
            ChipsRun run(o);
            EXPECT_EQ(run.index(), c.index);
            EXPECT_EQ(run.text(v.panel + "/Value"), c.text);
            EXPECT_FLOAT_EQ(run.slider(v.panel), static_cast<float>(c.index));
            // No control has been touched yet, so it is the view's own start that writes the
            // corrected bet back.
            EXPECT_EQ(run.stored("lastChipsBet"), c.after);
        }
    }
}

// Level 4: the rungs of level 5 show the alert and switch Play off; back on a reachable rung
// the normal tip returns and Play comes back. The buttons stop at either end.
TEST(ChipsSetup, TheLevelGatesPlayAndTheButtonsStopAtTheEnds) {
    for (const View& v : kViews) {
        SCOPED_TRACE(v.name);
        ChipsRun run(on(v));
        EXPECT_EQ(run.text(v.hint), "CHOOSE YOUR BET");
        EXPECT_EQ(run.textColour(v.hint), core::Config::ChipsGameScreenBetTipNormalColor);
        EXPECT_TRUE(run.interactable(v.play));

        run.tap(v.panel + "/Bet Minus Button");  // on the first rung: nothing moves
        EXPECT_EQ(run.index(), 1);
        // Two steps lead from rung 1 to rung 3, the bet of 1000, which needs level 5 while the
        // profile has level 4.
        run.tap(v.panel + "/Bet Plus Button");
        run.tap(v.panel + "/Bet Plus Button");
        EXPECT_EQ(run.index(), 3);
        EXPECT_EQ(run.text(v.panel + "/Value"), "$ 1K");
        EXPECT_FLOAT_EQ(run.slider(v.panel), 3);
        // The bet is remembered even though the level does not allow it to be played.
        EXPECT_EQ(run.stored("lastChipsBet"), "1000");
        EXPECT_EQ(run.text(v.hint), "REACH LEVEL 5 TO PLAY FOR THIS BET");
        EXPECT_EQ(run.textColour(v.hint), core::Config::ChipsGameScreenBetTipAlertColor);
        EXPECT_FALSE(run.interactable(v.play));
        // The 5000 chips would pay for this bet, so it is the level alone that stops the tap, and
        // the shop is not offered either.
        run.tap(v.play);
        EXPECT_TRUE(run.raised.chipsGames.empty());
        EXPECT_TRUE(run.raised.shops.empty());

        run.tap(v.panel + "/Bet Plus Button");
        run.tap(v.panel + "/Bet Plus Button");  // on the last rung: nothing moves
        EXPECT_EQ(run.index(), 4);
        EXPECT_EQ(run.stored("lastChipsBet"), "2500");

        // From rung 4 to rung 2, whose level 3 is within the player's 4.
        run.tap(v.panel + "/Bet Minus Button");
        run.tap(v.panel + "/Bet Minus Button");
        EXPECT_EQ(run.index(), 2);
        EXPECT_EQ(run.text(v.hint), "CHOOSE YOUR BET");
        EXPECT_TRUE(run.interactable(v.play));
    }
}

TEST(ChipsSetup, TheSliderMovesAlongTheLadder) {
    for (const View& v : kViews) {
        SCOPED_TRACE(v.name);
        ChipsRun run(on(v));
        // The last argument must equal the number of rungs, as the fixture derives the target from
        // it: position 2 of 4 lies at (2 - 1) / (4 - 1), a third of the track. Each drag starts
        // from wherever the previous one left the handle.
        run.dragSlider(v.panel, 2, 4);
        EXPECT_EQ(run.index(), 2);
        EXPECT_EQ(run.text(v.panel + "/Value"), "$ 500");
        EXPECT_EQ(run.stored("lastChipsBet"), "500");
        // The far end of the track is rung 4, which needs level 5, so Play goes off just as it
        // does with the buttons.
        run.dragSlider(v.panel, 4, 4);
        EXPECT_EQ(run.index(), 4);
        EXPECT_FALSE(run.interactable(v.play));
        run.dragSlider(v.panel, 1, 4);
        EXPECT_EQ(run.index(), 1);
        EXPECT_TRUE(run.interactable(v.play));
    }
}

// Play starts a game with the bet when the player can pay it, and asks for the shop otherwise.
TEST(ChipsSetup, PlayStartsWithTheBetOrOpensTheShop) {
    struct Case {
        std::int64_t chips;
        bool starts;
    };
    for (const View& v : kViews) {
        // The limit is inclusive: 500 chips pay for a bet of 500 and 499 do not.
        for (const Case c : {Case{5000, true}, Case{500, true}, Case{499, false}, Case{0, false}}) {
            SCOPED_TRACE(std::string(v.name) + " " + std::to_string(c.chips));
            SetupOptions o = on(v);
            o.chips = c.chips;
            // The bet of 500 needs level 3 and the player has 4, so Play is enabled in every case
            // and the chips alone decide the outcome.
            o.stored = {{"lastChipsBet", "500"}};
            ChipsRun run(o);
            run.tap(v.play);
            if (c.starts) {
                EXPECT_EQ(run.raised.chipsGames, std::vector<int>{500});
                EXPECT_TRUE(run.raised.shops.empty());
            } else {
                EXPECT_TRUE(run.raised.chipsGames.empty());
                EXPECT_EQ(run.raised.shops, std::vector<std::string>{"chips"});
            }
        }
    }
}

// Without a ladder there is nothing to bet: Play and the controls are off and nothing is kept.
TEST(ChipsSetup, AnEmptyLadderDisablesPlay) {
    for (const View& v : kViews) {
        // The section may be missing or hold an empty list; both must give the same disabled view.
        for (const char* config : {"{}", R"({"game_for_chips": {"bets": []}})"}) {
            SCOPED_TRACE(std::string(v.name) + " " + config);
            SetupOptions o = on(v);
            o.config = config;
            ChipsRun run(o);
            EXPECT_FALSE(run.interactable(v.play));
            EXPECT_FALSE(run.interactable(v.panel + "/Bet Plus Button"));
            EXPECT_FALSE(run.interactable(v.panel + "/Bet Slider"));
            EXPECT_EQ(run.text(v.panel + "/Value"), "");
            // Taps go through the real input, so these check that the disabled controls really
            // raise nothing, beyond what their flags say.
            run.tap(v.play);
            run.tap(v.panel + "/Bet Plus Button");
            EXPECT_TRUE(run.raised.chipsGames.empty());
            EXPECT_TRUE(run.raised.shops.empty());
            // The key must be absent, not stored as 0, so that a later run with a ladder starts as
            // if nothing had been remembered.
            EXPECT_FALSE(run.app().preferences().has("lastChipsBet"));
        }
    }
}

TEST(ChipsSetup, TheTabletScreenSlidesInAndTheBackKeyClosesItOnce) {
    SetupOptions o;
    o.tablet = true;
    ChipsRun run(o);
    engine::Node* screen = run.view();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->name(), "Chips Game Screen");
    EXPECT_EQ(screen->parent(), run.popupsLayer());
    // The fixture has already run the second of the slide: the screen rests at 0 and the lobby has
    // moved one canvas width to the left.
    EXPECT_FLOAT_EQ(screen->rect().anchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(run.lobby().rect().anchoredPosition().x, -kTabletCanvas.x);
    EXPECT_TRUE(run.log().contains("Platform.Instance.screenWidth = "));

    // The first press starts the close; the later press and tap arrive while the screen is still
    // leaving.
    run.back();
    run.back();  // during the slide-out: nothing more
    run.seconds(0.3);
    // Partway through, the screen is still alive and right of its resting place, so it leaves the
    // way opposite to the lobby.
    EXPECT_NE(run.view(), nullptr);
    EXPECT_GT(screen->rect().anchoredPosition().x, 0);
    run.tap("Menu Section/Close Button");  // nor does the button
    run.seconds(1);
    // The view is held by a handle that reads null once the node is destroyed, whereas the raw
    // pointer above must not be used from here on.
    EXPECT_EQ(run.view(), nullptr);
    EXPECT_FLOAT_EQ(run.lobby().rect().anchoredPosition().x, 0);
    EXPECT_TRUE(run.raised.chipsGames.empty());
}

TEST(ChipsSetup, TheCountersFollowTheProfileAndGoWithoutChips) {
    for (const View& v : kViews) {
        for (bool chips : {true, false}) {
            SCOPED_TRACE(std::string(v.name) + (chips ? " chips" : ""));
            SetupOptions o = on(v);
            o.chipsEnabled = chips;
            o.chips = 4321;
            ChipsRun run(o);
            // The 12 is the count of bonus rolls that the fixture puts in the profile, and it
            // shows whether or not chips are enabled.
            EXPECT_EQ(run.text("Menu Section/Br Amount"), "12");
            // The chip nodes exist in both cases and are merely inactive without chips, so looking
            // them up does not fail.
            EXPECT_EQ(run.node("Menu Section/Ch Icon").activeSelf(), chips);
            EXPECT_EQ(run.node("Menu Section/Ch Amount").activeSelf(), chips);
            if (chips) {
                // Thousands are parted by U+2006, a narrow space, so an ordinary space would not
                // match.
                EXPECT_EQ(run.text("Menu Section/Ch Amount"), "$ 4\u2006321");
            }
            // Clear of the way back, and on the tablet about the middle of the menu.
            const engine::Rect br = run.node("Menu Section/Br Icon").canvasRect();
            const std::string back =
                v.tablet ? "Menu Section/Close Button" : "Menu Section/Back Button";
            EXPECT_GT(br.x, run.node(back).canvasRect().xMax());
            if (v.tablet) {
                EXPECT_LT(br.x, kTabletCanvas.x / 2);
            }
        }
    }
}

TEST(ChipsSetup, EditionsShowTheirOwnLook) {
    for (const View& v : kViews) {
        for (const Look& c : kLooks) {
            SCOPED_TRACE(std::string(v.name) + " " + c.name);
            SetupOptions o = on(v);
            o.edition = c.edition;
            o.locale = c.locale;
            // This is rung 3, out of reach at level 4, so the hint shows the alert, and that text
            // is what the fit check below measures in each language.
            o.stored = {{"lastChipsBet", "1000"}};
            ChipsRun run(o);
            // Blue and green share the ordinary nodes; only Quillmoor swaps in its own, so each
            // pair below must have exactly one active.
            const bool qm = c.edition == ReskinVersion::Quillmoor;
            const std::string header = v.tablet ? "Container/Chips Game Type" : "Header";
            EXPECT_EQ(run.node(header + "/QM Ribbon").activeSelf(), qm);
            EXPECT_EQ(run.node(header + "/Ribbon").activeSelf(), !qm);
            EXPECT_EQ(run.node(v.panel + "/Bet Plus Button/QM Icon").activeSelf(), qm);
            EXPECT_EQ(run.node(v.panel + "/Bet Plus Button/Vertical").activeSelf(), !qm);
            EXPECT_EQ(run.node(v.panel + "/Bet Slider/QM Background").activeSelf(), qm);
            // Here the image component is switched and not the node, so the check reads enabled()
            // where the others read activeSelf().
            EXPECT_EQ(run.node("Menu Section/Purple Thing").get<engine::Image>()->enabled(),
                      c.edition == ReskinVersion::Blue);
            if (v.tablet) {
                EXPECT_EQ(run.node("Container/Book Image").activeSelf(), qm);
            }
            if (c.edition == ReskinVersion::Green) {
                EXPECT_EQ(run.textColour(header + "/Title"),
                          core::Config::ClassicGameScreenTitleColor);
            }
            if (qm && v.tablet) {
                auto* hint = run.node(v.hint).get<engine::Text>();
                EXPECT_EQ(hint->font(), "quillmoor");
                EXPECT_FLOAT_EQ(hint->fontSize(), 21);
            }
            // Every text fits its box in every language.
            EXPECT_EQ(lobby_test::unfitTexts(*run.view()), std::vector<std::string>{});
            // Gives names such as "chips_phone_blue_en.png", distinct for each view and look.
            run.shotIfAsked(std::string("chips_") + v.name + "_" + c.name + "_" + c.locale +
                            ".png");
        }
    }
}

}  // namespace

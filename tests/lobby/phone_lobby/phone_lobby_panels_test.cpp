// The phone lobby's panels and layout: the mode buttons slide their panels in and the panels'
// back buttons slide them out, the tournaments panel goes back by the back key at most once a
// second, the header buttons reach the hub, the layout without chips games or chips, and the
// look in each edition and language.

#include "phone_lobby_fixture.h"

namespace phone_lobby_test {
namespace {

// The path ends in a slash so that a button's name can be added straight to it. These buttons are
// part of the scrolled list's content, not of a fixed bar, so a test may have to scroll before it
// can tap one.
const std::string kButtons = "Main Panel/Main Section/Games List/Scroll Panel/Items/Buttons Group/";

// A panel in view rests at 0. During the slides the main panel is parked at -750, to the left, and
// the others at 750, to the right.
float xOf(engine::Node& n) {
    return n.rect().anchoredPosition().x;
}

TEST(PhoneLobbyPanels, ModeButtonsSlideTheirPanelsInAndTheBackButtonsOut) {
    struct Case {
        const char* button;
        const char* panel;
    };
    const Case cases[] = {{"Standard Game Button", "Standard Panel"},
                          {"Chips Game Button", "Chips Panel"},
                          {"Single Game Button", "Single Panel"},
                          {"Training Button", "Training Panel"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // A fresh run for each button, so that a panel left active by one case can't pass for the
        // next one's.
        LobbyRun run;
        run.open();
        // The first page of games comes a second after the opening; the wait gets it out of the
        // way before the list is scrolled and tapped.
        run.seconds(1.1);
        engine::Node& main = run.node("Main Panel");
        engine::Node& panel = run.node(c.panel);
        EXPECT_FALSE(panel.activeSelf());

        engine::Node& button = run.node(kButtons + c.button);
        run.window().get<engine::ScrollView>()->scrollIntoView(button);
        run.frames(2);
        run.tap(button);
        // On the way in the new panel becomes the active one at the tap, before it has moved. On
        // the way back the change comes last, when the slide has ended.
        EXPECT_EQ(run.lobby().activePanel(), &panel);
        EXPECT_TRUE(panel.activeSelf());
        // The slide is sampled twice: after 0.25 s the panel must be strictly between 750 and 0,
        // and after 0.6 s in all it must have arrived. A jump without a slide fails the first
        // sample, a slide longer than 0.6 s the second.
        run.seconds(0.25);
        EXPECT_GT(xOf(panel), 0);
        EXPECT_LT(xOf(panel), 750);
        run.seconds(0.35);
        EXPECT_FLOAT_EQ(xOf(panel), 0);
        EXPECT_FLOAT_EQ(xOf(main), -750);
        EXPECT_TRUE(main.activeSelf()) << "the main panel waits off-screen";

        // The panel's own way back.
        run.tap(*panel.find("Menu Section/Back Button"));
        // The same two samples for the way back. The panel is deactivated only once it is out of
        // view at 750, so it stays visible while it leaves.
        run.seconds(0.25);
        EXPECT_EQ(run.lobby().activePanel(), &panel) << "until the slide ends";
        run.seconds(0.35);
        EXPECT_FLOAT_EQ(xOf(main), 0);
        EXPECT_FLOAT_EQ(xOf(panel), 750);
        EXPECT_FALSE(panel.activeSelf());
        EXPECT_EQ(run.lobby().activePanel(), &main);
    }
}

TEST(PhoneLobbyPanels, TheTournamentsButtonSlidesTheTournamentsIn) {
    LobbyRun run;
    run.open();
    // The tap comes right after the opening, while the first page of games is still due, so the
    // slide must not depend on the list being loaded.
    run.tap(run.node(kButtons + "Tournaments Button"));
    run.seconds(0.6);
    EXPECT_EQ(run.lobby().activePanel(), &run.node("Tournaments Panel"));
    EXPECT_FLOAT_EQ(xOf(run.node("Tournaments Panel")), 0);
}

TEST(PhoneLobbyPanels, TheTournamentsPanelGoesBackByTheKeyOnceASecond) {
    LobbyRun run;
    run.open();
    run.seconds(1.1);
    // Activated by name, the panel is in place at once: the positions are read without a frame in
    // between. Here the main panel is also inactive, while after a button's slide it stays active
    // at -750.
    run.lobby().ActivatePanel(Lobby::NEW_GAME_PANEL_TOURNAMENTS);
    engine::Node& main = run.node("Main Panel");
    engine::Node& tournaments = run.node("Tournaments Panel");
    EXPECT_FALSE(main.activeSelf());
    EXPECT_FLOAT_EQ(xOf(tournaments), 0);
    EXPECT_FLOAT_EQ(xOf(main), -750);
    // Kept to show at the end that going back and the unused key neither add rows nor drop any.
    const std::size_t rows = run.lobby().rows().size();

    // The first key starts the slide and the panels are read about 0.55 s later. Had the key at
    // 0.3 s started it again, the new slide would be only 0.25 s old by then, and the main panel
    // would not yet be at 0.
    run.back();
    run.seconds(0.3);
    // A second key inside the second would start the slide again and end it later.
    run.back();
    run.seconds(0.25);
    EXPECT_EQ(run.lobby().activePanel(), &main);
    EXPECT_FLOAT_EQ(xOf(main), 0);
    EXPECT_FALSE(tournaments.activeSelf());

    // On the main panel the key is not the lobby's.
    run.seconds(1);
    // By now more than a second has passed since both earlier keys, so the once-a-second limit
    // can't be what makes this key do nothing; the active main panel is.
    run.back();
    run.seconds(0.6);
    EXPECT_EQ(run.lobby().activePanel(), &main);
    EXPECT_EQ(run.lobby().rows().size(), rows);
}

TEST(PhoneLobbyPanels, ASecondOpeningOnTheMainPanelRedrawsTheList) {
    LobbyRun run;
    run.games() = manyGames(3);
    run.open();
    run.seconds(1.1);
    // The match screen hides the lobby between visits and opens it again on its main panel.
    run.lobby().node().setActive(false);
    run.games().push_back(game(4));
    run.frames(1);
    run.lobby().node().setActive(true);
    // The main panel is already the active one, yet the call must still redraw the list. One frame
    // is enough for the fourth row: the second's wait belongs to the first opening.
    run.lobby().ActivatePanel(Lobby::NEW_GAME_PANEL_MAIN);
    run.frames(1);
    EXPECT_EQ(run.rowObjects(), 4);
    // An unknown panel name changes nothing.
    run.lobby().ActivatePanel("new_game_panel_shop");
    EXPECT_EQ(run.lobby().activePanel(), &run.node("Main Panel"));
}

TEST(PhoneLobbyPanels, HeaderButtonsAskTheHub) {
    LobbyRun run;
    run.open();
    run.tap(run.node("Main Panel/Menu Section/Shop Button"));
    run.tap(run.node("Main Panel/Menu Section/Settings Button"));
    run.tap(run.node("Main Panel/Menu Section/Profile Link"));
    // The hub's calls are noted in the order of the taps, each as one string with its argument
    // after a space; the shop button passes "bonus_rolls".
    EXPECT_EQ(run.asked(), (std::vector<std::string>{"shop bonus_rolls", "settings", "profile"}));
    // The test sets neither the name nor the level, so both texts rest on the run's defaults. The
    // comma after LEVEL belongs to the expected text.
    auto* name = run.node("Main Panel/Menu Section/Profile Link/Full Name").get<engine::Text>();
    EXPECT_EQ(name->text(), "PLAYER 4821");
    auto* level = run.node("Main Panel/Menu Section/Profile Link/Player Level").get<engine::Text>();
    EXPECT_EQ(level->text(), "3 LEVEL,");
}

TEST(PhoneLobbyPanels, WithoutChipsGamesTwoButtonsGoAndTheRowsMoveUp) {
    struct Case {
        const char* what;
        bool chips;
        bool chipsGames;
    };
    for (const Case& c : {Case{"chips games off", true, false}, Case{"chips off", false, true},
                          Case{"both on", true, true}}) {
        SCOPED_TRACE(c.what);
        LobbyRun run({.chips = c.chips, .chipsGames = c.chipsGames});
        run.games() = manyGames(3);
        run.open();
        run.seconds(1.1);
        // Chips games need both switches. Either one off hides the same two buttons and two
        // delimiters and gives the same layout.
        const bool on = c.chips && c.chipsGames;
        for (const char* hidden :
             {"Chips Game Button", "Single Game Button", "Delimiter 4", "Delimiter 5"})
            EXPECT_EQ(run.node(kButtons + hidden).activeSelf(), on) << hidden;
        auto y = [&](const char* path) {
            return run.node(kButtons + path).rect().anchoredPosition().y;
        };
        // Positions count downwards as negative numbers. With the two buttons gone the standard
        // button rises by 159 units and the training button by 319. The title and the rows both
        // rise by 320, so the gap between them stays as it was.
        EXPECT_FLOAT_EQ(y("Standard Game Button"), on ? -320 : -161);
        EXPECT_FLOAT_EQ(y("Training Button"), on ? -640 : -321);
        EXPECT_FLOAT_EQ(y("Your Games Title"), on ? -802.5f : -482.5f);
        // The ids come in screen order, so the first one is the top row.
        const std::vector<int> ids = run.rowIds();
        ASSERT_FALSE(ids.empty());
        EXPECT_FLOAT_EQ(run.row(ids[0])->rect().anchoredPosition().y, on ? -880 : -560);
        // The first row starts where the title ends.
        const engine::Rect title = run.node(kButtons + "Your Games Title").canvasRect();
        const engine::Rect first = run.row(ids[0])->canvasRect();
        // A canvas rect's y is its lower edge, so y + h of the row is its top, and that must meet
        // the bottom of the title within half a unit.
        EXPECT_NEAR(first.y + first.h, title.y, 0.5);
    }
}

// Every text shown fits its box, in each edition and language; the screens go to VANTOR_SHOTS
// for looking.
TEST(PhoneLobbyLook, TextsFitInEveryEditionAndLanguage) {
    for (const lobby_test::Edition& e : lobby_test::kEditions)
        for (const char* locale : {"en", "de", "ru"}) {
            SCOPED_TRACE(std::string(e.name) + " " + locale);
            LobbyRun run({.edition = e.edition, .locale = locale});
            // The list mixes running games, a won one and a start-new suggestion, so that rows of
            // different kinds have their texts measured.
            Games list = manyGames(5);
            list[1]->state = GameData::STATE_OVER;
            list[1]->result = GameData::RESULT_WIN;
            auto suggestion = game(-1, GameData::STATE_START_NEW_SUGGESTION);
            list.push_back(suggestion);
            run.games() = list;
            run.open();
            run.seconds(1.1);
            // Without a least number of texts the fit check below would also pass on a panel that
            // shows nothing.
            EXPECT_GT(lobby_test::shownTexts(run.node("Main Panel")).size(), 10u);
            EXPECT_EQ(lobby_test::unfitTexts(run.node("Main Panel")), std::vector<std::string>{});
            const std::string base = std::string("phone_lobby_") + e.name + "_" + locale;
            run.shotIfAsked(base + ".png");
            run.drag(700);
            run.seconds(0.5);
            run.shotIfAsked(base + "_rows.png");
            engine::Node& chips = run.node(kButtons + "Chips Game Button");
            // The drag above moved the list on towards its rows, so the button has to be brought
            // back into the window before it can be tapped.
            run.window().get<engine::ScrollView>()->scrollIntoView(chips);
            run.frames(2);
            run.tap(chips);
            EXPECT_EQ(run.lobby().activePanel(), &run.node("Chips Panel"));
            // Lets the slide end, so that the picture shows the panel at rest.
            run.seconds(0.6);
            run.shotIfAsked(base + "_chips.png");
        }
}

}  // namespace
}  // namespace phone_lobby_test

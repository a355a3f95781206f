// The tablet's classic screen: the slide in over the lobby, the random opponent and the friends
// of its panel, the close by the button and the back key (once, the lobby's callback before the
// screen goes), the edition's texts, and the layouts with the social network or the chips off.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classic_fixture.h"
#include "ui/top_counters.h"

namespace classic_test {
namespace {

// Drives the tablet screen through the ClassicRun fixture: a test sets the state of the social
// network, raises the screen, acts on nodes found by their path, and reads back what was matched,
// invited or closed. The network's state has to be set before showScreen, because the checks right
// after it expect the friends or the sign-in prompt to be there already. The friends built here
// arrive in the exact reverse of the expected order Oleg, Marta, Zoe, so a list left unsorted
// fails.
engine::Json someFriends() {
    engine::Json list = engine::Json::array();
    list.push(friendJson(0, "Zoe", "Adams", 0, 0, 0, "fb-zoe", "tok-zoe"));
    list.push(friendJson(41, "Marta", "Novak", 5, 100, 1));
    list.push(friendJson(42, "Oleg", "Ivanov", 7, 12345, 2));
    return list;
}

TEST(ClassicScreen, SlidesInAndRaisesTheRandomOpponentAndTheFriends) {
    ClassicRun r({.tablet = true});
    r.social().friends = someFriends();
    engine::Node* screen = r.showScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->name(), "Classic Game Screen");
    EXPECT_EQ(screen->parent()->name(), "Popups Layer");
    EXPECT_NEAR(screen->rect().anchoredPosition().x, 0, 0.5);
    EXPECT_EQ(r.text("Container/Classic Game Type/Title", true), "CLASSIC GAME");
    EXPECT_EQ(r.text("Menu Section/Close Button", true), "BACK");
    EXPECT_EQ(r.text("Container/Friends Panel/Facebook Panel/Invite Button", true),
              "Invite Friends");

    // Two columns of friends, the players first.
    EXPECT_EQ(r.rowNames(), (std::vector<std::string>{"OLEG IVANOV", "MARTA NOVAK", "ZOE ADAMS"}));
    // The list fills line by line: rows 0 and 1 share a y and differ in x, which a single column
    // would fail.
    std::vector<Row*> rows = r.rows();
    EXPECT_NEAR(rows[0]->node().canvasRect().y, rows[1]->node().canvasRect().y, 0.5);
    EXPECT_LT(rows[0]->node().canvasRect().x, rows[1]->node().canvasRect().x);
    r.shotIfAsked("tablet_friends.png");

    // Three taps give two matches. The random opponent raises 0, Marta raises her id 41, and Zoe,
    // whose id is 0, is invited by her network id instead. Raised as a match, she would look like
    // one more random opponent, so the exact list {0, 41} rules that out.
    r.tap("Container/Random Opponent Panel/Button/Pill", true);
    r.tap(rows[1]->node());
    r.tap(rows[2]->node());
    EXPECT_EQ(r.matched, (std::vector<int>{0, 41}));
    ASSERT_EQ(r.social().invited.size(), 1u);
    EXPECT_EQ(r.social().invited[0].first, "fb-zoe");
}

TEST(ClassicScreen, ClosesOnceWhateverAsks) {
    struct Case {
        const char* what;
        bool button;
        int backs;
    };
    for (const Case& c : {Case{"back key", false, 1}, Case{"back key twice", false, 2},
                          Case{"button, then back key", true, 1}}) {
        SCOPED_TRACE(c.what);
        ClassicRun r({.tablet = true});
        engine::Node* screen = r.showScreen();
        ASSERT_NE(screen, nullptr);
        if (c.button) r.tap("Menu Section/Close Button", true);
        // No time is run between the requests, so the second one meets a screen that is already
        // closing.
        for (int i = 0; i < c.backs; ++i) r.back();
        r.seconds(0.3);
        EXPECT_NE(r.screen(), nullptr);  // still sliding out
        EXPECT_EQ(r.closed, 0);
        r.seconds(1);
        EXPECT_EQ(r.closed, 1);
        EXPECT_TRUE(r.closedWhileScreenLived);
        EXPECT_EQ(r.screen(), nullptr);
        r.back();
        r.seconds(1);
        EXPECT_EQ(r.closed, 1);
    }
}

TEST(ClassicScreen, QuillmoorNamesItsOwnButtonsAndShowsTheBook) {
    ClassicRun r({.tablet = true, .edition = ReskinVersion::Quillmoor});
    r.social().loggedIn = false;
    r.showScreen();
    EXPECT_TRUE(r.shown("Container/Friends Panel/Facebook Panel/Login Button", true));
    EXPECT_EQ(r.text("Container/Friends Panel/Facebook Panel/Login Button", true),
              core::Loc::str("newGame_loginButton_facebook_qm"));
    for (const char* path :
         {"Background/QM Center", "Container/Book Image", "Container/Classic Game Type/QM Ribbon",
          "Container/Friends Panel/QM Bkg", "Menu Section/Close Button/QM Icon"})
        EXPECT_TRUE(r.shown(path, true)) << path;
    // The pictures above could be on together with the ones they replace, so their counterparts
    // are checked to be off as well.
    for (const char* path : {"Background/Center", "Container/Classic Game Type/Ribbon",
                             "Menu Section/Purple Thing", "Menu Section/Close Button/Icon"})
        EXPECT_FALSE(r.shown(path, true)) << path;
    r.shotIfAsked("tablet_qm_sign_in.png");
}

TEST(ClassicScreen, TheSocialNetworkOrTheChipsSwitchedOff) {
    {
        ClassicRun r({.tablet = true, .noFb = true});
        // With friends at hand, the hidden panel can be put down to the switch and not to an empty
        // list.
        r.social().friends = someFriends();
        r.showScreen();
        EXPECT_FALSE(r.shown("Container/Friends Panel", true));
        EXPECT_TRUE(r.shown("Container/Random Opponent Panel/Button", true));
        r.shotIfAsked("tablet_no_fb.png");
    }
    for (bool chips : {true, false}) {
        SCOPED_TRACE(chips);
        ClassicRun r({.tablet = true, .chips = chips});
        r.showScreen();
        EXPECT_EQ(r.shown("Menu Section/Ch Icon", true), chips);
        EXPECT_EQ(r.shown("Menu Section/Ch Amount", true), chips);
        // The counters stand centred in the menu.
        engine::Node& menu = *r.at("Menu Section", true);
        engine::Node& icon = *r.at("Menu Section/Br Icon", true);
        ui::TopCounters counters(menu);
        // The width is measured on the same menu, so the check holds with one counter or two. A
        // row 300 wide in a menu of 750 would have to start at 375 - 150 = 225.
        const float width = counters.width(ui::TopCounters::kTabletSlot);
        EXPECT_NEAR(ui::TopCounters::leftOf(icon), menu.rect().size().x / 2 - width / 2, 0.5);
    }
}

}  // namespace
}  // namespace classic_test

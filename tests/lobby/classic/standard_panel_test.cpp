// The phone's classic panel: the sign-in prompt and the sign-in, the friends in their order with
// their names, levels and chips, taps on a friend who plays and on one who does not, the
// invitations and their answers, the second visit and stale answers, the find button, the avatars,
// dragging the list, the pointer colours of a row, and the layouts with the social network or the
// chips switched off.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classic_fixture.h"
#include "core/game_people.h"
#include "engine/image.h"
#include "ui/top_counters.h"

namespace classic_test {
namespace {

// Five friends in the network's order: two who play and three who do not.
engine::Json fiveFriends() {
    // The fields after the names are level, chips and the network's order. Zoe has 9000 chips and
    // no player id, so she must come after Marta with 100; Ann and Alexandra tie on chips and
    // level, so their order, 2 against 4, decides.
    engine::Json list = engine::Json::array();
    list.push(friendJson(0, "Zoe", "Adams", 0, 9000, 0, "fb-zoe", "tok-zoe"));
    list.push(friendJson(41, "Marta", "Novak", 5, 100, 1));
    list.push(friendJson(0, "Ann", "Brown", 0, 0, 2, "fb-ann", "tok-ann"));
    list.push(friendJson(42, "Oleg", "Ivanov", 7, 12345, 3));
    list.push(friendJson(0, "Alexandra", "Konstantinopolska", 0, 0, 4, "fb-alex", "tok-alex"));
    return list;
}

// Looks a row up by the text on its label, so the name has to be given as shown: upper-cased, and
// cut if it is long. A missing row records a failure without stopping the test and returns null,
// while the callers dereference the result at once; ask for names that the list is sure to hold.
engine::Node* rowNamed(ClassicRun& r, const std::string& name) {
    for (Row* row : r.rows())
        if (lobby::labelOf(row->node().find("Name"))->text() == name) return &row->node();
    ADD_FAILURE() << "no row " << name;
    return nullptr;
}

TEST(StandardPanel, SignedOutShowsThePromptAndASignInLoadsTheFriendsInOrder) {
    ClassicRun r;
    r.social().loggedIn = false;
    // Held answers wait for release(), which lets the test look at the panel between a request and
    // its answer. This has to be set before the panel is made.
    r.social().holdAnswers = true;
    r.social().friends = fiveFriends();
    r.makePanel();

    EXPECT_TRUE(r.shown("Facebook Panel/Login Button"));
    EXPECT_TRUE(r.shown("Facebook Panel/Login Description"));
    EXPECT_FALSE(r.shown("Facebook Panel/Invite Button"));
    EXPECT_FALSE(r.shown("Facebook Panel/Invite Description"));
    EXPECT_FALSE(r.shown("Loading Panel"));
    EXPECT_EQ(r.text("Facebook Panel/Login Button"), "Sign in with Facebook");  // as written
    EXPECT_EQ(r.text("Invite Friends Text"), "PLAY WITH FRIENDS");
    EXPECT_EQ(r.social().friendRequests, 0);
    r.shotIfAsked("phone_sign_in.png");

    // While the network considers the sign-in, the panel takes no input.
    r.tap("Facebook Panel/Login Button/Pill");
    EXPECT_EQ(r.social().logins, 1);
    EXPECT_TRUE(r.panel().inputBlocked());
    // The find button would raise 0 if the tap reached it; the empty list shows that the block
    // covers the whole panel and not just the sign-in button.
    r.tap("Find Button/Pill");
    EXPECT_TRUE(r.matched.empty());

    // This release answers the sign-in alone. The friends are requested in response to it and that
    // answer is held in its turn, which is why a second release follows further down.
    r.social().release();  // signed in; the friends are asked for
    r.frames(1);
    EXPECT_FALSE(r.panel().inputBlocked());
    EXPECT_FALSE(r.shown("Facebook Panel"));
    EXPECT_TRUE(r.shown("Loading Panel"));
    EXPECT_EQ(r.social().friendRequests, 1);
    // The spinner turns while the friends load.
    const float before = r.at("Loading Panel/Image")->rect().rotation();
    r.seconds(0.25);
    // A turn of 60 degrees in a quarter of a second is 240 a second, towards falling angles; the
    // tolerance of 2 leaves room for the length of a frame.
    EXPECT_NEAR(r.at("Loading Panel/Image")->rect().rotation(), before - 60, 2);

    r.social().release();
    r.frames(2);
    EXPECT_FALSE(r.shown("Loading Panel"));
    EXPECT_TRUE(r.shown("Facebook Panel"));
    EXPECT_FALSE(r.shown("Facebook Panel/Login Button"));
    EXPECT_TRUE(r.shown("Facebook Panel/Invite Button"));
    EXPECT_FALSE(r.shown("Facebook Panel/Invite Description"));
    // Players first (more chips first), then the others by chips and the network's order; a
    // name of 20 characters or more is cut.
    EXPECT_EQ(r.rowNames(), (std::vector<std::string>{"OLEG IVANOV", "MARTA NOVAK", "ZOE ADAMS",
                                                      "ANN BROWN", "ALEXANDRA KONSTANT..."}));
    std::vector<Row*> rows = r.rows();
    ASSERT_EQ(rows.size(), 5u);
    // Rows are named by their place in the sorted list, counted from 1, so Item1 is Oleg although
    // he came fourth from the network.
    EXPECT_EQ(rows[0]->node().name(), "Invite Friend Item1");
    EXPECT_EQ(rows[4]->node().name(), "Invite Friend Item5");
    EXPECT_EQ(r.text("FriendsScroll/Friends List/Invite Friend Item1/Level"), "7 LEVEL");
    // The thousands are set apart by U+2006, a narrow space: 12345 reads "12", that space, "345".
    // An ordinary space in the expected text would not match.
    EXPECT_EQ(r.text("FriendsScroll/Friends List/Invite Friend Item1/Chips Amount"), "12\u2006345");
    EXPECT_FALSE(r.shown("FriendsScroll/Friends List/Invite Friend Item1/Status"));
    EXPECT_TRUE(r.shown("FriendsScroll/Friends List/Invite Friend Item3/Status"));
    EXPECT_EQ(r.text("FriendsScroll/Friends List/Invite Friend Item3/Status"), "INVITE");
    EXPECT_FALSE(r.shown("FriendsScroll/Friends List/Invite Friend Item3/Level"));
    // Item3 is Zoe, who has 9000 chips. They stay hidden all the same, since the row goes by
    // whether the friend plays and not by the amount.
    EXPECT_FALSE(r.shown("FriendsScroll/Friends List/Invite Friend Item3/Chips Amount"));
    // The rows are cells of the list's grid, one under the other.
    EXPECT_GT(rows[0]->node().canvasRect().y, rows[1]->node().canvasRect().y);
    r.shotIfAsked("phone_friends.png");
}

TEST(StandardPanel, ARefusedSignInKeepsThePrompt) {
    ClassicRun r;
    r.social().loggedIn = false;
    r.social().loginAnswer = false;
    r.makePanel();
    // Answers are not held here, so the refusal has arrived by the time the tap returns. The panel
    // must then have lifted its block again, or the user could not retry.
    r.tap("Facebook Panel/Login Button/Pill");
    EXPECT_FALSE(r.panel().inputBlocked());
    EXPECT_TRUE(r.shown("Facebook Panel/Login Button"));
    EXPECT_FALSE(r.shown("Loading Panel"));
    EXPECT_EQ(r.social().friendRequests, 0);
}

TEST(StandardPanel, WithoutASocialNetworkThePromptStaysAndTheSignInDoesNothing) {
    ClassicRun r({.social = false});
    r.makePanel();
    EXPECT_TRUE(r.shown("Facebook Panel/Login Button"));
    // With no network there is nobody to answer, so a block raised by this tap would stay for
    // good. The find button is tapped afterwards to show that the panel still works.
    r.tap("Facebook Panel/Login Button/Pill");
    EXPECT_FALSE(r.panel().inputBlocked());
    r.tap("Find Button/Pill");
    EXPECT_EQ(r.matched, std::vector<int>{0});
}

TEST(StandardPanel, TapsPlayWithAPlayerAndInviteTheOthers) {
    struct Case {
        const char* answer;
        const char* popupTitle;  // "" for none
    };
    for (const Case& c : {Case{"ok", "INVITATION SENT"}, Case{"error", "INVITATION FAILED"},
                          Case{"cancelled", ""}}) {
        SCOPED_TRACE(c.answer);
        ClassicRun r;
        r.social().friends = fiveFriends();
        r.social().inviteAnswer = c.answer;
        r.makePanel();

        // Marta has the id 41 and is matched by it. Ann has the id 0, so her tap must leave that
        // list alone and send her network id and token.
        r.tap(*rowNamed(r, "MARTA NOVAK"));
        EXPECT_EQ(r.matched, std::vector<int>{41});
        EXPECT_TRUE(r.social().invited.empty());

        r.tap(*rowNamed(r, "ANN BROWN"));
        EXPECT_EQ(r.matched, std::vector<int>{41});  // an invitation, not a game
        ASSERT_EQ(r.social().invited.size(), 1u);
        EXPECT_EQ(r.social().invited[0],
                  std::make_pair(std::string("fb-ann"), std::string("tok-ann")));
        EXPECT_FALSE(r.panel().inputBlocked());  // a friend's invitation blocks nothing
        // The popup's title is read after some time has run. For the cancelled answer the same
        // wait makes the empty title and the count of 0 meaningful, as a late popup would have
        // come up by then.
        r.seconds(0.6);
        EXPECT_EQ(r.popupTitle(), c.popupTitle);
        EXPECT_EQ(ui::Popups::shownCount(), std::string(c.popupTitle).empty() ? 0u : 1u);
    }
}

TEST(StandardPanel, TheGeneralInvitationBlocksUntilItsAnswer) {
    for (const char* answer : {"ok", "cancelled"}) {
        SCOPED_TRACE(answer);
        ClassicRun r;
        r.social().holdAnswers = true;
        r.social().inviteAnswer = answer;
        r.makePanel();
        // The panel's own request for friends is held as well. It has to be answered first, since
        // the invitation button is expected once the empty list is in.
        r.social().release();  // no friends: the hint and the invitation button
        r.frames(1);
        EXPECT_TRUE(r.shown("Facebook Panel/Invite Description"));
        EXPECT_TRUE(r.shown("Facebook Panel/Invite Button"));
        EXPECT_TRUE(r.rows().empty());
        r.shotIfAsked(std::string("phone_no_friends_") + answer + ".png");

        r.tap("Facebook Panel/Invite Button/Pill");
        ASSERT_EQ(r.social().invited.size(), 1u);
        // The empty pair marks an invitation addressed to no particular friend; a friend's row
        // sends an id and a token here.
        EXPECT_EQ(r.social().invited[0], std::make_pair(std::string(), std::string()));
        EXPECT_TRUE(r.panel().inputBlocked());
        r.tap("Facebook Panel/Invite Button/Pill");
        EXPECT_EQ(r.social().invited.size(), 1u);  // the blocker took the second tap

        // Both answers have to lift the block, the cancelled one too, although it brings up no
        // popup.
        r.social().release();
        r.seconds(0.6);
        EXPECT_FALSE(r.panel().inputBlocked());
        EXPECT_EQ(r.popupTitle(), std::string(answer) == "ok" ? "INVITATIONS SENT" : "");
    }
}

TEST(StandardPanel, OnlyFacebookOffersTheInvitationButton) {
    ClassicRun r;
    // The type has to be set before the panel is made. The hint still shows, so it depends on the
    // empty list, while the button depends on the kind of network as well.
    r.social().type = SocialPlatformType::OK;
    r.makePanel();
    EXPECT_TRUE(r.shown("Facebook Panel/Invite Description"));
    EXPECT_FALSE(r.shown("Facebook Panel/Invite Button"));
}

TEST(StandardPanel, ASecondVisitWithTheSameNetworkAsksNothingAgain) {
    ClassicRun r;
    r.social().friends = fiveFriends();
    Panel& panel = r.makePanel();
    ASSERT_EQ(r.social().friendRequests, 1);
    std::vector<Row*> first = r.rows();

    panel.Init();
    r.frames(1);
    EXPECT_EQ(r.social().friendRequests, 1);
    // The row pointers are compared, not the names: the second Init must keep the very same rows,
    // as a rebuilt list with equal texts would fail.
    EXPECT_EQ(r.rows(), first);

    // Signed out elsewhere: the prompt, no rows; a sign-in from the prompt loads the friends,
    // and the visit after it loads them once more, then no longer.
    r.social().loggedIn = false;
    panel.Init();
    r.frames(1);
    EXPECT_TRUE(r.rows().empty());
    EXPECT_TRUE(r.shown("Facebook Panel/Login Button"));
    // Signing in through the prompt loads the friends by itself, without an Init; that is the
    // second request.
    r.tap("Facebook Panel/Login Button/Pill");
    EXPECT_EQ(r.social().friendRequests, 2);
    EXPECT_EQ(r.rows().size(), 5u);
    // The count goes from 2 to 3 over these two calls: the first Init after a sign-in from the
    // prompt asks again, the next finds the same network and does not. The rows stay at 5 and do
    // not grow to 10, so a new answer replaces the old rows.
    panel.Init();
    panel.Init();
    r.frames(1);
    EXPECT_EQ(r.social().friendRequests, 3);
    EXPECT_EQ(r.rows().size(), 5u);
}

TEST(StandardPanel, FindRaisesARandomOpponent) {
    ClassicRun r;
    r.makePanel();
    EXPECT_EQ(r.text("Find Button"), "FIND OPPONENT");
    r.tap("Find Button/Pill");
    // The value 0 stands for a random opponent; friends who play are raised by their ids, which
    // are above zero.
    EXPECT_EQ(r.matched, std::vector<int>{0});
}

TEST(StandardPanel, ThePointerLightsARowUpExceptInQuillmoor) {
    for (ReskinVersion edition :
         {ReskinVersion::Blue, ReskinVersion::Green, ReskinVersion::Quillmoor}) {
        SCOPED_TRACE(static_cast<int>(edition));
        ClassicRun r({.edition = edition});
        r.social().friends = fiveFriends();
        r.makePanel();
        engine::Node& row = *rowNamed(r, "OLEG IVANOV");
        engine::Text& name = *lobby::labelOf(row.find("Name"));
        // Taken before the pointer gets near the row, this is the colour that Quillmoor has to
        // keep throughout.
        const engine::Color before = name.color();
        r.hover(row);
        const engine::Color over = name.color();
        // Pointing at another button is what makes the pointer leave the row.
        r.hover(*r.at("Find Button/Pill"));
        const engine::Color after = name.color();
        // Blue and Green are held to fixed colours both under the pointer and after it. Quillmoor
        // is held to its own starting colour, and to the button variant that it shows in place of
        // the usual one.
        switch (edition) {
            case ReskinVersion::Blue:
                EXPECT_EQ(over, core::rgba(30, 210, 255, 255));
                EXPECT_EQ(after, core::rgba(255, 255, 255, 255));
                break;
            case ReskinVersion::Green:
                EXPECT_EQ(over, core::Config::YellowColor);
                EXPECT_EQ(after, core::Config::LightYellowColor);
                break;
            case ReskinVersion::Quillmoor:
                EXPECT_EQ(over, before);
                EXPECT_EQ(after, before);
                EXPECT_FALSE(
                    r.shown("FriendsScroll/Friends List/Invite Friend Item1/Invite Button"));
                EXPECT_TRUE(
                    r.shown("FriendsScroll/Friends List/Invite Friend Item1/Invite Button QM"));
                break;
        }
    }
}

TEST(StandardPanel, TheSocialNetworkSwitchedOffLeavesTheRandomOpponent) {
    ClassicRun r({.noFb = true});
    // Friends are available and the panel must still not show them: the switch counts for more
    // than what the network offers.
    r.social().friends = fiveFriends();
    r.makePanel();
    r.frames(1);
    for (const char* path :
         {"Invite Friends Text", "Friends Bkg", "Facebook Panel", "Loading Panel", "FriendsScroll"})
        EXPECT_FALSE(r.shown(path)) << path;
    EXPECT_TRUE(r.shown("Random Opponent Text"));
    EXPECT_TRUE(r.shown("Find Button"));
    r.tap("Find Button/Pill");
    EXPECT_EQ(r.matched, std::vector<int>{0});
    r.shotIfAsked("phone_no_fb.png");
}

TEST(StandardPanel, ChipsSwitchedOffCentreTheBonusRolls) {
    for (bool chips : {true, false}) {
        SCOPED_TRACE(chips);
        ClassicRun r({.chips = chips});
        r.makePanel();
        r.frames(1);
        EXPECT_EQ(r.shown("Menu Section/Ch Icon"), chips);
        EXPECT_EQ(r.shown("Menu Section/Ch Amount"), chips);
        EXPECT_EQ(r.text("Menu Section/Br Amount"), "7");
        engine::Node& icon = *r.at("Menu Section/Br Icon");
        const float left = ui::TopCounters::leftOf(icon);
        if (chips) {
            EXPECT_EQ(r.text("Menu Section/Ch Amount"), "$ 1\u2006250");
        } else {
            // The icon and its slot of 105 sit in the middle of the menu.
            const float rowWidth = icon.rect().size().x + 105;
            EXPECT_NEAR(left, (750 - rowWidth) / 2, 0.5);
        }
    }
}

TEST(StandardPanel, AvatarsArriveAndAFailedOneKeepsThePicture) {
    ClassicRun r;
    engine::Json list = engine::Json::array();
    // Both friends have 100 chips, so the level, 5 against 4, puts Marta in row 1 and Oleg in row
    // 2. The checks below rely on that.
    engine::Json marta = friendJson(41, "Marta", "Novak", 5, 100, 0);
    marta.set("avatarUrl", "https://pics.test/marta.png");
    engine::Json oleg = friendJson(42, "Oleg", "Ivanov", 4, 100, 1);
    oleg.set("avatarUrl", "https://pics.test/oleg.png");
    list.push(marta);
    list.push(oleg);
    r.social().friends = list;
    r.makePanel();
    // Finds the picture anew at each call by the row's name, so rows count from 1 here, unlike the
    // indexes of items().
    auto picture = [&](int row) {
        return r
            .at("FriendsScroll/Friends List/Invite Friend Item" + std::to_string(row) +
                "/Avatar/RawImage")
            ->get<engine::Image>();
    };
    // Read before any answer comes in, so this is the picture that Oleg's row has to keep.
    const std::string sprite = picture(2)->sprite();
    ASSERT_TRUE(r.transport().answer("https://pics.test/marta.png", r.png(8, 8)));
    // These bytes are no image. The row must end up with no texture and its old sprite, while
    // Marta's real picture shows that good answers do get through.
    ASSERT_TRUE(r.transport().answer("https://pics.test/oleg.png", "no picture"));
    r.frames(3);
    EXPECT_NE(picture(1)->texture(), nullptr);
    EXPECT_EQ(picture(2)->texture(), nullptr);
    EXPECT_EQ(picture(2)->sprite(), sprite);
}

TEST(StandardPanel, DraggingTheListScrollsWithoutATap) {
    ClassicRun r;
    engine::Json list = engine::Json::array();
    // Chips fall by one from friend to friend, 1000, 999 and so on, so the sorted list keeps this
    // order and the row at index i has the id 100 + i.
    for (int i = 0; i < 12; ++i)
        list.push(friendJson(100 + i, "Player", std::string(1, static_cast<char>('A' + i)), 3,
                             1000 - i, i));
    r.social().friends = list;
    r.makePanel();
    engine::Node& first = *r.panel().items().front().get();
    const float before = first.canvasRect().y;
    r.drag(first, 300);
    r.seconds(1);
    // The list must have moved by more than 100 units, and the press that began the drag on a row
    // must not count as a tap on it.
    EXPECT_GT(first.canvasRect().y, before + 100);
    EXPECT_TRUE(r.matched.empty());
    // A tap after the scroll still plays with the row under it.
    r.tap(*r.panel().items()[6].get());
    // Index 6 has the id 106. The list holds that id alone, so the drag before it raised nothing.
    EXPECT_EQ(r.matched, std::vector<int>{106});
}

TEST(StandardPanel, OnlyTheLatestFriendsAnswerIsShown) {
    ClassicRun r;
    r.social().loggedIn = false;
    r.social().holdAnswers = true;
    engine::Json two = engine::Json::array();
    two.push(friendJson(41, "Marta", "Novak", 5, 100, 0));
    two.push(friendJson(42, "Oleg", "Ivanov", 4, 100, 1));
    r.social().friends = two;
    Panel& panel = r.makePanel();
    r.tap("Facebook Panel/Login Button/Pill");
    r.social().release();  // signed in: the friends are asked for
    panel.Init();          // the lobby shown again before they came: asked for once more
    EXPECT_EQ(r.social().friendRequests, 2);
    // Two requests were made and the list must hold two names, not four: an answer to the earlier
    // request must not add its rows to those of the later one.
    r.social().release();
    r.frames(1);
    EXPECT_EQ(r.rowNames(), (std::vector<std::string>{"MARTA NOVAK", "OLEG IVANOV"}));

    // Signed out while an answer is on its way: the prompt stays empty.
    r.social().loggedIn = true;
    // A change of network makes Init ask again, which puts a request on its way without a new
    // sign-in.
    r.social().type = SocialPlatformType::OK;
    panel.Init();  // another network: the friends are asked for
    r.social().loggedIn = false;
    panel.Init();
    // The answer now reaches a panel that has gone back to its prompt. It must neither fill the
    // list nor leave the loading panel up over the sign-in button.
    r.social().release();
    r.frames(1);
    EXPECT_TRUE(r.rows().empty());
    EXPECT_TRUE(r.shown("Facebook Panel/Login Button"));
    EXPECT_FALSE(r.shown("Loading Panel"));
}

}  // namespace
}  // namespace classic_test

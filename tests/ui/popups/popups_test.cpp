// The popup manager: the queue, the skip-queue popups, the loading overlay, the fades and the
// close requests.

#include "ui/popups.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/utils_scene.h"
#include "engine/image.h"
#include "popups_fixture.h"

namespace {

using popups_test::PopupsRun;
using popups_test::TestPopup;
using ui::Popups;

// Drives the static Popups manager on simulated time and checks which popups are shown, queued or
// gone, and when their close callbacks run. Tests add the "plain" template, reach its TestPopup
// through popupOf and close it by request, by button or by destroying the node. A fade-out
// outlasts 0.2 s and is over by 0.35 s, so most checks after a close first run 0.4 s of frames.
// Nodes that may vanish meanwhile are held by engine::Handle, which turns false when the node is
// destroyed.
ui::PopupParamsRef skipQueue(bool skip = true) {
    auto p = std::make_shared<ui::PopupParams>();
    (*p)["skipQueue"] = skip;
    return p;
}

// Null for a null node and for a root without a TestPopup; the last test tells the silent popup
// from a plain one this way.
TestPopup* popupOf(engine::Node* node) {
    return node ? node->get<TestPopup>() : nullptr;
}

class PopupsTest : public ::testing::Test {
protected:
    PopupsRun r;
    // Members are initialised in declaration order, so the run that loads this template must stay
    // declared above it.
    engine::Template plain = r.templ("templates/test/plain.xml");
};

TEST_F(PopupsTest, QueuedPopupsComeOneAtATimeAfterTheFadeOut) {
    std::vector<std::string> events;
    Popups::Add(plain, nullptr, [&] {
        // The faded popup still exists and still counts as shown.
        events.push_back("first closed, shown " + std::to_string(Popups::shownCount()));
        EXPECT_NE(r.world().find("Canvas/Popups Layer/Popup Rect"), nullptr);
    });
    Popups::Add(plain, nullptr, [&] { events.push_back("second closed"); });
    engine::Handle<engine::Node> first = Popups::top();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->parent(), r.world().find("Canvas/Popups Layer/Popup Rect"));
    // No frame has run since Add, so the clock still reads the time that went into the name.
    EXPECT_EQ(first->name(), "Plain " + std::to_string(r.app().clock().wallSeconds()));
    EXPECT_EQ(Popups::shownCount(), 1u);
    EXPECT_EQ(Popups::queuedCount(), 1u);
    // Init got a fresh empty map.
    ASSERT_NE(popupOf(first.get())->seen, nullptr);
    EXPECT_TRUE(popupOf(first.get())->seen->empty());

    r.frames(2);
    r.press("Close Button", first.get());
    r.seconds(0.2);
    EXPECT_TRUE(first);
    EXPECT_EQ(Popups::queuedCount(), 1u);
    // Times become whole frames: 0.2 s is 12 and 0.15 s is 9, so the popup is still there 12
    // frames after the press and gone after 21.
    r.seconds(0.15);
    EXPECT_FALSE(first);
    EXPECT_EQ(events, (std::vector<std::string>{"first closed, shown 1"}));
    // The second popup is already up when the first is gone, with no further call from the test.
    EXPECT_EQ(Popups::shownCount(), 1u);
    EXPECT_EQ(Popups::queuedCount(), 0u);
    engine::Handle<engine::Node> second = Popups::top();
    ASSERT_TRUE(second);

    // The last one closes by its own request: the container goes with it.
    popupOf(second.get())->close();
    r.seconds(0.4);
    EXPECT_FALSE(second);
    EXPECT_EQ(events.back(), "second closed");
    EXPECT_EQ(r.world().find("Canvas/Popups Layer/Popup Rect"), nullptr);
}

TEST_F(PopupsTest, TheCallersMapReachesInitAndAFalseSkipQueueQueues) {
    Popups::Add(plain);
    auto params = skipQueue(false);
    (*params)["title"] = std::string("Hello");
    Popups::Add(plain, params);
    EXPECT_EQ(Popups::shownCount(), 1u);
    EXPECT_EQ(Popups::queuedCount(), 1u);
    popupOf(Popups::top())->close();
    r.seconds(0.4);
    // Comparing addresses shows that Init got the caller's own map and not a copy.
    EXPECT_EQ(popupOf(Popups::top())->seen, params.get());
}

TEST_F(PopupsTest, TheLoadingOverlayHoldsBackTheQueueOnlyAndIsNotCounted) {
    Popups::ShowLoading("Start");
    Popups::ShowLoading("MatchGame");
    EXPECT_TRUE(
        r.log().contains("LoadingLayer, ShowLoading, location = Start, (loading != null) = False"));
    EXPECT_TRUE(r.log().contains(
        "LoadingLayer, ShowLoading, location = MatchGame, (loading != null) = True"));
    // The second ShowLoading reuses the indicator that is there.
    EXPECT_EQ(r.at("Loading Layer").childCount(), 1u);
    EXPECT_NE(r.world().find("Loading Layer/Loading Indicator"), nullptr);

    Popups::Add(plain);
    EXPECT_EQ(Popups::shownCount(), 0u);
    Popups::Add(plain, skipQueue());  // skip-queue popups do not wait for it
    EXPECT_EQ(Popups::shownCount(), 1u);
    popupOf(Popups::top())->close();
    r.seconds(0.4);
    EXPECT_EQ(Popups::shownCount(), 0u);
    // Nothing is shown any more, yet the queued popup stays back because the overlay is still up.
    EXPECT_EQ(Popups::queuedCount(), 1u);

    // One hide undoes both shows, since they are not counted, and the waiting popup comes up
    // without a frame being run.
    Popups::HideLoading("Start");
    EXPECT_TRUE(
        r.log().contains("LoadingLayer, HideLoading, location = Start, (loading != null) = True"));
    EXPECT_FALSE(Popups::loadingShown());
    EXPECT_EQ(r.at("Loading Layer").childCount(), 0u);
    EXPECT_EQ(Popups::shownCount(), 1u);
    Popups::HideLoading("Again");
    EXPECT_TRUE(
        r.log().contains("LoadingLayer, HideLoading, location = Again, (loading != null) = False"));
}

TEST_F(PopupsTest, SkipQueuePopupsStackAndTheQueueWaitsForAll) {
    Popups::Add(plain);
    engine::Handle<engine::Node> bottom = Popups::top();
    Popups::Add(plain, skipQueue());
    engine::Handle<engine::Node> upper = Popups::top();
    Popups::Add(plain);
    EXPECT_EQ(Popups::shownCount(), 2u);
    EXPECT_NE(bottom.get(), upper.get());
    // A higher sibling index puts the later popup above the earlier one.
    EXPECT_GT(upper->siblingIndex(), bottom->siblingIndex());

    popupOf(upper.get())->close();
    r.seconds(0.4);
    // Closing the upper popup is not enough: the bottom one still holds the queue.
    EXPECT_EQ(Popups::queuedCount(), 1u);
    popupOf(bottom.get())->close();
    r.seconds(0.4);
    EXPECT_EQ(Popups::shownCount(), 1u);
    EXPECT_EQ(Popups::queuedCount(), 0u);
}

TEST_F(PopupsTest, ACloseRequestClosesThePopupThatMadeItOnce) {
    int firstClosed = 0;
    int secondClosed = 0;
    Popups::Add(plain, nullptr, [&] { ++firstClosed; });
    engine::Handle<engine::Node> first = Popups::top();
    r.frames(1);
    popupOf(first.get())->close();
    r.seconds(0.1);
    // Mid-fade: a skip-queue popup comes up on top, and the first asks again, twice.
    Popups::Add(plain, skipQueue(), [&] { ++secondClosed; });
    engine::Handle<engine::Node> second = Popups::top();
    popupOf(first.get())->close();
    r.press("Close Button", first.get());
    r.seconds(0.3);
    EXPECT_FALSE(first);
    EXPECT_EQ(firstClosed, 1);
    // The repeated requests came from the first popup, so they must not fall through to the one on
    // top.
    ASSERT_TRUE(second);
    EXPECT_EQ(Popups::shownCount(), 1u);
    EXPECT_EQ(Popups::top(), second.get());
    EXPECT_EQ(secondClosed, 0);

    // The newest is still closable, and a request from the gone one changes nothing.
    r.press("Close Button", second.get());
    r.seconds(0.4);
    EXPECT_FALSE(second);
    EXPECT_EQ(secondClosed, 1);
    EXPECT_EQ(Popups::shownCount(), 0u);
}

// A popup fades as a whole; each part keeps its own transparency (a toggle's mark, a dimming).
TEST_F(PopupsTest, FadesLeaveThePartsOwnAlphaAlone) {
    Popups::Add(plain);
    engine::Node* popup = Popups::top();
    engine::Node& body = r.at("Body", popup);
    engine::Node& mark = r.at("Checkmark", popup);
    // The fade-in starts from nothing in the same call that adds the popup.
    EXPECT_FLOAT_EQ(r.alphaOf(body), 0);
    r.seconds(0.25);
    EXPECT_GT(r.alphaOf(body), 0.1f);
    EXPECT_LT(r.alphaOf(body), 0.9f);
    r.seconds(0.3);
    EXPECT_FLOAT_EQ(r.alphaOf(body), 1);
    EXPECT_FLOAT_EQ(r.alphaOf(mark), 0.4f);

    popupOf(popup)->close();
    r.seconds(0.2);
    EXPECT_LT(r.alphaOf(body), 0.5f);
    // The group's alpha multiplies the mark's own 0.4: with the group at 0.5 the mark is drawn at
    // 0.2, so a body below 0.5 goes with a mark below 0.2.
    EXPECT_LT(r.alphaOf(mark), 0.2f);
    EXPECT_FLOAT_EQ(r.ownAlphaOf(mark), 0.4f);
}

TEST_F(PopupsTest, TheContainerCatchesClicksWhileItExists) {
    engine::Node* below =
        r.at("Canvas").addChild(std::make_unique<engine::Node>("Below"), 0);  // under the layer
    // Stretched over the whole canvas, the button would get the tap if nothing lay above it.
    below->rect().stretch();
    below->add<engine::Image>()->setColor({0, 0, 0, 1});
    int clicks = 0;
    auto* button = below->add<engine::Button>();
    button->onClick.add(*below, [&] { ++clicks; });
    r.frames(1);

    Popups::Add(plain);
    r.seconds(0.6);
    r.run().tapAt({100, 1200});
    EXPECT_EQ(clicks, 0);
    popupOf(Popups::top())->close();
    r.seconds(0.4);
    EXPECT_EQ(r.world().find("Canvas/Popups Layer/Popup Rect"), nullptr);
    // The same point is tapped as before, so the container's absence is what lets the click
    // through.
    r.run().tapAt({100, 1200});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PopupsTest, APopupThatIsGoneOrCannotBeMadeDoesNotStallTheQueue) {
    int closed = 0;
    Popups::Add(plain, nullptr, [&] { ++closed; });
    Popups::Add(plain);
    // Someone else destroys the shown popup, also in the middle of its fade-out.
    core::QX::Utils::DestroyObject(Popups::top());
    r.frames(1);
    // The close callback runs even though nobody asked the popup to close, and the queue moves on.
    EXPECT_EQ(closed, 1);
    ASSERT_EQ(Popups::shownCount(), 1u);
    popupOf(Popups::top())->close();
    r.seconds(0.1);
    core::QX::Utils::DestroyObject(Popups::top());
    r.frames(1);
    EXPECT_EQ(Popups::shownCount(), 0u);
    EXPECT_EQ(r.world().find("Canvas/Popups Layer/Popup Rect"), nullptr);

    // A template that makes nothing, and one whose root answers no Init, are content errors.
    r.log().expectError("the popup cannot be made");
    r.log().expectError("answers no Init");
    // A skip-queue popup that cannot be made must not leave an empty container behind.
    Popups::Add(engine::Template{}, skipQueue());
    EXPECT_EQ(r.world().find("Canvas/Popups Layer/Popup Rect"), nullptr);
    // The empty template is dropped at once, the silent popup takes its turn and the plain one
    // waits behind it.
    Popups::Add(engine::Template{});
    Popups::Add(r.templ("templates/test/silent.xml"));
    Popups::Add(plain);
    EXPECT_EQ(Popups::queuedCount(), 1u);
    EXPECT_EQ(Popups::shownCount(), 1u);  // the silent one, which can still be destroyed
    core::QX::Utils::DestroyObject(Popups::top());
    r.frames(1);
    EXPECT_EQ(Popups::shownCount(), 1u);
    EXPECT_NE(popupOf(Popups::top()), nullptr);
}

}  // namespace

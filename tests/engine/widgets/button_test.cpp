/*
 * Drives engine::Button with simulated pointer input and checks the clicks it reports along with
 * the state, tint or sprite it shows. Each test builds its nodes in a rig and runs a frame before
 * the first input, then moves, presses, taps or drags at positions mostly taken from the nodes
 * themselves. Tint checks wait out the colour fade first, and click counts live in local variables
 * that the listeners change by reference.
 */
#include "engine/button.h"

#include <gtest/gtest.h>

#include "engine/graphic.h"
#include "engine/image.h"
#include "engine/scroll_view.h"
#include "widget_rig.h"

namespace widgets_test {
namespace {

using engine::Button;
using engine::Node;
using engine::Vec2;

struct ButtonRig : Rig {
    Node* make(Node* parent, engine::Rect r, int& clicks) {
        Node* n = solid(parent, "Button", r);
        Button* b = n->add<Button>();
        // The listener keeps a reference to the caller's counter, so that variable must outlive
        // any click. The node itself is the listener's owner.
        b->onClick.add(*n, [&clicks] { ++clicks; });
        return n;
    }
};

TEST(Button, TapClicksButADragThatStartsOnItScrollsInstead) {
    ButtonRig rig;
    Node* scroll = rig.box(nullptr, "Scroll", {0, 0, 750, 600});
    auto* view = scroll->add<engine::ScrollView>();
    Node* viewport = rig.solid(scroll, "Viewport", {0, 0, 750, 600});
    Node* content = viewport->addChild("Content");
    // The content hangs from the top edge of the viewport, with the same width and a height of
    // 2000 against the 600 on show. With y pointing up, the button at 1800 to 1950 lies in the
    // part visible at the start.
    content->rect().setAnchors({0, 1}, {1, 1});
    content->rect().setPivot({0.5f, 1});
    content->rect().setSizeDelta({0, 2000});
    int clicks = 0;
    Node* button = rig.make(content, {100, 1800, 300, 150}, clicks);
    rig.frame();
    ASSERT_EQ(view->content(), content);

    rig.tap(centre(*button));
    EXPECT_EQ(clicks, 1);

    Vec2 from = centre(*button);
    rig.drag(from, from + Vec2{0, 100});
    EXPECT_EQ(clicks, 1) << "a drag must not click";
    // The bound is half of the 100 units dragged, which leaves room for a distance the view may
    // let pass before it starts to scroll.
    EXPECT_GT(content->rect().anchoredPosition().y, 50) << "the drag scrolls the content";
    EXPECT_EQ(button->get<Button>()->state(), engine::Selectable::State::Normal);

    // A tap after the drag clicks again.
    view->stopMovement();
    rig.frame();
    // The centre is asked for again because the drag has carried the button along with the
    // content.
    rig.tap(centre(*button));
    EXPECT_EQ(clicks, 2);
}

TEST(Button, DisabledOrInADisabledGroupDoesNotClick) {
    ButtonRig rig;
    Node* panel = rig.box(nullptr, "Panel", {0, 0, 750, 1334});
    auto* group = panel->add<engine::CanvasGroup>();
    int clicks = 0;
    Node* node = rig.make(panel, {100, 100, 200, 100}, clicks);
    auto* button = node->get<Button>();
    auto* graphic = node->get<engine::Graphic>();
    rig.frame();

    struct Case {
        const char* name;
        bool interactable;
        bool groupInteractable;
    };
    // Each case switches off one flag and leaves the other on, so either alone must be enough to
    // disable the button.
    for (Case c : {Case{"own flag off", false, true}, Case{"group off", true, false}}) {
        SCOPED_TRACE(c.name);
        button->setInteractable(c.interactable);
        group->setInteractable(c.groupInteractable);
        // Gives the colour fade time to finish, since the tint is compared exactly.
        rig.seconds(0.2f);
        EXPECT_FALSE(button->isInteractable());
        EXPECT_EQ(button->state(), engine::Selectable::State::Disabled);
        EXPECT_EQ(graphic->tint(), button->colors().disabled);
        rig.tap(centre(*node));
        EXPECT_EQ(clicks, 0);
    }

    button->setInteractable(true);
    group->setInteractable(true);
    rig.seconds(0.2f);
    EXPECT_EQ(graphic->tint(), button->colors().normal);
    rig.tap(centre(*node));
    EXPECT_EQ(clicks, 1);
}

TEST(Button, ShowsHoverAndPressWithAShortFade) {
    ButtonRig rig;
    int clicks = 0;
    Node* node = rig.make(nullptr, {100, 100, 200, 100}, clicks);
    auto* button = node->get<Button>();
    auto* graphic = node->get<engine::Graphic>();
    Button::Colors colors;
    colors.highlighted = {0.5f, 0.5f, 1, 1};
    colors.pressed = {0.2f, 0.2f, 0.2f, 1};
    colors.fadeDuration = 0.1f;
    button->setColors(colors);
    rig.frame();

    rig.move(centre(*node));
    EXPECT_EQ(button->state(), engine::Selectable::State::Highlighted);
    rig.frame(3);  // part of the way
    // Red falls from 1 to 0.5 over the fade of 0.1 seconds, so a value strictly between the two
    // shows a fade under way and not a jump.
    EXPECT_LT(graphic->tint().r, 1);
    EXPECT_GT(graphic->tint().r, 0.5f);
    rig.seconds(0.1f);
    EXPECT_EQ(graphic->tint(), colors.highlighted);

    rig.down(centre(*node));
    rig.seconds(0.15f);
    EXPECT_EQ(button->state(), engine::Selectable::State::Pressed);
    EXPECT_EQ(graphic->tint(), colors.pressed);
    rig.up(centre(*node));
    // The pointer has to leave the button, or it would go back to highlighted after the release
    // instead of normal.
    rig.move({700, 1300});
    rig.seconds(0.15f);
    EXPECT_EQ(button->state(), engine::Selectable::State::Normal);
    EXPECT_EQ(graphic->tint(), colors.normal);
    EXPECT_EQ(clicks, 1);
}

TEST(Button, SpriteSwapShowsEachStateOnItsImage) {
    Rig rig;
    Node* node = rig.box(nullptr, "Button", {100, 100, 200, 100});
    auto* image = node->add<engine::Image>();
    image->setSprite("ui/button.svg");
    auto* button = node->add<Button>();
    button->setTransition(Button::Transition::SpriteSwap);
    button->setSprites({"", "ui/button_hover.svg", "ui/button_down.svg", "ui/button_off.svg"});
    rig.frame();

    rig.move(centre(*node));
    EXPECT_EQ(image->sprite(), "ui/button_hover.svg");
    rig.down(centre(*node));
    EXPECT_EQ(image->sprite(), "ui/button_down.svg");
    rig.up(centre(*node));
    rig.move({700, 1300});
    EXPECT_EQ(image->sprite(), "ui/button.svg") << "the normal sprite is the one it had";
    button->setInteractable(false);
    // No frame runs between the call and this check, so the sprite must change within
    // setInteractable itself.
    EXPECT_EQ(image->sprite(), "ui/button_off.svg");
    EXPECT_EQ(image->tint(), (engine::Color{1, 1, 1, 1})) << "a swap does not tint";
}

TEST(Button, ListenerMayDestroyTheButtonDuringItsClick) {
    ButtonRig rig;
    Node* owner = rig.box(nullptr, "Owner", {0, 0, 10, 10});
    Node* node = rig.solid(nullptr, "Button", {100, 100, 200, 100});
    // The handle turns false once the button is gone, which a plain pointer could not show.
    engine::Handle<Button> button = node->add<Button>();
    int calls = 0, later = 0;
    // Both listeners belong to another node, not to the button. Destroying the button in the first
    // one therefore does not end the life of the second one's owner.
    button->onClick.add(*owner, [&] {
        ++calls;
        button->node().destroy();
    });
    button->onClick.add(*owner, [&] { ++later; });
    rig.frame();

    // The position is saved now, because the node must not be asked for it after the click has
    // destroyed it.
    Vec2 at = centre(*node);
    rig.tap(at);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(later, 1) << "listeners owned by live objects still hear the click";
    EXPECT_FALSE(button);
    rig.frame(2);
    rig.tap(at);
    EXPECT_EQ(calls, 1);
}

// Two small buttons with touch margins, 10 units apart, over a panel that takes input.
TEST(Button, TouchMarginTakesNearPressesButYieldsToAnotherControl) {
    ButtonRig rig;
    Node* panel = rig.solid(nullptr, "Panel", {0, 0, 750, 1334});
    int upper = 0, lower = 0;
    // The upper one is drawn last, so its margin lies over the lower button.
    Node* b = rig.make(panel, {100, 550, 200, 40}, lower);
    Node* a = rig.make(panel, {100, 600, 200, 40}, upper);
    // Both buttons are 40 high, so a minimum of 88 adds 24 above and below. The upper one at 600
    // to 640 then takes 576 to 664, and the lower one at 550 to 590 takes 526 to 614. The width of
    // 200 already exceeds the minimum.
    for (Node* n : {a, b}) n->add<engine::TouchArea>()->setMinSize({88, 88});
    rig.frame();
    const float x = centre(*a).x;

    struct Case {
        const char* name;
        float y;
        int upper, lower;
    };
    // At 660 and 530 only one margin is hit. At 585 the press lies in the upper button's margin
    // but on the lower button proper, which must win although it is drawn beneath. At 680 both
    // areas are passed.
    for (Case c : {Case{"above the upper button, in its margin", 660, 1, 0},
                   Case{"on the lower button, inside the upper's margin", 585, 0, 1},
                   Case{"below the lower button, in its margin", 530, 0, 1},
                   Case{"beyond both margins: the panel", 680, 0, 0}}) {
        SCOPED_TRACE(c.name);
        upper = lower = 0;
        rig.tap({x, c.y});
        EXPECT_EQ(upper, c.upper);
        EXPECT_EQ(lower, c.lower);
    }
}

}  // namespace
}  // namespace widgets_test

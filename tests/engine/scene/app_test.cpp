// The run: drawing only when something changed, input through the real path, callbacks that
// destroy their own objects, and a second run in the same process.

#include "engine/app.h"

#include <gtest/gtest.h>

#include "engine/button.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/renderer.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "support/log_watch.h"
#include "support/test_run.h"

namespace {

// Both anchors sit at the parent's lower left corner, so pos does not depend on the screen size.
engine::Node* makeButton(engine::World& world, const char* name, engine::Vec2 pos) {
    engine::Node* n = world.addRoot(name);
    n->rect().setSizeDelta({200, 100});
    n->rect().setAnchors({0, 0}, {0, 0});
    n->rect().setAnchoredPosition(pos);
    n->add<engine::Image>();
    n->add<engine::Button>();
    return n;
}

TEST(AppLoop, AStillScreenDrawsNoFrames) {
    testing_support::TestRun run;
    testing_support::LogWatch log(run.app().log());
    engine::Node* b = makeButton(run.world(), "Button", {200, 200});
    // Lets the drawing caused by building the scene finish before the count is taken.
    run.frames(3);
    auto drawn = run.app().renderer().framesDrawn();
    run.frames(120);
    EXPECT_EQ(run.app().renderer().framesDrawn(), drawn);

    b->get<engine::Image>()->setColor(engine::Color::fromInt(0x00c2f3ff));
    run.frames(1);
    EXPECT_EQ(run.app().renderer().framesDrawn(), drawn + 1);
    // The setter has to compare with the current colour; marking the screen as changed regardless
    // would draw a sixth of these checks' frames for nothing.
    b->get<engine::Image>()->setColor(engine::Color::fromInt(0x00c2f3ff));  // the same value
    run.frames(5);
    EXPECT_EQ(run.app().renderer().framesDrawn(), drawn + 1);
}

TEST(AppLoop, ObjectsMayDestroyThemselvesFromTheirOwnCallbacks) {
    testing_support::TestRun run;
    testing_support::LogWatch log(run.app().log());
    engine::World& world = run.world();

    engine::Node* clicked = makeButton(world, "Clicked", {200, 200});
    // The node being destroyed owns the very button whose callback list is running, so the list
    // and the lambda must survive until the call returns.
    clicked->get<engine::Button>()->onClick.add(*clicked, [&world] {
        if (engine::Node* n = world.find("Clicked")) n->destroy();
    });
    engine::Node* tweened = world.addRoot("Tweened");
    // A handle turns empty once its node is destroyed, where a captured raw pointer would dangle.
    engine::Handle<engine::Node> ht(tweened);
    run.app().tweens().move(*tweened, {100, 100}, 0.2f).onComplete([ht] {
        if (engine::Node* n = ht.get()) n->destroy();
    });
    engine::Node* timed = world.addRoot("Timed");
    engine::Handle<engine::Node> hd(timed);
    run.app().scheduler().after(*timed, 0.1f, [hd] {
        if (engine::Node* n = hd.get()) n->destroy();
    });
    run.frames(2);
    // The point is the button's position plus half its size: 200 + 100 and 200 + 50.
    run.tapAt({300, 250});
    // Has to run past the 0.2-second tween and the 0.1-second timer, so that both callbacks have
    // fired.
    run.frames(30);
    EXPECT_EQ(world.find("Clicked"), nullptr);
    EXPECT_EQ(world.find("Tweened"), nullptr);
    EXPECT_EQ(world.find("Timed"), nullptr);
    EXPECT_EQ(world.rootCount(), 0u);
}

TEST(AppLoop, ASecondRunStartsAfterTheFirstWithItsOwnState) {
    struct Counter {
        int n = 0;
    };
    for (int i = 0; i < 2; ++i) {
        testing_support::TestRun run;
        EXPECT_EQ(engine::App::current(), &run.app());
        // The state starts at zero and is raised to 1 in both rounds. State that outlived its run
        // would read 2 in the second.
        EXPECT_EQ(++run.app().classState<Counter>().n, 1) << "class-wide state belongs to its run";
        makeButton(run.world(), "Button", {10, 10});
        run.frames(2);
    }
    // The run ends with each round of the loop, and its end must clear the current app.
    EXPECT_EQ(engine::App::current(), nullptr);
}

}  // namespace

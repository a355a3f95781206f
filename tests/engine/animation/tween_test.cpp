// Tween values at explicit time steps, loops, speed-based durations and each kind of target.

#include <gtest/gtest.h>

#include "animation_fixture.h"

namespace animation_test {
namespace {

using engine::Ease;
using engine::Loop;
using engine::Vec2;

// The expected numbers in these tests rest on a frame() of 0.1 s, so frames(5) is half a second.
class TweenTest : public AnimationTest {};

// The 0.2 s delay comes on top of the 0.5 s duration, so the tween runs from 0.2 s to 0.7 s, and
// duration() reports the 0.5 alone. The eighth frame lies past the end and shows that the value
// stays on the target.
TEST_F(TweenTest, MovesThroughExplicitStepsWithDelayAndCallbacks) {
    engine::Node* n = root->addChild("Box");
    int starts = 0, updates = 0, completes = 0, kills = 0;
    auto t = tweens.moveX(*n, 100, 0.5f)
                 .ease(Ease::Linear)
                 .delay(0.2f)
                 .onStart([&] { ++starts; })
                 .onUpdate([&] { ++updates; })
                 .onComplete([&] { ++completes; })
                 .onKill([&] { ++kills; });
    EXPECT_FLOAT_EQ(t.duration(), 0.5f);
    // Frame by frame: the delay, then 20 a frame, ending exactly on the target.
    const float expected[] = {0, 0, 20, 40, 60, 80, 100, 100};
    for (float x : expected) {
        frame();
        EXPECT_NEAR(n->rect().anchoredPosition().x, x, 1e-3) << "at " << clock.time();
        // Of the eight frames only the first falls below 0.15 s. On the second the delay has run
        // out and the tween starts with x still at 0, so the position can't tell waiting from
        // started and the count is checked after the loop.
        if (clock.time() < 0.15) {
            EXPECT_EQ(starts, 0);
        }
    }
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(updates, 6);  // once for each frame it moved (the start frame included)
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);  // it ended, after completing
    EXPECT_FALSE(t.isActive());
    EXPECT_FALSE(tweens.busy());
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndNamedEasesApply) {
    engine::Node* a = root->addChild("A");
    engine::Node* b = root->addChild("B");
    engine::Node* c = root->addChild("C");
    tweens.moveX(*a, 100, 1);
    tweens.moveX(*b, 100, 1).ease("InOutQuint");
    tweens.moveX(*c, 100, 1).ease("no such curve");  // a warning, and the default stays
    // Five frames are half of each second-long tween. OutQuad gives 1 - 0.5 * 0.5 = 0.75 there,
    // hence 75, while a symmetric in-out curve passes through 50. The unknown name must also land
    // on 75.
    frames(5);
    EXPECT_NEAR(a->rect().anchoredPosition().x, 75, 1e-3);
    EXPECT_NEAR(b->rect().anchoredPosition().x, 50, 1e-3);
    EXPECT_NEAR(c->rect().anchoredPosition().x, 75, 1e-3);
    EXPECT_TRUE(log.contains("unknown ease 'no such curve'"));
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrementWithLeftoverCarried) {
    struct Case {
        Loop type;
        int loops;
        float duration;
        int frames;
        float expected;
        bool active;
    };
    // In the first three rows 0.3 s is one loop of 0.25 s plus 0.05 s, and 0.05 / 0.25 is a fifth
    // of the way. Restart is then at 20, a yoyo coming back at 100 - 20 = 80, and an incremental
    // one at 100 + 20 = 120. The endless row has run 4.1 s / 0.2 s = 20.5 loops, so it stands
    // halfway, at 50.
    const Case cases[] = {
        // 0.25 s loops on 0.1 s frames: at 0.3 s the second loop is 0.05 s in.
        {Loop::Restart, 2, 0.25f, 3, 20, true},
        {Loop::Yoyo, 2, 0.25f, 3, 80, true},
        {Loop::Incremental, 2, 0.25f, 3, 120, true},
        // Ends: a yoyo of an even count ends where it began, an incremental one further on.
        {Loop::Yoyo, 2, 0.2f, 4, 0, false},
        {Loop::Yoyo, 3, 0.2f, 6, 100, false},
        {Loop::Incremental, 3, 0.2f, 6, 300, false},
        // Endless: still going after many loops.
        {Loop::Yoyo, -1, 0.2f, 41, 50, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "loop type " << static_cast<int>(c.type) << " x"
                                        << c.loops << ", " << c.frames << " frames");
        engine::Node* n = root->addChild("Box");
        int steps = 0;
        auto t = tweens.moveX(*n, 100, c.duration)
                     .ease(Ease::Linear)
                     .loops(c.loops, c.type)
                     .onStepComplete([&] { ++steps; });
        frames(c.frames);
        EXPECT_NEAR(n->rect().anchoredPosition().x, c.expected, 1e-3);
        EXPECT_EQ(t.isActive(), c.active);
        // A step completes at the end of each loop, the last one included, so an ended tween has
        // as many steps as loops. The rows that are still active are not counted.
        if (!c.active) {
            EXPECT_EQ(steps, c.loops);
        }
        // The endless tween would go on into the next case, and its callback refers to this
        // iteration's steps. Destroying the owner ends it first.
        n->destroy();
    }
}

TEST_F(TweenTest, SpeedBasedDurationFollowsTheDistanceAtStart) {
    engine::Node* spinner = root->addChild("Spinner");
    engine::Node* mover = root->addChild("Mover");
    mover->rect().setAnchoredPosition({-30, -40});
    // With speedBased() the last argument is a speed, not a time: 180 degrees a second here, 100
    // units a second for the move below.
    auto spin = tweens.rotate(*spinner, 90, 180).speedBased().ease(Ease::Linear);
    auto move = tweens.move(*mover, {0, 0}, 100).speedBased().ease(Ease::Linear);
    EXPECT_EQ(spin.duration(), 0);  // not known before the start
    // The first frame starts both tweens, and only then is the distance measured from where the
    // target stands. The mover is sqrt(30 * 30 + 40 * 40) = 50 units away from the origin. That
    // same frame also advances 0.1 s, a fifth of the half second, so the spinner is already at 18
    // degrees.
    frame();
    EXPECT_FLOAT_EQ(spin.duration(), 0.5f);  // 90 degrees at 180 a second
    EXPECT_FLOAT_EQ(move.duration(), 0.5f);  // 50 units at 100 a second
    EXPECT_NEAR(spinner->rect().rotation(), 18, 1e-3);
    frames(4);
    EXPECT_FLOAT_EQ(spinner->rect().rotation(), 90);
    EXPECT_EQ(mover->rect().anchoredPosition(), (Vec2{0, 0}));
    EXPECT_FALSE(spin.isActive());
    EXPECT_FALSE(move.isActive());
}

TEST_F(TweenTest, RotationBeyondAFullTurnTurnsTheWholeWay) {
    engine::Node* n = root->addChild("Wheel");
    tweens.rotate(*n, -720, 1).ease(Ease::Linear);
    float previous = 0;
    // A second of -720 degrees is -72 a frame. The angle is read back unwrapped: after five frames
    // it is -360, not 0, and a reduced angle would fail both checks.
    for (int i = 1; i <= 10; ++i) {
        frame();
        float r = n->rect().rotation();
        EXPECT_NEAR(r, -72.0f * i, 1e-2);
        EXPECT_LT(r, previous);  // always onward, never the short way
        previous = r;
    }
    EXPECT_FLOAT_EQ(n->rect().rotation(), -720);
}

TEST_F(TweenTest, JumpRisesToItsHeightOverTheEasedLine) {
    engine::Node* one = root->addChild("One");
    engine::Node* two = root->addChild("Two");
    tweens.jump(*one, {100, 20}, 50, 1, 1).ease(Ease::Linear);
    tweens.jump(*two, {100, 0}, 30, 2, 1);  // default ease on x; the hops keep linear time
    // Half time for both. One has a single hop, so it is at its peak: the line from 0 to 20 gives
    // 10 and the height adds 50. Two has finished the first of its two hops and touches the line
    // at y 0, though its eased x is already at 75. Had the hops followed the eased time, 0.75 * 2
    // = 1.5 hops would put it at a peak of 30.
    frames(5);
    EXPECT_NEAR(one->rect().anchoredPosition().x, 50, 1e-3);
    EXPECT_NEAR(one->rect().anchoredPosition().y, 10 + 50, 1e-3);  // the peak over the line
    EXPECT_NEAR(two->rect().anchoredPosition().x, 75, 1e-3);
    EXPECT_NEAR(two->rect().anchoredPosition().y, 0, 1e-3);  // between the two hops
    frames(5);
    EXPECT_EQ(one->rect().anchoredPosition(), (Vec2{100, 20}));
    EXPECT_EQ(two->rect().anchoredPosition(), (Vec2{100, 0}));
}

TEST_F(TweenTest, FadeTreeSkipsCheckmarksAndStartsEachFromItsOwnAlpha) {
    engine::Node* panel = root->addChild("Panel");
    auto* back = panel->add<Box>();
    auto* label = panel->addChild("Label")->add<Box>();
    label->setFadeAlpha(0.5f);
    engine::Node* toggle = panel->addChild("Toggle");
    auto* frameBox = toggle->add<Box>();
    auto* mark = toggle->addChild("Checkmark")->add<Box>();
    engine::Node* hidden = panel->addChild("Hidden");
    hidden->setActive(false);
    auto* hiddenBox = hidden->add<Box>();

    // One target alpha serves the whole tree, but the starts differ: after half the time the
    // panel's box has gone from 1 to 0.5 and the label from 0.5 to 0.25. The box on the inactive
    // node fades as well.
    tweens.fadeTree(*panel, 0, 0.2f).ease(Ease::Linear);
    frame();
    EXPECT_NEAR(back->fadeAlpha(), 0.5f, 1e-5);
    EXPECT_NEAR(label->fadeAlpha(), 0.25f, 1e-5);
    frame();
    for (auto* g : {back, label, frameBox, hiddenBox}) EXPECT_EQ(g->fadeAlpha(), 0);
    EXPECT_EQ(mark->fadeAlpha(), 1);
}

TEST_F(TweenTest, GraphicColourGroupAlphaAndFrom) {
    engine::Node* n = root->addChild("Card");
    auto* box = n->add<Box>();
    auto* group = n->add<engine::CanvasGroup>();
    // Three tweens run side by side on one object. Colour, group alpha and fade alpha are separate
    // values, so none overwrites another.
    tweens.color(*box, engine::Color{1, 0, 0, 1}, 0.2f).ease(Ease::Linear);
    tweens.fade(*group, 0, 0.2f).ease(Ease::Linear);
    auto fade = tweens.fade(*box, 1, 0.2f).ease(Ease::Linear).from(0);
    EXPECT_EQ(box->fadeAlpha(), 0);  // from() shows its value at once
    frame();
    EXPECT_NEAR(box->color().g, 0.5f, 1e-5);
    EXPECT_NEAR(box->color().r, 1, 1e-5);
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-5);
    EXPECT_NEAR(box->fadeAlpha(), 0.5f, 1e-5);
    frame();
    EXPECT_EQ(box->color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(group->alpha(), 0);
    EXPECT_EQ(box->fadeAlpha(), 1);
}

TEST_F(TweenTest, AStillTweenWritesNothing) {
    engine::Node* n = root->addChild("Box");
    n->rect().setAnchoredPosition({10, 0});
    auto* box = n->add<Box>();
    // This frame and clearDirty() use up the changes made by the setup, so a dirty world
    // afterwards can only come from the tweens.
    frame();
    world.clearDirty();
    tweens.moveX(*n, 10, 0.3f);           // already there
    tweens.fade(*box, 1, 0.3f);           // already opaque
    tweens.moveY(*n, 50, 0.3f).delay(1);  // waiting
    int calls = 0;
    auto paused = tweens.value(*n, 0.0f, 1.0f, 0.3f, [&](float) { ++calls; });
    paused.pause();
    // Four frames take the 0.3 s tweens past their ends, so finishing must not write either. The
    // delayed one is still waiting at 0.4 s of its 1 s.
    frames(4);
    EXPECT_FALSE(world.dirty());
    EXPECT_EQ(calls, 0);
    paused.play();
    frame();
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    engine::Node* spinner = root->addChild("Spinner");
    engine::Node* other = root->addChild("Other");
    tweens.rotate(*spinner, 360, 1).ease(Ease::Linear).unscaled();
    tweens.rotate(*other, 360, 1).ease(Ease::Linear);
    // Scale 0 stops scaled time altogether. The unscaled tween still covers 0.5 s of its second,
    // 180 of 360 degrees.
    clock.setTimeScale(0);
    frames(5);
    EXPECT_NEAR(spinner->rect().rotation(), 180, 1e-3);
    EXPECT_EQ(other->rect().rotation(), 0);
}

TEST_F(TweenTest, KillCompletePauseAndElapsed) {
    engine::Node* a = root->addChild("A");
    engine::Node* b = root->addChild("B");
    engine::Node* c = root->addChild("C");
    int completes = 0, kills = 0;
    auto ta = tweens.moveX(*a, 100, 1).ease(Ease::Linear).onComplete([&] { ++completes; });
    auto tb =
        tweens.moveX(*b, 100, 1).ease(Ease::Linear).onComplete([&] { ++completes; }).onKill([&] {
            ++kills;
        });
    auto tc = tweens.moveX(*c, 100, 0.4f).ease(Ease::Linear).loops(-1, Loop::Yoyo);
    frames(3);
    EXPECT_NEAR(ta.elapsed(), 0.3f, 1e-5);
    ta.pause();
    // Paused time does not count. The tween stays at 30 for these two frames and goes on to 40
    // after one more, while the second tween has run all six frames and stands at 60.
    frames(2);
    EXPECT_NEAR(a->rect().anchoredPosition().x, 30, 1e-3);
    EXPECT_TRUE(ta.isActive());
    ta.play();
    frame();
    EXPECT_NEAR(a->rect().anchoredPosition().x, 40, 1e-3);

    // kill() and complete() take effect within the call: the checks after them run without another
    // frame. A kill calls onKill but not onComplete.
    tb.kill();
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(completes, 0);
    EXPECT_NEAR(b->rect().anchoredPosition().x, 60, 1e-3);  // stays where it was

    ta.complete();
    EXPECT_EQ(a->rect().anchoredPosition().x, 100);
    EXPECT_EQ(completes, 1);

    // An endless yoyo completes at the end of its current loop (on its way back: at the start).
    frame();  // 0.7 s: in the second loop
    tc.complete();
    EXPECT_EQ(c->rect().anchoredPosition().x, 0);
    EXPECT_FALSE(tc.isActive());
    tc.kill();  // on an ended tween: nothing
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenTest, OutsideARunNothingIsMade) {
    engine::Node* n = root->addChild("Box");
    // The handle made here is inactive, yet further settings can still be chained on it, so
    // callers need no check in between. The only trace is the logged line with the node's path.
    auto t = engine::Tweens::of(*n).moveX(*n, 100, 0.1f).ease(Ease::Linear);
    EXPECT_FALSE(t.isActive());
    EXPECT_TRUE(log.contains("no run animates /Root/Box"));
    frames(2);
    EXPECT_EQ(n->rect().anchoredPosition().x, 0);
}

}  // namespace
}  // namespace animation_test

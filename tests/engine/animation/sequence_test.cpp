// Sequence layout and timing: leftover frame time, joins, inserts, intervals, callbacks, nesting
// and loops.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animation_fixture.h"

namespace animation_test {
namespace {

using engine::Ease;
using engine::Loop;

class SequenceTest : public AnimationTest {
protected:
    // These read the anchored position, the value that moveX and moveY animate.
    float x(engine::Node* n) const { return n->rect().anchoredPosition().x; }
    float y(engine::Node* n) const { return n->rect().anchoredPosition().y; }
};

TEST_F(SequenceTest, AStepEndingMidFrameHandsTheRestToTheNext) {
    engine::Node* n = root->addChild("Box");
    std::vector<std::string> order;
    auto seq = tweens.sequence(*n)
                   .append(tweens.moveX(*n, 100, 0.25f).ease(Ease::Linear).onComplete([&] {
                       order.push_back("first done");
                   }))
                   .append(tweens.moveX(*n, 200, 0.25f).ease(Ease::Linear).onStart([&] {
                       order.push_back("second starts");
                   }))
                   .onComplete([&] { order.push_back("sequence done"); });
    EXPECT_FLOAT_EQ(seq.duration(), 0.5f);
    // Appending hands a tween over: it no longer counts, or advances, by itself.
    EXPECT_EQ(tweens.count(), 1u);  // the steps now belong to the sequence
    frames(2);
    // 0.2 s of 0.25 s is four fifths of the way to 100.
    EXPECT_NEAR(x(n), 80, 1e-3);
    frame();  // 0.3 s: the first ended at 0.25, the second is 0.05 s in
    // The second step takes its start value when it begins, at the 100 the first one reached. 0.05
    // s of 0.25 s is a fifth of the next 100, so 120.
    EXPECT_NEAR(x(n), 120, 1e-3);
    // The step that ends reports before the next one starts, though both happen within one frame.
    EXPECT_EQ(order, (std::vector<std::string>{"first done", "second starts"}));
    frames(2);
    EXPECT_EQ(x(n), 200);
    EXPECT_EQ(order.back(), "sequence done");
    EXPECT_FALSE(seq.isActive());
}

TEST_F(SequenceTest, JoinInsertAndIntervalsPlaceSteps) {
    engine::Node* n = root->addChild("Box");
    engine::Node* m = root->addChild("Other");
    // The times noted beside the steps include the 0.1 s from prependInterval, which comes last in
    // the chain and moves everything placed before it. The insert at 0.2 therefore begins at 0.3.
    auto seq = tweens.sequence(*n)
                   .append(tweens.moveX(*n, 100, 0.2f).ease(Ease::Linear))       // 0.1 - 0.3
                   .join(tweens.moveY(*n, 50, 0.2f).ease(Ease::Linear))          // 0.1 - 0.3
                   .appendInterval(0.1f)                                         // 0.3 - 0.4
                   .append(tweens.moveX(*n, 0, 0.2f).ease(Ease::Linear))         // 0.4 - 0.6
                   .insert(0.2f, tweens.moveX(*m, 10, 0.1f).ease(Ease::Linear))  // 0.3 - 0.4
                   .prependInterval(0.1f);
    // 0.1 in front, 0.2 for the first pair, an interval of 0.1 and 0.2 for the last step. The
    // joined and inserted steps run beside these and add nothing.
    EXPECT_FLOAT_EQ(seq.duration(), 0.6f);
    frame();
    EXPECT_NEAR(x(n), 0, 1e-3);  // the prepended interval
    frame();
    // Halfway through the span from 0.1 to 0.3, for x and the joined y alike.
    EXPECT_NEAR(x(n), 50, 1e-3);
    EXPECT_NEAR(y(n), 25, 1e-3);
    EXPECT_EQ(x(m), 0);
    frame();
    EXPECT_EQ(x(n), 100);
    EXPECT_EQ(y(n), 50);
    EXPECT_NEAR(x(m), 0, 1e-3);  // the inserted step starts now (moved later by the interval)
    frame();
    EXPECT_EQ(x(n), 100);  // the appended interval
    EXPECT_EQ(x(m), 10);
    frames(2);
    EXPECT_EQ(x(n), 0);
    EXPECT_FALSE(seq.isActive());
}

TEST_F(SequenceTest, ZeroLengthStepsAndCallbacksFireInOrder) {
    engine::Node* n = root->addChild("Box");
    std::vector<std::string> order;
    // The returned callback copies its text but refers to `order`, which must outlive the
    // sequence.
    auto note = [&](std::string s) { return [&order, s] { order.push_back(s); }; };
    tweens.sequence(*n)
        .appendCallback(note("a"))
        .append(tweens.moveX(*n, 40, 0).onComplete(note("b")))
        .appendCallback(note("c"))
        .insertCallback(0, note("d"))
        .appendInterval(0.25f)
        .appendCallback(note("e"))
        .append(tweens.delayedCall(*n, 0, note("f")))
        .onComplete(note("done"));
    // a, b, c and d all stand at time 0 and run in the order they were added. The inserted "d"
    // comes last, although it asks for the very start.
    frame();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(x(n), 40);
    // 0.2 s is still inside the interval that ends at 0.25, so nothing new is heard.
    frame();
    EXPECT_EQ(order.size(), 4u);
    frame();  // 0.3 s passes the callbacks at 0.25
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "done"}));
}

TEST_F(SequenceTest, NestedSequencesLoop) {
    engine::Node* n = root->addChild("Box");
    int innerStarts = 0, loopsDone = 0;
    auto inner =
        tweens.sequence(*n).append(tweens.moveX(*n, 100, 0.2f).ease(Ease::Linear)).onStart([&] {
            ++innerStarts;
        });
    auto outer = tweens.sequence(*n)
                     .append(inner)
                     .append(tweens.moveX(*n, 0, 0.2f).ease(Ease::Linear))
                     .loops(2)
                     .onStepComplete([&] { ++loopsDone; });
    EXPECT_FLOAT_EQ(outer.duration(), 0.4f);
    frames(5);  // 0.5 s: the second loop, 0.1 s into the inner sequence again
    // The outer loop is 0.4 s long, so 0.5 s is 0.1 s into its second round. There the inner step
    // is halfway from 0 to 100 again.
    EXPECT_NEAR(x(n), 50, 1e-3);
    // The inner onStart is raised in each loop of the outer sequence, not just the first time.
    EXPECT_EQ(innerStarts, 2);
    EXPECT_EQ(loopsDone, 1);
    frames(3);
    EXPECT_EQ(x(n), 0);
    EXPECT_EQ(loopsDone, 2);
    EXPECT_FALSE(outer.isActive());
    EXPECT_FALSE(inner.isActive());  // it ended with its sequence
}

TEST_F(SequenceTest, AYoyoSequenceRetracesItsSteps) {
    engine::Node* n = root->addChild("Box");
    int callbacks = 0;
    auto seq = tweens.sequence(*n)
                   .append(tweens.moveX(*n, 100, 0.2f).ease(Ease::Linear))
                   .append(tweens.moveX(*n, 300, 0.2f).ease(Ease::Linear))
                   .appendCallback([&] { ++callbacks; })
                   .loops(2, Loop::Yoyo);
    // Forward 0.0 - 0.4, back 0.4 - 0.8; on the way back the later step must not cover the
    // earlier one on the same value.
    const float expected[] = {50, 100, 200, 300, 200, 100, 50, 0};
    for (float value : expected) {
        frame();
        EXPECT_NEAR(x(n), value, 1e-3) << "at " << clock.time();
    }
    // The callback stands at 0.4 s, where the sequence turns round, and the way back must not
    // raise it again.
    EXPECT_EQ(callbacks, 1);  // only forward
    EXPECT_FALSE(seq.isActive());
}

TEST_F(SequenceTest, StepsThatCannotJoinAreRefused) {
    engine::Node* n = root->addChild("Box");
    auto seq = tweens.sequence(*n).appendInterval(0.5f);
    seq.append(seq);
    EXPECT_TRUE(log.contains("cannot hold itself"));
    // One frame is enough to make this tween a running one, which a sequence no longer takes.
    auto running = tweens.moveX(*n, 10, 1);
    frame();
    seq.append(running);
    EXPECT_TRUE(log.contains("already plays"));
    // An endless tween would give the sequence no end. It is taken for a single pass instead,
    // which adds its 0.1 s to the interval of 0.5 s.
    auto endless = tweens.moveY(*n, 10, 0.1f).loops(-1);
    seq.append(endless);
    EXPECT_TRUE(log.contains("plays once"));
    EXPECT_FLOAT_EQ(seq.duration(), 0.6f);
    // A tween belongs to one sequence at most, so this append is refused and the new sequence
    // stays empty.
    auto other = tweens.sequence(*n).append(endless);  // already in a sequence
    EXPECT_FLOAT_EQ(other.duration(), 0);
    frames(6);
    EXPECT_FALSE(seq.isActive());
    auto alone = tweens.moveY(*n, 100, 0.1f);
    seq.append(alone);  // to a sequence that has gone: the tween plays alone
    frame();
    // The tween is not lost with the finished sequence: its 0.1 s pass in a single frame and y
    // reaches 100.
    EXPECT_EQ(n->rect().anchoredPosition().y, 100);
}

}  // namespace
}  // namespace animation_test

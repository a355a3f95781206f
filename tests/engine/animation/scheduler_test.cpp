// Delayed calls and routines: timing on the simulated clock, ownership, stopping and errors.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "animation_fixture.h"
#include "engine/routine.h"

namespace animation_test {
namespace {

using engine::Routine;

class SchedulerTest : public AnimationTest {};

// Calls a scheduler from its update, as a screen would.
class Caller : public engine::Component {
public:
    // Both pointers must be set before the node's first update: that update marks the call as made
    // even when there is no scheduler yet.
    engine::Scheduler* scheduler = nullptr;
    int* ran = nullptr;
    void update(float) override {
        // The lambda copies the pointer to the counter and not `this`, so it does not depend on
        // the component when it runs.
        if (scheduler && !scheduled_) scheduler->after(*this, 0, [r = ran] { ++*r; });
        scheduled_ = true;
    }

private:
    bool scheduled_ = false;
};

TEST_F(SchedulerTest, ZeroDelayRunsNextFrameAndTimesFollowTheClock) {
    engine::Node* n = root->addChild("Screen");
    std::vector<std::string> order;
    scheduler.after(*n, 0, [&] {
        order.push_back("zero");
        // Made while the scheduler runs: waits for the next frame too.
        scheduler.after(*n, 0, [&] { order.push_back("chained"); });
    });
    // Added before the 0.15 s call but due after it: calls run by due time, on the first frame at
    // or past it. With frames of 0.1 s, 0.15 runs at 0.2 and 0.25 at 0.3.
    scheduler.after(*n, 0.25f, [&] { order.push_back("quarter"); });
    scheduler.after(*n, 0.15f, [&] { order.push_back("early"); });
    EXPECT_TRUE(order.empty());
    frame();  // 0.1 s
    EXPECT_EQ(order, (std::vector<std::string>{"zero"}));
    frame();  // 0.2 s
    EXPECT_EQ(order, (std::vector<std::string>{"zero", "chained", "early"}));
    frame();  // 0.3 s
    EXPECT_EQ(order.back(), "quarter");
    EXPECT_FALSE(scheduler.busy());

    // Scheduled from an update pass: not in that frame's advance.
    int ran = 0;
    // The fixture's frame updates the world before it advances the scheduler, so a call with no
    // delay made in update() could run in the same frame. It must wait for the next one.
    auto* caller = n->add<Caller>();
    caller->scheduler = &scheduler;
    caller->ran = &ran;
    frame();
    EXPECT_EQ(ran, 0);
    frame();
    EXPECT_EQ(ran, 1);
}

TEST_F(SchedulerTest, UnscaledCallsIgnoreTheTimeScale) {
    engine::Node* n = root->addChild("Screen");
    int scaled = 0, unscaled = 0;
    scheduler.after(*n, 0.2f, [&] { ++scaled; });
    scheduler.afterUnscaled(*n, 0.2f, [&] { ++unscaled; });
    // With a scale of 0 the scaled time stands still while the unscaled time goes on. Three frames
    // pass the unscaled 0.2 s and bring the other call no closer.
    clock.setTimeScale(0);
    frames(3);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    clock.setTimeScale(1);
    // Two frames at normal speed supply the full 0.2 s, as none of the stopped time counted.
    frames(2);
    EXPECT_EQ(scaled, 1);
}

TEST_F(SchedulerTest, CancelledOrOrphanedCallsNeverRun) {
    log.expectError("scheduled call: bad");
    engine::Node* a = root->addChild("A");
    engine::Node* b = root->addChild("B");
    int runs = 0;
    // Four calls fall due on the same frame: one is cancelled, one loses its owner, one throws and
    // one is sound. Only the last may add to the count.
    auto cancelled = scheduler.after(*a, 0.1f, [&] { ++runs; });
    scheduler.after(*b, 0.1f, [&] { ++runs; });
    scheduler.after(*a, 0.1f, [] { throw std::runtime_error("bad"); });
    auto fine = scheduler.after(*a, 0.1f, [&] { ++runs; });
    cancelled.cancel();
    EXPECT_FALSE(cancelled.pending());
    EXPECT_TRUE(fine.pending());
    b->destroy();
    frames(2);
    EXPECT_EQ(runs, 1);  // the throwing call did not stop the one after it
    EXPECT_FALSE(fine.pending());
    EXPECT_EQ(scheduler.count(), 0u);
}

// Counts its destruction, to show that a stopped routine's frame is destroyed.
struct Flag {
    int* destroyed;
    explicit Flag(int* d) : destroyed(d) {}
    Flag(const Flag&) = delete;
    Flag& operator=(const Flag&) = delete;
    ~Flag() { ++*destroyed; }
};

// The flag is a local of the coroutine, so it is made when the body first runs and destroyed with
// the coroutine's frame. The pointers must stay valid for as long as the routine may run.
Routine steps(std::vector<std::string>* log, int* destroyed) {
    Flag flag(destroyed);
    log->push_back("begin");
    co_await engine::wait(0.2f);
    log->push_back("waited");
    co_await engine::nextFrame();
    log->push_back("next frame");
    co_await engine::wait(1);
    log->push_back("never");
}

TEST_F(SchedulerTest, ARoutineWaitsAndStopsWithItsOwner) {
    engine::Node* n = root->addChild("Screen");
    std::vector<std::string> seen;
    int destroyed = 0;
    auto routine = scheduler.start(*n, steps(&seen, &destroyed));
    EXPECT_EQ(seen, (std::vector<std::string>{"begin"}));  // runs at once up to its first wait
    frame();
    EXPECT_EQ(seen.size(), 1u);
    frame();  // 0.2 s
    EXPECT_EQ(seen.back(), "waited");
    frame();
    EXPECT_EQ(seen.back(), "next frame");
    EXPECT_TRUE(routine.running());
    n->destroy();
    frame();
    EXPECT_FALSE(routine.running());
    EXPECT_EQ(destroyed, 1);  // its frame went with the owner
    // 1.2 s, longer than the routine's last wait of 1 s, so a routine that had outlived its owner
    // would have added "never" by now.
    frames(12);
    EXPECT_EQ(seen.back(), "next frame");
    EXPECT_FALSE(scheduler.busy());
}

TEST_F(SchedulerTest, StopDestroysTheFrameAndNoMoreRuns) {
    engine::Node* n = root->addChild("Screen");
    std::vector<std::string> seen;
    int destroyed = 0;
    auto routine = scheduler.start(*n, steps(&seen, &destroyed));
    // The frame is destroyed inside stop() itself; no frame of the clock has to pass first.
    routine.stop();
    EXPECT_EQ(destroyed, 1);
    frames(5);
    EXPECT_EQ(seen, (std::vector<std::string>{"begin"}));
    // A routine never started is destroyed unrun.
    { Routine unused = steps(&seen, &destroyed); }
    // Calling steps() only makes the routine. Its body waits for start(), so nothing was added
    // here.
    EXPECT_EQ(seen.size(), 1u);
}

Routine stopsItself(engine::Scheduler* scheduler, engine::Node* owner, int* after) {
    // A coroutine cannot be destroyed while its own body is running, so the stop takes effect at
    // the wait below and the line after that is not reached.
    scheduler->stopAll(*owner);  // while running: it ends at its next wait
    co_await engine::nextFrame();
    ++*after;
}

// The tween is copied into the coroutine's frame, but flag and out point to the caller's
// variables, which must outlive the routine.
Routine waitsForTweenAndCondition(engine::Tween tween, const bool* flag, std::string* out) {
    co_await engine::waitFor(tween);
    *out += "tween ";
    co_await engine::until([flag] { return *flag; });
    *out += "flag ";
    co_await engine::until([] { return true; });  // holds already: no wait
    *out += "done";
}

Routine fails(int* reached) {
    co_await engine::nextFrame();
    ++*reached;
    throw std::runtime_error("routine broke");
}

// The expected error is the exception that leaves fails(): the scheduler logs it, ends that
// routine and carries on with its other calls.
TEST_F(SchedulerTest, RoutinesWaitForTweensAndConditionsAndMayFail) {
    log.expectError("routine: routine broke");
    engine::Node* n = root->addChild("Screen");
    int after = 0;
    scheduler.start(*n, stopsItself(&scheduler, n, &after));
    frames(2);
    EXPECT_EQ(after, 0);

    bool flag = false;
    std::string out;
    engine::Tween t = tweens.moveX(*n, 10, 0.2f);
    auto waiting = scheduler.start(*n, waitsForTweenAndCondition(t, &flag, &out));
    frames(2);
    EXPECT_EQ(out, "");  // the tween ended in this frame's tween pass
    // Tweens advance after the scheduler in each frame, so the routine sees the tween's end one
    // frame later.
    frame();
    EXPECT_EQ(out, "tween ");
    frames(2);
    EXPECT_EQ(out, "tween ");
    flag = true;
    // One frame carries the routine to its end, because the second condition holds when it is
    // asked and costs no frame.
    frame();
    EXPECT_EQ(out, "tween flag done");
    EXPECT_FALSE(waiting.running());

    int reached = 0;
    auto broken = scheduler.start(*n, fails(&reached));
    int other = 0;
    scheduler.after(*n, 0.1f, [&] { ++other; });
    frames(2);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(other, 1);
    EXPECT_FALSE(broken.running());
}

TEST_F(SchedulerTest, OutsideARunNothingRuns) {
    engine::Node* n = root->addChild("Screen");
    int runs = 0;
    // The fixture's world is built without a run, so of() gives a scheduler that accepts calls and
    // drops them. This is not the fixture's own scheduler, which would run them.
    auto& inert = engine::Scheduler::of(*n);
    auto timer = inert.after(*n, 0, [&] { ++runs; });
    std::vector<std::string> seen;
    int destroyed = 0;
    auto routine = inert.start(*n, steps(&seen, &destroyed));
    inert.advance();
    EXPECT_EQ(runs, 0);
    // The handles are valid objects but already dead, so callers need no special case when there
    // is no run.
    EXPECT_FALSE(timer.pending());
    EXPECT_FALSE(routine.running());
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(destroyed, 0);  // the body never ran, so its local was never made
    EXPECT_TRUE(log.contains("no run schedules for /Root/Screen"));
}

}  // namespace
}  // namespace animation_test
